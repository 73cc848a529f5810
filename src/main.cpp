#include "app/app_startup.h"
#include "platform/single_instance.h"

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

    // A second start passes its link to the running client and ends.
    auto instance = std::make_shared<SingleInstance>(SingleInstance::defaultSocketPath(),
                                                     SingleInstance::linkFromArguments(QCoreApplication::arguments()));
    if (instance->handOver(SingleInstance::linkFromArguments(QCoreApplication::arguments()).value_or(QString())))
        return 0;
    instance->listen();

    QQmlApplicationEngine engine;
    AppStartup::startGuarded(AppStartup::run(engine, instance), "Start-up");
    return app.exec();
}
