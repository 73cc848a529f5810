#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class Preferences;

// The one hosted checkout that waits for payment, kept across runs.
struct PendingCheckout {
    QString outTradeNo;
    QString planId;
    QString planName;
    QString amountUsdt;
    QString checkoutUrl;
    QDateTime createdAt;
    std::optional<bool> isPremiumBefore;
    std::optional<QDateTime> expiresAtBefore;

    bool operator==(const PendingCheckout &) const = default;
};

// Remembers the waiting checkout under one preference key, plus two values for this run only:
// whether the service refused crypto checkouts, and the order the user put off with "Later".
class PendingCheckoutStorage final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PendingCheckoutStorage)
public:
    PendingCheckoutStorage(std::shared_ptr<Preferences> prefs, const Clock &clock, QObject *parent = nullptr);

    // Nothing for an absent, damaged or foreign value, or a record without an order number.
    [[nodiscard]] std::optional<PendingCheckout> read() const;
    void save(const PendingCheckout &record);
    // Saves only while `epoch` is still the current session; false (nothing written) once the
    // session it was taken in has ended, so a late checkout answer cannot outlive a sign-out.
    bool saveInSession(quint64 epoch, const PendingCheckout &record);
    // Also lifts the "Later" of this run.
    void clear();

    // Raised whenever a session ends. Work that started in one session (a checkout creation)
    // stores nothing once it is over.
    quint64 sessionEpoch() const { return m_epoch; }
    // Sign-out, session expiry and account deletion: the session's checkout is forgotten and
    // every answer still on its way for it is dropped.
    void endSession();

    bool cryptoHidden() const { return m_cryptoHidden; }
    void setCryptoHidden(bool hidden) { m_cryptoHidden = hidden; }
    std::optional<QString> dismissedOutTradeNo() const { return m_dismissed; }
    void setDismissedOutTradeNo(std::optional<QString> order) { m_dismissed = std::move(order); }

    // The stored form, exposed for tests of the format.
    [[nodiscard]] static QByteArray encode(const PendingCheckout &record);
    [[nodiscard]] static std::optional<PendingCheckout> decode(const QString &text, const QDateTime &now);
    // "2026-12-17T22:05:09.123Z": every time is written as its instant in UTC.
    [[nodiscard]] static QString formatDate(const QDateTime &t);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<Preferences> m_prefs;
    const Clock &m_clock;
    bool m_cryptoHidden = false;
    std::optional<QString> m_dismissed;
    quint64 m_epoch = 0;
};
