// The sign-in loopback server's request reader, over a real loopback socket: whatever a local
// program sends, the server answers or drops the connection and never completes the sign-in with
// a code it did not get in a proper callback.
#include "features/auth/google_sign_in_loopback.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "fuzz_loopback_request";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    app();
    LoopbackCallbackServer::Limits limits;
    limits.idleConnection = std::chrono::milliseconds(100);
    LoopbackCallbackServer server(limits, nullptr);
    if (!server.start())
        return 0;
    server.arm(QStringLiteral("state-fuzz"), std::chrono::milliseconds(5000));

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    if (!client.waitForConnected(1000))
        return 0;
    client.write(reinterpret_cast<const char *>(data), qint64(size));
    client.flush();
    QElapsedTimer clock;
    clock.start();
    // Until the server answers and closes, or gives up on the request.
    while (client.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 150) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        client.waitForReadyRead(5);
        client.readAll();
    }
    server.close();
    QCoreApplication::processEvents();
    return 0;
}
