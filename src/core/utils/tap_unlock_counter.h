/*
 * Keeps a running count and the time of the last tap: a late tap restarts the count at one, and
 * the completing tap clears both.
 */
#pragma once

#include <QDateTime>

#include <chrono>
#include <optional>

// Counts quick successive taps on one control; reports the tap that completes a series.
class TapUnlockCounter final {
public:
    TapUnlockCounter(int required, std::chrono::milliseconds window) : m_required(required), m_window(window) {}

    bool registerTap(const QDateTime &now)
    {
        // The window limits the gap between neighbouring taps, not the whole series: with 500 ms,
        // taps at 0, 400 and 800 count as three.
        if (!m_lastTap || m_lastTap->msecsTo(now) > m_window.count())
            m_count = 0;
        ++m_count;
        m_lastTap = now;
        if (m_count < m_required)
            return false;
        reset();
        return true;
    }

    void reset()
    {
        m_count = 0;
        m_lastTap.reset();
    }

    int count() const { return m_count; }

private:
    int m_required;
    std::chrono::milliseconds m_window;
    int m_count = 0;
    std::optional<QDateTime> m_lastTap;
};
