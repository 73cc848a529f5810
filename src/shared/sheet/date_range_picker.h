#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

// The editing logic of AppDateRangeSheet: two ordered dates (start never after end), one of them
// active, edited through three wheels (years from 2021 to next year, 12 months, always 31 days).
// Impossible dates are clamped to the month's last day.
class DateRangePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY changed)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY changed)
    Q_PROPERTY(bool editingStart READ editingStart NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    // Wheel positions of the active date.
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY changed)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY changed)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY changed)
    Q_PROPERTY(int firstYear READ firstYear CONSTANT)
    Q_PROPERTY(int yearCount READ yearCount CONSTANT)
public:
    static constexpr int kFirstYear = 2021;

    explicit DateRangePicker(QObject *parent = nullptr);

    // Starts a range: the given dates, else one month before `now` at midnight up to `now`.
    Q_INVOKABLE void begin(const QDateTime &initialStart, const QDateTime &initialEnd);
    void beginAt(const QDateTime &now, const QDateTime &initialStart, const QDateTime &initialEnd);

    // A wheel settled on a new item (the items as the wheels hold them).
    Q_INVOKABLE void wheelChanged(int yearItem, int monthItem, int dayItem);
    // Makes the start or the end the active date; the view then moves its wheels to
    // yearIndex/monthIndex/dayIndex without reporting those moves back.
    Q_INVOKABLE void switchTo(bool start);

    QDateTime startDate() const { return m_start; }
    QDateTime endDate() const { return m_end; }
    bool editingStart() const { return m_editingStart; }
    QString startText() const { return text(m_start); }
    QString endText() const { return text(m_end); }
    int yearIndex() const { return active().date().year() - kFirstYear; }
    int monthIndex() const { return active().date().month() - 1; }
    int dayIndex() const { return active().date().day() - 1; }
    int firstYear() const { return kFirstYear; }
    int yearCount() const { return m_maxYear - kFirstYear + 1; }

    static QString text(const QDateTime &d);

Q_SIGNALS:
    void changed();

private:
    const QDateTime &active() const { return m_editingStart ? m_start : m_end; }

    QDateTime m_start;
    QDateTime m_end;
    bool m_editingStart = true;
    int m_maxYear;
};
