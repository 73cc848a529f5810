#include "app/app_startup.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

int main(int argc, char *argv[])
{
    // The tray icon and its menu are widgets on X11, so the application object is a QApplication.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ORVA VPN"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orva"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    QQmlApplicationEngine engine;
    AppStartup::startGuarded(AppStartup::run(engine), "Start-up");
    return app.exec();
}
