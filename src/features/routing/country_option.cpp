/*
 * Keeps the fixed table of routing regions and the lookups over it. The list and the set of codes
 * are each built once, on first use, and never changed afterwards, so the references handed out
 * stay valid. The code set is derived from the list, so a new country needs only a new row.
 */
#include "features/routing/country_option.h"

const QList<CountryOption> &CountryOption::all()
{
    // General must stay the first row, since general() returns the first element. The code decides
    // a match, not the label: "GB" finds the row labelled UK, while "UK" falls back to General.
    static const QList<CountryOption> options = {
        {std::nullopt, QStringLiteral("General"), QStringLiteral("\U0001F310")},
        {QStringLiteral("CN"), QStringLiteral("China"), QStringLiteral("\U0001F1E8\U0001F1F3")},
        {QStringLiteral("TH"), QStringLiteral("Thailand"), QStringLiteral("\U0001F1F9\U0001F1ED")},
        {QStringLiteral("VN"), QStringLiteral("Vietnam"), QStringLiteral("\U0001F1FB\U0001F1F3")},
        {QStringLiteral("US"), QStringLiteral("USA"), QStringLiteral("\U0001F1FA\U0001F1F8")},
        {QStringLiteral("SG"), QStringLiteral("Singapore"), QStringLiteral("\U0001F1F8\U0001F1EC")},
        {QStringLiteral("JP"), QStringLiteral("Japan"), QStringLiteral("\U0001F1EF\U0001F1F5")},
        {QStringLiteral("KR"), QStringLiteral("Korea"), QStringLiteral("\U0001F1F0\U0001F1F7")},
        {QStringLiteral("DE"), QStringLiteral("Germany"), QStringLiteral("\U0001F1E9\U0001F1EA")},
        {QStringLiteral("GB"), QStringLiteral("UK"), QStringLiteral("\U0001F1EC\U0001F1E7")},
    };
    return options;
}

const CountryOption &CountryOption::general()
{
    return all().first();
}

const CountryOption &CountryOption::forCode(const std::optional<QString> &code)
{
    if (!code || code->isEmpty())
        return general();
    // "th" finds TH. Blanks are not trimmed, so " th" gives General.
    const QString upper = code->toUpper();
    for (const CountryOption &o : all()) {
        // General's absent code never equals a string, so the loop can match countries only.
        if (o.code == upper)
            return o;
    }
    return general();
}

const QSet<QString> &CountryOption::supportedCodes()
{
    static const QSet<QString> codes = [] {
        QSet<QString> s;
        for (const CountryOption &o : all()) {
            // General has no code and is left out, so isSupported("") is false.
            if (o.code)
                s.insert(*o.code);
        }
        return s;
    }();
    return codes;
}

bool CountryOption::isSupported(const QString &code)
{
    return supportedCodes().contains(code.toUpper());
}
