#include "app/app_startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ORVA VPN"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orva"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    QQmlApplicationEngine engine;
    AppStartup::startGuarded(AppStartup::run(engine), "Start-up");
    return app.exec();
}
