#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

#include <optional>

class Clock;

// Time left until an expired package is redeemed automatically: its renewal deadline, or when that
// is absent or unreadable the end of its period plus 3 days. Recomputed every second while it
// exists and at once when either text changes. Zero when there is no deadline or it has passed.
class RenewalCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString renewalDeadline READ renewalDeadline WRITE setRenewalDeadline NOTIFY inputsChanged)
    Q_PROPERTY(QString endAt READ endAt WRITE setEndAt NOTIFY inputsChanged)
    Q_PROPERTY(qint64 secondsLeft READ secondsLeft NOTIFY timeLeftChanged)
    // "2d 05h 03m 09s" / "05h 03m 09s"; empty when no time is left.
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY timeLeftChanged)
public:
    static constexpr qint64 graceSeconds = 259'200; // 3 days after the end of the period

    explicit RenewalCountdown(QObject *parent = nullptr);
    RenewalCountdown(const Clock &clock, QObject *parent = nullptr);

    QString renewalDeadline() const { return m_deadlineText; }
    void setRenewalDeadline(const QString &text);
    QString endAt() const { return m_endText; }
    void setEndAt(const QString &text);

    qint64 secondsLeft() const { return m_msLeft / 1000; }
    qint64 msLeft() const { return m_msLeft; }
    QString countdownText() const;

    // Recomputes from the clock (the timer calls it every second).
    void update();

Q_SIGNALS:
    void inputsChanged();
    void timeLeftChanged();

private:
    std::optional<QDateTime> deadline() const;

    const Clock &m_clock;
    QString m_deadlineText;
    QString m_endText;
    qint64 m_msLeft = 0;
    QTimer m_timer;
};
