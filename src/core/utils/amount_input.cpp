/*
 * Scans the whole edited text once and falls back to the previous text on refusal; an empty text
 * passes, so a field can be cleared.
 */
#include "core/utils/amount_input.h"

namespace AmountInput {

std::optional<QString> accept(QStringView text, std::optional<int> maxFractionDigits)
{
    qsizetype separator = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            continue;
        if ((c == u'.' || c == u',') && separator < 0) {
            separator = i;
            continue;
        }
        return std::nullopt;
    }
    // With a limit of 2, "1,25" gives 4 - 1 - 1 = 2 and passes; "1,255" gives 3 and is refused.
    if (separator >= 0 && maxFractionDigits && text.size() - separator - 1 > *maxFractionDigits)
        return std::nullopt;
    QString kept = text.toString();
    if (separator >= 0)
        kept[separator] = u'.';
    return kept;
}

QString filter(const QString &previous, QStringView next, std::optional<int> maxFractionDigits)
{
    return accept(next, maxFractionDigits).value_or(previous);
}

} // namespace AmountInput
