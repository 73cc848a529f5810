#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QList>
#include <QQmlEngine>
#include <QVariantMap>

#include <algorithm>

// Rows of a holder for a list view: one map per row, the whole map under the role "record" and each
// named key under a role of its own. A new list is applied as the smallest change: rows that stay
// where they were are left alone, so a further page is appended under the reader's eyes and the
// view keeps its place (a reset would throw it back to the top).
class VariantRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows of a holder")
    Q_DISABLE_COPY_MOVE(VariantRowsModel)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit VariantRowsModel(QByteArrayList keys = {}, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_keys(std::move(keys))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const QVariantMap &row = m_rows.at(index.row());
        if (role == RowRole)
            return row;
        const int key = role - FirstKeyRole;
        if (key < 0 || key >= m_keys.size())
            return {};
        return row.value(QString::fromLatin1(m_keys.at(key)));
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names{{RowRole, "record"}};
        for (int i = 0; i < m_keys.size(); ++i)
            names.insert(FirstKeyRole + i, m_keys.at(i));
        return names;
    }
    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }
    // The row as a map, for views and tests.
    Q_INVOKABLE QVariantMap get(int row) const { return m_rows.value(row); }

    void setRows(QList<QVariantMap> rows)
    {
        if (rows == m_rows)
            return;
        const qsizetype oldSize = m_rows.size();
        // The rows both lists share from the top stay; only what follows them changes.
        qsizetype kept = 0;
        while (kept < oldSize && kept < rows.size() && m_rows.at(kept) == rows.at(kept))
            ++kept;
        const qsizetype common = std::min(oldSize, rows.size());
        if (oldSize == 0 || (kept == 0 && common > 0 && rows.size() != oldSize)) {
            // A first list (a view hidden while it has no rows makes none for an insertion into
            // nothing), or nothing in common at the top: a new list.
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
            Q_EMIT countChanged();
            return;
        }
        // Rows present in both lists change in place; the tail is removed or appended.
        for (qsizetype i = kept; i < common; ++i) {
            if (m_rows.at(i) == rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
        if (rows.size() < oldSize) {
            beginRemoveRows({}, int(rows.size()), int(oldSize - 1));
            m_rows.resize(rows.size());
            endRemoveRows();
        } else if (rows.size() > oldSize) {
            beginInsertRows({}, int(oldSize), int(rows.size() - 1));
            m_rows.append(rows.mid(oldSize));
            endInsertRows();
        }
        if (rows.size() != oldSize)
            Q_EMIT countChanged();
    }

Q_SIGNALS:
    void countChanged();

private:
    enum Roles { RowRole = Qt::UserRole, FirstKeyRole };

    QByteArrayList m_keys;
    QList<QVariantMap> m_rows;
};
