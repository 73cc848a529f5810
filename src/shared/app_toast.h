#pragma once

#include "shared/toast_center.h"

#include <QObject>
#include <QQmlEngine>

// The four banner toasts for screens:
//   AppToast.success(message[, description[, durationMs]])   (4 s unless durationMs is given)
//   AppToast.error(message[, description]), AppToast.warning(message[, description]), AppToast.info(message)
// They all go to the application-wide overlay (AppToastOverlay inside AppOverlayHost). C++ code
// uses ToastCenter::instance().show(...) directly.
class AppToast final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(AppToast)
public:
    explicit AppToast(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE int success(const QString &message, const QString &description = QString(), int durationMs = 0)
    {
        return ToastCenter::instance().show(ToastCenter::Kind::Success, message, description, durationMs);
    }
    Q_INVOKABLE int error(const QString &message, const QString &description = QString())
    {
        return ToastCenter::instance().show(ToastCenter::Kind::Error, message, description);
    }
    Q_INVOKABLE int warning(const QString &message, const QString &description = QString())
    {
        return ToastCenter::instance().show(ToastCenter::Kind::Warning, message, description);
    }
    Q_INVOKABLE int info(const QString &message)
    {
        return ToastCenter::instance().show(ToastCenter::Kind::Info, message);
    }
};
