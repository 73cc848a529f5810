/*
 * Keeps a list of short messages for the interface and closes each one when its time runs out.
 * ToastCenter numbers a toast, puts it at the top of ToastModel and stores a QTimer in m_timers
 * under the same id, while the model tells its views about every change of rows. Showing,
 * dismissing and clearing all have to keep rows and timers in step, because the id is the only
 * link between them.
 */
#include "shared/toast_center.h"

#include "core/error/failure_helpers.h"

#include <QTimer>
#include <QVariantMap>

QVariant ToastModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Toast &t = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return t.id;
    case KindRole:
        return t.kind;
    case MessageRole:
        return t.message;
    case DescriptionRole:
        return t.description;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastModel::roleNames() const
{
    return {{IdRole, "toastId"}, {KindRole, "kind"}, {MessageRole, "message"}, {DescriptionRole, "description"}};
}

void ToastModel::prepend(Toast t)
{
    beginInsertRows({}, 0, 0);
    m_rows.prepend(std::move(t));
    endInsertRows();
}

bool ToastModel::removeId(int id)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == id) {
            beginRemoveRows({}, int(i), int(i));
            m_rows.removeAt(i);
            endRemoveRows();
            return true;
        }
    }
    return false;
}

void ToastModel::removeLast()
{
    if (m_rows.isEmpty())
        return;
    const int last = int(m_rows.size()) - 1;
    beginRemoveRows({}, last, last);
    m_rows.removeLast();
    endRemoveRows();
}

void ToastModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int ToastCenter::show(ToastCenter::Kind kind, const QString &message, const QString &title, int durationMs)
{
    const int id = m_nextId++;
    m_model.prepend({id, int(kind), message, title});
    // The new row is already in, so with ten on screen the count is 11 here and one pass drops the
    // bottom row, the oldest.
    while (m_model.rowCount() > maxVisible) {
        // The id has to be read before the row goes, since it is the key to the timer that must go
        // too.
        const int oldest = m_model.rows().constLast().id;
        m_model.removeLast();
        delete m_timers.take(oldest);
    }
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(durationMs > 0 ? durationMs : defaultDurationMs);
    connect(timer, &QTimer::timeout, this, [this, id] { dismiss(id); });
    timer->start();
    m_timers.insert(id, timer);
    Q_EMIT toastsChanged();
    Q_EMIT shown(id, kind, message, title);
    return id;
}

void ToastCenter::dismiss(int id)
{
    // This may run from the timer's own timeout signal, so the timer is deleted later and not
    // while it is still emitting.
    if (QTimer *t = m_timers.take(id))
        t->deleteLater();
    if (m_model.removeId(id))
        Q_EMIT toastsChanged();
}

void ToastCenter::clear()
{
    qDeleteAll(m_timers);
    m_timers.clear();
    if (m_model.rowCount() == 0)
        return;
    m_model.clear();
    Q_EMIT toastsChanged();
}

QVariantList ToastCenter::toasts() const
{
    QVariantList out;
    const auto &rows = m_model.rows();
    // The model holds the newest first; walking it backwards gives the oldest first.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        out.append(QVariantMap{{QStringLiteral("id"), it->id},
                               {QStringLiteral("kind"), it->kind},
                               {QStringLiteral("title"), it->description},
                               {QStringLiteral("description"), it->description},
                               {QStringLiteral("message"), it->message}});
    return out;
}

void ToastCenter::showFailure(const Failure &failure)
{
    show(Kind::Error, describeFailure(failure));
}
