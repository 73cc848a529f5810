#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

// What a history row is, as the view tells it apart (its label, sign and colour).
namespace WalletTxKind {
Q_NAMESPACE
QML_ELEMENT
// None: the row has no type; Other: a type without a translation (the row shows its fallback).
enum Value { None, Deposit, Withdraw, Earn, Purchase, Transfer, Redeem, AdjustCredit, AdjustDebit, Adjust, Other };
Q_ENUM_NS(Value)
} // namespace WalletTxKind

namespace WalletTxStatus {
Q_NAMESPACE
QML_ELEMENT
enum Value { None, Completed, Pending, Failed, Other };
Q_ENUM_NS(Value)
} // namespace WalletTxStatus

// The colour a history row's icon and status take.
namespace WalletTone {
Q_NAMESPACE
QML_ELEMENT
enum Value { Grey, Green, Red, Amber };
Q_ENUM_NS(Value)
} // namespace WalletTone

// The history's type filter, in chip order.
namespace WalletHistoryFilter {
Q_NAMESPACE
QML_ELEMENT
enum Value { All, Deposit, Withdraw, Earn, Purchase, Transfer, Redeem, Adjust };
Q_ENUM_NS(Value)
} // namespace WalletHistoryFilter

// A history day group: today and yesterday are translated by the view, other days are dates.
namespace WalletDay {
Q_NAMESPACE
QML_ELEMENT
enum Value { Date, Today, Yesterday };
Q_ENUM_NS(Value)
} // namespace WalletDay

// The wallet screens' small display rules, pure and locale-free, so each is table-tested once and
// QML only maps kinds to translated texts.
namespace WalletView {

// A history row's kind. For WalletTxKind::Other `fallback` holds the type with its first character
// upper-cased; `icon` names the glyph.
struct TxKind {
    WalletTxKind::Value key = WalletTxKind::None;
    QString fallback;
    QString icon;
    WalletTone::Value tone = WalletTone::Grey;
    bool credit = false; // shown with "+"
};
TxKind txKind(const std::optional<QString> &type);

// Status; for WalletTxStatus::Other `fallback` is the status capitalised.
struct TxStatus {
    WalletTxStatus::Value key = WalletTxStatus::None;
    QString fallback;
    WalletTone::Value tone = WalletTone::Grey;
};
TxStatus txStatus(const std::optional<QString> &status);

// The service's type for a history filter; none for All.
std::optional<QString> historyFilterType(WalletHistoryFilter::Value filter);

// "+12.5 USDT": the sign from the type, the amount cut to `decimals` (4 when unknown) with its own
// sign dropped, the symbol (token, else currency) after a blank, trimmed.
QString amountLine(bool credit, const std::optional<QString> &amount, const QString &symbol,
                   std::optional<int> decimals);

// Long values in a card's detail rows: up to 17 characters whole, else 8 + "…" + 6.
QString shortenDetail(const QString &text);
// Address book rows: up to 16 characters whole, else 8 + "..." + 6.
QString shortenBookAddress(const std::optional<QString> &address);

// Only http and https addresses are opened or loaded; anything else counts as no address.
bool isWebAddress(const QString &text);

// The default start of the date range: the same day number one month earlier, rolled forward into
// the next month when that month is shorter (31 March gives 3 March, 2 March in a leap year).
QDate monthEarlierRolled(const QDate &today);
// Day `day` of the month clamped to the month's last day.
QDate clampedDate(int year, int month, int day);

// The local midnight of `start` and 23:59:59 local of `end`, as UTC ISO text.
QString rangeStartUtc(const QDate &start);
QString rangeEndUtc(const QDate &end);
// "2025/03/05" or "2025/03/01 - 2025/03/31".
QString rangeLabel(const QDate &start, const QDate &end);

// "yyyy-MM-dd" of a server time in local time; empty for absent or unreadable text.
QString dayKey(const std::optional<QString> &createdAt);
// The heading of a day group: today or yesterday (the view translates them, `text` is empty),
// otherwise "dd MMM" (this year) or "dd MMM yyyy" with English month names; "" for the empty key; a
// key that does not read as a date comes back as it is.
struct DayHeading {
    WalletDay::Value day = WalletDay::Date;
    QString text;
};
DayHeading dayHeading(const QString &key, const QDate &today);
// "HH:mm" local of a server time; raw text when unreadable; empty when absent.
QString timeOfDay(const std::optional<QString> &createdAt);

// The deposit screen's network label: the short-label table looked up exactly, else the name,
// else the id upper-cased.
QString depositNetworkLabel(const std::optional<QString> &id, const std::optional<QString> &name);

} // namespace WalletView

// The same rules for QML.
class WalletViewLogic final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit WalletViewLogic(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString shortenDetail(const QString &text) const { return WalletView::shortenDetail(text); }
    Q_INVOKABLE QString shortenBookAddress(const QString &text) const { return WalletView::shortenBookAddress(text); }
    Q_INVOKABLE bool isWebAddress(const QString &text) const { return WalletView::isWebAddress(text); }
    // Days reach QML as the start of the day in local time. A QDate would arrive as midnight UTC,
    // which the local date getters of the sheet read as the day before west of UTC.
    Q_INVOKABLE QString fmtDate(const QDateTime &d) const
    {
        return d.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    Q_INVOKABLE QDateTime clampedDate(int y, int m, int d) const
    {
        return WalletView::clampedDate(y, m, d).startOfDay();
    }
    Q_INVOKABLE QDateTime defaultStart() const
    {
        return WalletView::monthEarlierRolled(QDate::currentDate()).startOfDay();
    }
    Q_INVOKABLE int maxYear() const;
};
