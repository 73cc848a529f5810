#include "shared/sheet/date_range_picker.h"

DateRangePicker::DateRangePicker(QObject *parent) : QObject(parent), m_maxYear(QDate::currentDate().year() + 1)
{
    beginAt(QDateTime::currentDateTime(), {}, {});
}

void DateRangePicker::begin(const QDateTime &initialStart, const QDateTime &initialEnd)
{
    beginAt(QDateTime::currentDateTime(), initialStart, initialEnd);
}

void DateRangePicker::beginAt(const QDateTime &now, const QDateTime &initialStart, const QDateTime &initialEnd)
{
    // The wheels and chips show local calendar days; a moment given in UTC (or at an offset) is
    // read in local time, or a day near midnight would show as its neighbour.
    if (initialStart.isValid()) {
        m_start = initialStart.toLocalTime();
    } else {
        // The same day number one month back; a day the previous month lacks rolls over into the
        // following month (31 March → 3 March, or 2 March in a leap year).
        const QDate today = now.toLocalTime().date();
        int y = today.year();
        int m = today.month() - 1;
        if (m == 0) {
            m = 12;
            --y;
        }
        const QDate first(y, m, 1);
        m_start = QDateTime(first.addDays(today.day() - 1), QTime(0, 0));
    }
    m_end = initialEnd.isValid() ? initialEnd.toLocalTime() : now.toLocalTime();
    m_editingStart = true;
    Q_EMIT changed();
}

void DateRangePicker::wheelChanged(int yearItem, int monthItem, int dayItem)
{
    const int year = kFirstYear + std::clamp(yearItem, 0, yearCount() - 1);
    const int month = ((monthItem % 12) + 12) % 12 + 1;
    int day = ((dayItem % 31) + 31) % 31 + 1;
    day = std::min(day, QDate(year, month, 1).daysInMonth());
    const QDateTime date(QDate(year, month, day), QTime(0, 0));
    if (m_editingStart) {
        m_start = date;
        if (m_end < m_start)
            m_end = m_start;
    } else {
        m_end = date;
        if (m_start > m_end)
            m_start = m_end;
    }
    Q_EMIT changed();
}

void DateRangePicker::switchTo(bool start)
{
    if (start == m_editingStart)
        return;
    m_editingStart = start;
    Q_EMIT changed();
}

QString DateRangePicker::text(const QDateTime &d)
{
    const QDate date = d.date();
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}
