/*
 * Gives QML one singleton for the diagnostics pages. The invokable methods make a new object on
 * every call, so a page should call once and keep the result. The properties are CONSTANT: they
 * have no change signal, and bindings are not told of later changes.
 */
#pragma once

#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/clash_connections_cubit.h"
#include "features/diagnostics/clash_console_cubit.h"
#include "features/diagnostics/clash_logs_export.h"
#include "features/diagnostics/clash_proxies_cubit.h"
#include "features/diagnostics/dev_menu_controller.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// Makes the holders of the diagnostics screens and the developer menu from the registry's pieces;
// each is owned by the page that asks.
class DiagnosticsScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(DiagnosticsScreens)
    Q_PROPERTY(QString envLine READ envLine CONSTANT)
    Q_PROPERTY(bool isProd READ isProd CONSTANT)
    Q_PROPERTY(AppLogCollector *appLogs READ appLogs CONSTANT)
    Q_PROPERTY(QString crashTestText READ crashTestText CONSTANT)

public:
    explicit DiagnosticsScreens(QObject *parent = nullptr) : QObject(parent) {}

    // A null owner is accepted here and below; ownedByPage then leaves the object to QML's
    // collector.
    Q_INVOKABLE ClashLogsExport *logsExport(QObject *owner);
    Q_INVOKABLE ClashProxiesCubit *proxies(QObject *owner);
    Q_INVOKABLE ClashConnectionsCubit *connections(QObject *owner);
    Q_INVOKABLE ClashConsoleCubit *console(QObject *owner);
    Q_INVOKABLE DevMenuController *devMenu(QObject *owner);

    QString envLine() const;
    bool isProd() const;
    // Shared by all pages, unlike the objects above, and may be null.
    AppLogCollector *appLogs() const;
    QString crashTestText() const;
};
