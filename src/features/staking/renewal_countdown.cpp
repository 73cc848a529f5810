/*
 * Turns two time texts into the milliseconds left until a deadline. The setters, a one-second
 * timer and the constructor all go through update(), which stores the time left and signals only
 * when it has changed; the text on screen is then formatted from that stored value.
 */
#include "features/staking/renewal_countdown.h"

#include "core/utils/clock.h"
#include "core/utils/date_time_utils.h"

#include <chrono>

RenewalCountdown::RenewalCountdown(QObject *parent) : RenewalCountdown(Clock::system(), parent)
{
}

RenewalCountdown::RenewalCountdown(const Clock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &RenewalCountdown::update);
    m_timer.start();
    update();
}

void RenewalCountdown::setRenewalDeadline(const QString &text)
{
    if (text == m_deadlineText)
        return;
    m_deadlineText = text;
    Q_EMIT inputsChanged();
    update();
}

void RenewalCountdown::setEndAt(const QString &text)
{
    if (text == m_endText)
        return;
    m_endText = text;
    Q_EMIT inputsChanged();
    update();
}

std::optional<QDateTime> RenewalCountdown::deadline() const
{
    if (auto d = DateTimeUtils::parseAndLocalize(m_deadlineText))
        return d;
    if (auto end = DateTimeUtils::parseAndLocalize(m_endText))
        return end->addSecs(graceSeconds);
    return std::nullopt;
}

void RenewalCountdown::update()
{
    const auto d = deadline();
    // msecsTo is negative once the deadline has passed, so it is held at 0, the same value as
    // having no deadline. Milliseconds are kept, and secondsLeft() cuts them: 1,500 ms reads as 1
    // second.
    const qint64 left = d ? std::max<qint64>(0, m_clock.now().msecsTo(*d)) : 0;
    if (left == m_msLeft)
        return;
    m_msLeft = left;
    Q_EMIT timeLeftChanged();
}

QString RenewalCountdown::countdownText() const
{
    if (m_msLeft <= 0)
        return {};
    return DateTimeUtils::formatCountdown(std::chrono::milliseconds(m_msLeft));
}
