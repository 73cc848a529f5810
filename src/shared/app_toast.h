#pragma once

#include "shared/toast_center.h"

#include <QObject>
#include <QQmlEngine>

// The four banner toasts for screens:
//   AppToast.success(message[, description[, durationMs]])   (4 s unless durationMs is given)
//   AppToast.error(message[, description]), AppToast.warning(message[, description]), AppToast.info(message)
// They all go to the application-wide overlay (AppToastOverlay inside AppOverlayHost). C++ code
// is handed the ToastCenter and calls show(...) directly.
class AppToast final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(AppToast)
public:
    explicit AppToast(ToastCenter &center, QObject *parent = nullptr) : QObject(parent), m_center(center) {}
    static AppToast *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE int success(const QString &message, const QString &description = QString(), int durationMs = 0)
    {
        return m_center.show(ToastCenter::Kind::Success, message, description, durationMs);
    }
    Q_INVOKABLE int error(const QString &message, const QString &description = QString())
    {
        return m_center.show(ToastCenter::Kind::Error, message, description);
    }
    Q_INVOKABLE int warning(const QString &message, const QString &description = QString())
    {
        return m_center.show(ToastCenter::Kind::Warning, message, description);
    }
    Q_INVOKABLE int info(const QString &message) { return m_center.show(ToastCenter::Kind::Info, message); }

private:
    ToastCenter &m_center;
};
