/*
 * Keeps timestamped log lines in a bounded queue and serves them as list rows, wrapping each
 * change in the matching begin and end calls so that attached views stay in step.
 */
#include "features/diagnostics/app_log_collector.h"

// A limit below 1 becomes 1, so a full queue always has a front line for append to remove.
AppLogCollector::AppLogCollector(int limit, QObject *parent) : QAbstractListModel(parent), m_limit(qMax(1, limit))
{
}

void AppLogCollector::append(const QString &line, const QDateTime &at)
{
    if (int(m_lines.size()) >= m_limit) {
        beginRemoveRows({}, 0, 0);
        m_lines.pop_front();
        endRemoveRows();
    }
    // Read after the removal above: with a limit of 3 and three lines kept, the new line goes in
    // at row 2.
    const int row = int(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines.push_back({at.toString(QStringLiteral("HH:mm:ss.zzz")), line});
    endInsertRows();
    Q_EMIT countChanged();
}

void AppLogCollector::clear()
{
    // An empty list would give the row range 0 to -1, which beginRemoveRows does not accept.
    if (m_lines.empty())
        return;
    beginRemoveRows({}, 0, int(m_lines.size()) - 1);
    m_lines.clear();
    endRemoveRows();
    Q_EMIT countChanged();
}

QString AppLogCollector::allText() const
{
    QString out;
    for (const Line &l : m_lines)
        out += l.time + QLatin1Char(' ') + l.text + QLatin1Char('\n');
    return out;
}

int AppLogCollector::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant AppLogCollector::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &l = m_lines.at(size_t(index.row()));
    if (role == TimeRole)
        return l.time;
    if (role == LineRole)
        return l.text;
    return {};
}

QHash<int, QByteArray> AppLogCollector::roleNames() const
{
    return {{TimeRole, "time"}, {LineRole, "line"}};
}
