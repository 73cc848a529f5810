#include "toast_center.h"

#include <QVariantMap>

ToastCenter &ToastCenter::instance()
{
    static ToastCenter *center = new ToastCenter; // lives as long as the process
    return *center;
}

ToastCenter *ToastCenter::create(QQmlEngine *, QJSEngine *engine)
{
    ToastCenter *center = &instance();
    engine->setObjectOwnership(center, QJSEngine::CppOwnership);
    return center;
}

int ToastCenter::show(ToastCenter::Kind kind, const QString &message, const QString &title)
{
    const int id = m_nextId++;
    m_toasts.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("kind"), int(kind)},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("message"), message}});
    while (m_toasts.size() > maxVisible)
        m_toasts.removeFirst();
    Q_EMIT toastsChanged();
    Q_EMIT shown(id, kind, message, title);
    return id;
}

void ToastCenter::dismiss(int id)
{
    for (qsizetype i = 0; i < m_toasts.size(); ++i) {
        if (m_toasts.at(i).toMap().value(QStringLiteral("id")).toInt() == id) {
            m_toasts.removeAt(i);
            Q_EMIT toastsChanged();
            return;
        }
    }
}

void ToastCenter::clear()
{
    if (m_toasts.isEmpty())
        return;
    m_toasts.clear();
    Q_EMIT toastsChanged();
}
