/*
 * Presents the notification list to views as a flat model and reports changes in the smallest step
 * it recognises. data derives each role on demand from the stored item, the opened ids and the
 * language. update compares the new list with the old one and announces rows added at the end, one
 * removal, changed rows or a full reset, while setLanguageCode announces all rows.
 */
#include "features/notification/notification_list_model.h"

#include "core/utils/date_time_utils.h"
#include "features/notification/notification_card_logic.h"

#include <QVariantMap>

using namespace NotificationCardLogic;

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{IdRole, "itemId"},
            {HasIdRole, "hasId"},
            {TitleRole, "title"},
            {ContentRole, "content"},
            {TypeRole, "type"},
            {CreatedAtRole, "createdAt"},
            {ExpandableRole, "expandable"},
            {ExpandedRole, "expanded"},
            {GlyphRole, "glyph"},
            {PlateColorRole, "plateColor"},
            {RowsRole, "detailRows"}};
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and any with a parent, so at() below gets a row inside the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NotificationItem &n = m_items.at(index.row());
    const QString type = n.type.value_or(QString());
    switch (role) {
    case IdRole:
        return n.id ? QString::number(*n.id) : QString();
    case HasIdRole:
        return n.id.has_value();
    case TitleRole:
        return n.titleFor(m_language).value_or(QString());
    case ContentRole:
        return n.contentFor(m_language).value_or(QString());
    case TypeRole:
        return type;
    case CreatedAtRole:
        return DateTimeUtils::formatDateTimeExact(n.createdAt.value_or(QString()));
    case ExpandableRole:
        return isExpandable(type);
    case ExpandedRole:
        // An item without an id cannot be open: there is nothing to look up in m_expanded.
        return n.id.has_value() && m_expanded.contains(*n.id);
    case GlyphRole:
        // Sent as the enum's position, so reordering Glyph changes the numbers views receive.
        return int(lookFor(type).glyph);
    case PlateColorRole:
        return lookFor(type).plate;
    case RowsRole: {
        QVariantList rows;
        for (const DetailRow &r : buildRows(type, parseMetadata(n.metadata.value_or(QString()))))
            rows.append(QVariantMap{{QStringLiteral("label"), r.label},
                                    {QStringLiteral("value"), r.value},
                                    {QStringLiteral("isState"), r.isState},
                                    {QStringLiteral("ok"), r.ok}});
        return rows;
    }
    default:
        return {};
    }
}

void NotificationListModel::setLanguageCode(const QString &code)
{
    // Names are first reduced to a key, so going from "zh_CN" to "zh_TW" emits nothing.
    const QString key = languageKey(code);
    if (key == m_language)
        return;
    m_language = key;
    // An empty list has no valid index to report. No roles are named in the signal, which means
    // all of them.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1));
    Q_EMIT languageCodeChanged();
}

void NotificationListModel::update(const QList<NotificationItem> &items, const QSet<qint64> &expanded)
{
    // Kept because m_expanded is replaced below, before the last loop compares the two sets.
    const QSet<qint64> oldExpanded = m_expanded;
    const qsizetype oldSize = m_items.size();

    // Compares against m_items, so it must run before m_items is replaced.
    auto sameItems = [&](qsizetype from, qsizetype count, const QList<NotificationItem> &other, qsizetype otherFrom) {
        for (qsizetype i = 0; i < count; ++i)
            if (!(m_items.at(from + i) == other.at(otherFrom + i)))
                return false;
        return true;
    };

    // The first rows of an empty list come as a new list: a view that is hidden while it has no
    // rows makes no rows for an insertion into nothing.
    if (oldSize > 0 && items.size() > oldSize && sameItems(0, oldSize, items, 0)) {
        // A next page.
        beginInsertRows({}, int(oldSize), int(items.size()) - 1);
        // From 20 rows to 40, rows 20 to 39 are announced. The data must change between begin and
        // end, or views and model disagree on the row count.
        m_items = items;
        m_expanded = expanded;
        endInsertRows();
    } else if (items.size() == oldSize - 1 && oldSize > 0) {
        // Possibly one row removed: find the first difference and check the rest is shifted.
        qsizetype at = 0;
        while (at < items.size() && m_items.at(at) == items.at(at))
            ++at;
        // Old A B C D and new A C D first differ at 1; C and D then match one place on, so row 1
        // went. If the last row went, at equals the new size and nothing is left to check.
        if (sameItems(at + 1, oldSize - at - 1, items, at)) {
            beginRemoveRows({}, int(at), int(at));
            m_items.removeAt(at);
            m_expanded = expanded;
            endRemoveRows();
        } else {
            beginResetModel();
            m_items = items;
            m_expanded = expanded;
            endResetModel();
            return;
        }
    } else if (items.size() == oldSize) {
        // Same rows: only contents (read flags) or opened cards changed.
        QList<int> changed;
        // Rows are compared while m_items is still old but signalled after both members are
        // replaced, because views read the new data as soon as dataChanged arrives.
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto &id = items.at(i).id;
            const bool expChanged = id && (oldExpanded.contains(*id) != expanded.contains(*id));
            if (!(m_items.at(i) == items.at(i)) || expChanged)
                changed.append(int(i));
        }
        m_items = items;
        m_expanded = expanded;
        for (int row : changed)
            Q_EMIT dataChanged(index(row), index(row));
        return;
    } else {
        // Reached by the first rows of an empty list, a list shorter by two or more, and a longer
        // list whose beginning differs.
        beginResetModel();
        m_items = items;
        m_expanded = expanded;
        endResetModel();
        return;
    }
    // After an insert or a removal the opened set may also have changed for kept rows.
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const auto &id = m_items.at(i).id;
        if (id && oldExpanded.contains(*id) != expanded.contains(*id))
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}
