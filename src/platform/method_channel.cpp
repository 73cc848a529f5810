#include "platform/method_channel.h"

#include "core/utils/logging.h"

namespace {
struct Handlers {
    QHash<QString, MethodChannel::Handler> client;
    QHash<QString, MethodChannel::Handler> runner;
};
Handlers &handlers()
{
    static Handlers h;
    return h;
}

QCoro::Task<ChannelReply> dispatch(MethodChannel::Handler handler, QString method, QVariant arguments)
{
    if (!handler)
        co_return ChannelReply::notImplemented();
    try {
        co_return co_await handler(method, arguments);
    } catch (const std::exception &e) {
        co_return ChannelReply::error(QStringLiteral("error"), QString::fromUtf8(e.what()));
    } catch (...) {
        co_return ChannelReply::error(QStringLiteral("error"), QStringLiteral("handler failed"));
    }
}
} // namespace

QCoro::Task<ChannelReply> MethodChannel::invokeMethod(QString method, QVariant arguments) const
{
    // Copy the handler first: the call may replace it while it runs.
    MethodChannel::Handler handler = handlers().runner.value(m_name);
    co_return co_await dispatch(std::move(handler), method, arguments);
}

void MethodChannel::setMethodCallHandler(Handler handler) const
{
    if (handler)
        handlers().client.insert(m_name, std::move(handler));
    else
        handlers().client.remove(m_name);
}

void MethodChannelHost::setRunnerHandler(const QString &channel, MethodChannel::Handler handler)
{
    if (handler)
        handlers().runner.insert(channel, std::move(handler));
    else
        handlers().runner.remove(channel);
}

QCoro::Task<ChannelReply> MethodChannelHost::callClient(QString channel, QString method, QVariant arguments)
{
    MethodChannel::Handler handler = handlers().client.value(channel);
    co_return co_await dispatch(std::move(handler), method, arguments);
}

void MethodChannelHost::reset()
{
    handlers() = Handlers{};
}
