#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

// The wallet screens' small display rules, pure and locale-free, so each is table-tested once and
// QML only maps keys to translated texts.
namespace WalletView {

// A history row's kind. `key` names the label the view translates ("deposit", "withdraw", "earn",
// "purchase", "transfer", "redeem", "adjustCredit", "adjustDebit", "adjust", "none" for an empty
// type, "other" for a type without a translation: `fallback` then holds the type with its first
// character upper-cased); `icon` names the glyph, `tone` the colour ("green", "red", "amber",
// "grey").
struct TxKind {
    QString key;
    QString fallback;
    QString icon;
    QString tone;
    bool credit = false; // shown with "+"
};
TxKind txKind(const std::optional<QString> &type);

// Status: key "completed", "pending", "failed", "other" (fallback = capitalised status) or "none".
struct TxStatus {
    QString key;
    QString fallback;
    QString tone;
};
TxStatus txStatus(const std::optional<QString> &status);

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
// The heading of a day group: "today"/"yesterday" as keys (the view translates them), otherwise
// "dd MMM" (this year) or "dd MMM yyyy" with English month names; "" for the empty key; a key that
// does not read as a date comes back as it is.
QString dayHeading(const QString &key, const QDate &today);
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
