/*
 * Turns raw service values into what the wallet screens show: kinds, icons and tones for history
 * rows, signed amounts, shortened texts, date ranges, day headings and network labels. The
 * functions are independent and keep no changing state; unknown or absent input gets a fallback
 * result instead of an error. History grouping runs in two steps: dayKey() reduces a time to a
 * local day and dayHeading() turns that key into a heading, so both must keep the same key format.
 */
#include "features/wallet/wallet_view_logic.h"

#include "core/utils/date_time_utils.h"
#include "core/utils/wallet_formatter.h"

#include <QLocale>
#include <QTimeZone>
#include <QUrl>

namespace WalletView {

namespace {

// Changes the first character only: "bonusPay" becomes "BonusPay".
QString capitalised(const QString &s)
{
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

} // namespace

// Matching ignores case, while the fallback text is built from the raw value. "transfer" and
// "transfer_in" share one kind and differ only in the credit flag, which later chooses the sign in
// amountLine().
TxKind txKind(const std::optional<QString> &type)
{
    const QString raw = type.value_or(QString());
    const QString t = raw.toLower();
    const QString arrows = QStringLiteral("swapHoriz");
    using K = WalletTxKind::Value;
    using T = WalletTone::Value;
    if (t == u"deposit")
        return {K::Deposit, {}, QStringLiteral("arrowDownLeft"), T::Green, true};
    if (t == u"withdraw")
        return {K::Withdraw, {}, QStringLiteral("arrowUpRight"), T::Red, false};
    if (t == u"earn")
        return {K::Earn, {}, QStringLiteral("trendingUp"), T::Green, true};
    if (t == u"purchase")
        return {K::Purchase, {}, QStringLiteral("cart"), T::Amber, false};
    if (t == u"transfer")
        return {K::Transfer, {}, arrows, T::Grey, false};
    if (t == u"transfer_in")
        return {K::Transfer, {}, arrows, T::Grey, true};
    if (t == u"redeem")
        return {K::Redeem, {}, QStringLiteral("giftCard"), T::Grey, true};
    if (t == u"adjust_credit")
        return {K::AdjustCredit, {}, QStringLiteral("plusCircle"), T::Green, true};
    if (t == u"adjust_debit")
        return {K::AdjustDebit, {}, QStringLiteral("minusCircle"), T::Red, false};
    if (t == u"adjust")
        return {K::Adjust, {}, QStringLiteral("tune"), T::Grey, false};
    if (t.isEmpty())
        return {K::None, {}, arrows, T::Grey, false};
    // A refund has no kind of its own but still counts as a credit: "refund" gives Other with the
    // text "Refund" and a plus sign. Other unknown types are shown as debits.
    return {K::Other, capitalised(raw), arrows, T::Grey, t == u"refund"};
}

TxStatus txStatus(const std::optional<QString> &status)
{
    const QString raw = status.value_or(QString());
    const QString s = raw.toLower();
    if (s == u"completed")
        return {WalletTxStatus::Completed, {}, WalletTone::Green};
    if (s == u"pending")
        return {WalletTxStatus::Pending, {}, WalletTone::Amber};
    if (s == u"failed")
        return {WalletTxStatus::Failed, {}, WalletTone::Red};
    if (s.isEmpty())
        return {WalletTxStatus::None, {}, WalletTone::Grey};
    return {WalletTxStatus::Other, capitalised(raw), WalletTone::Grey};
}

std::optional<QString> historyFilterType(WalletHistoryFilter::Value filter)
{
    switch (filter) {
    case WalletHistoryFilter::All:
        // Leaves the switch for the empty result below, which stands for no restriction by type.
        break;
    case WalletHistoryFilter::Deposit:
        return QStringLiteral("deposit");
    case WalletHistoryFilter::Withdraw:
        return QStringLiteral("withdraw");
    case WalletHistoryFilter::Earn:
        return QStringLiteral("earn");
    case WalletHistoryFilter::Purchase:
        return QStringLiteral("purchase");
    case WalletHistoryFilter::Transfer:
        return QStringLiteral("transfer");
    case WalletHistoryFilter::Redeem:
        return QStringLiteral("redeem");
    case WalletHistoryFilter::Adjust:
        return QStringLiteral("adjust");
    }
    return std::nullopt;
}

QString amountLine(bool credit, const std::optional<QString> &amount, const QString &symbol,
                   std::optional<int> decimals)
{
    QString text = WalletFormat::formatAmount(amount, decimals);
    // The sign comes from the credit flag alone, so a debit formatted as "-12.5" reads "-12.5
    // USDT" and not "--12.5 USDT". Trimming removes the blank left behind by an empty symbol.
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    return (QString(credit ? u'+' : u'-') + text + u' ' + symbol).trimmed();
}

QString shortenDetail(const QString &text)
{
    // The shortened form has 8 + 1 + 6 = 15 characters, so the cut starts only where it saves
    // space: 18 characters become 15.
    if (text.size() <= 17)
        return text;
    return text.left(8) + QChar(0x2026) + text.right(6);
}

QString shortenBookAddress(const std::optional<QString> &address)
{
    const QString a = address.value_or(QString());
    if (a.size() <= 16)
        return a;
    // Three dots instead of one ellipsis character make this form 17 characters long, hence the
    // limit differs from shortenDetail().
    return a.left(8) + QStringLiteral("...") + a.right(6);
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // A host is required, so a relative path such as "pic.png" is refused here, before the scheme
    // is looked at.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

QDate clampedDate(int year, int month, int day)
{
    // The first of the month tests year and month on their own and supplies the month's length.
    // Month 13 gives a null date; day 31 in February 2025 gives the 28th, and day 0 the 1st.
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

QDate monthEarlierRolled(const QDate &today)
{
    int year = today.year();
    int month = today.month() - 1;
    // January steps back into December of the year before: 15 January 2025 gives 15 December 2024.
    if (month < 1) {
        month = 12;
        --year;
    }
    const QDate first(year, month, 1);
    // Day numbers past the month's end carry into the next month, as a calendar date built from
    // (year, month, 31) does in the rule this mirrors.
    return first.addDays(today.day() - 1);
}

QString rangeStartUtc(const QDate &start)
{
    // The day is the user's local one, so the UTC text can carry another date: at UTC+2, 5 March
    // starts at 22:00 on 4 March.
    return DateTimeUtils::toUtcIso(QDateTime(start, QTime(0, 0, 0), Qt::LocalTime));
}

QString rangeEndUtc(const QDate &end)
{
    return DateTimeUtils::toUtcIso(QDateTime(end, QTime(23, 59, 59), Qt::LocalTime));
}

QString rangeLabel(const QDate &start, const QDate &end)
{
    const QString fmt = QStringLiteral("yyyy/MM/dd");
    if (start == end)
        return start.toString(fmt);
    return start.toString(fmt) + QStringLiteral(" - ") + end.toString(fmt);
}

QString dayKey(const std::optional<QString> &createdAt)
{
    // Grouping follows the local day: at UTC+2, a row from 23:30 UTC belongs to the next day.
    const auto local = DateTimeUtils::parseAndLocalize(createdAt);
    return local ? local->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

DayHeading dayHeading(const QString &key, const QDate &today)
{
    if (key.isEmpty())
        return {};
    const QDate date = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return {WalletDay::Date, key};
    // Positive for past days. A day after today gives a negative number, matches neither test
    // below and is shown as a date.
    const qint64 days = date.daysTo(today);
    if (days == 0)
        return {WalletDay::Today, {}};
    if (days == 1)
        return {WalletDay::Yesterday, {}};
    // A fixed English locale keeps the month names independent of the system's language. The year
    // appears only when it differs: on 1 January 2025, 30 December reads "30 Dec 2024", while the
    // 31st has already been returned as yesterday.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return {WalletDay::Date, english.toString(date, date.year() == today.year() ? QStringLiteral("dd MMM")
                                                                                : QStringLiteral("dd MMM yyyy"))};
}

QString timeOfDay(const std::optional<QString> &createdAt)
{
    // Absent text has to leave here, because the fallback below dereferences the optional to
    // return the raw text.
    if (!createdAt || createdAt->isEmpty())
        return {};
    const auto local = DateTimeUtils::parseAndLocalize(createdAt);
    return local ? local->toString(QStringLiteral("HH:mm")) : *createdAt;
}

QString depositNetworkLabel(const std::optional<QString> &id, const std::optional<QString> &name)
{
    const QString n = id.value_or(QString());
    static const QHash<QString, QString> table = {
        {QStringLiteral("tron"), QStringLiteral("TRC20")},     {QStringLiteral("eth"), QStringLiteral("ERC20")},
        {QStringLiteral("ethereum"), QStringLiteral("ERC20")}, {QStringLiteral("solana"), QStringLiteral("SOL")},
        {QStringLiteral("btc"), QStringLiteral("BTC")},        {QStringLiteral("bsc"), QStringLiteral("BEP20")},
        {QStringLiteral("polygon"), QStringLiteral("POL")},    {QStringLiteral("arbitrum"), QStringLiteral("ARB")},
    };
    // The lookup is case-sensitive: "tron" gives "TRC20", but "Tron" misses and gives the name, or
    // "TRON" without one. A name that is present but empty is returned as it is.
    if (const auto it = table.constFind(n); it != table.constEnd())
        return *it;
    if (name)
        return *name;
    return n.toUpper();
}

} // namespace WalletView

// One year past the current one: a run that first asks in 2025 gets 2026.
int WalletViewLogic::maxYear() const
{
    // Taken once per run, so a sheet opened after New Year keeps the old upper end.
    static const int year = QDate::currentDate().year() + 1;
    return year;
}
