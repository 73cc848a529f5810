#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QQmlEngine>
#include <QVariantMap>

// A list of the programme's records for a view: one map per row, one role per key. The holder
// replaces the rows on each state; unchanged rows leave the view alone.
class TrailmarkRowsModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows of the programme holder")
    Q_DISABLE_COPY_MOVE(TrailmarkRowsModel)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit TrailmarkRowsModel(QByteArrayList roles, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_roles(std::move(roles))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const int key = role - Qt::UserRole;
        if (key < 0 || key >= m_roles.size())
            return {};
        return m_rows.at(index.row()).value(QString::fromLatin1(m_roles.at(key)));
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < m_roles.size(); ++i)
            names.insert(Qt::UserRole + i, m_roles.at(i));
        return names;
    }
    int count() const { return int(m_rows.size()); }
    // The row as a map, for views and tests.
    Q_INVOKABLE QVariantMap get(int row) const { return m_rows.value(row); }

    void setRows(QList<QVariantMap> rows)
    {
        if (rows == m_rows)
            return;
        const bool sizeChanged = rows.size() != m_rows.size();
        if (!sizeChanged) {
            // Same length: change rows in place so that the view keeps its items (and its scroll).
            for (int i = 0; i < rows.size(); ++i) {
                if (rows.at(i) == m_rows.at(i))
                    continue;
                m_rows[i] = rows.at(i);
                Q_EMIT dataChanged(index(i), index(i));
            }
            return;
        }
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        Q_EMIT countChanged();
    }

Q_SIGNALS:
    void countChanged();

private:
    QByteArrayList m_roles;
    QList<QVariantMap> m_rows;
};
