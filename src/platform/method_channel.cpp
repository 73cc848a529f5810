/*
 * Routes named calls between the client and the runner inside one process. Each side's handlers
 * sit in their own hash, keyed by channel name; a call looks up the other side's handler and
 * passes a copy to dispatch(), which turns every outcome into a ChannelReply.
 */
#include "platform/method_channel.h"

#include "base/logging.h"

namespace {
// The parameters are taken by value so they live in the coroutine frame: the handler gets
// references to them and may suspend for long after the caller has returned.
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
    return m_host->callRunner(m_name, std::move(method), std::move(arguments));
}

void MethodChannel::setMethodCallHandler(Handler handler) const
{
    m_host->setClientHandler(m_name, std::move(handler));
}

void MethodChannelHost::setRunnerHandler(const QString &channel, MethodChannel::Handler handler)
{
    if (handler)
        m_runner.insert(channel, std::move(handler));
    else
        m_runner.remove(channel);
}

void MethodChannelHost::setClientHandler(const QString &channel, MethodChannel::Handler handler)
{
    if (handler)
        m_client.insert(channel, std::move(handler));
    else
        m_client.remove(channel);
}

// Each call copies the handler first: the call may replace it while it runs.
QCoro::Task<ChannelReply> MethodChannelHost::callClient(QString channel, QString method, QVariant arguments)
{
    // value() gives an empty function for an unknown channel, which dispatch() answers with
    // notImplemented().
    return dispatch(m_client.value(channel), std::move(method), std::move(arguments));
}

QCoro::Task<ChannelReply> MethodChannelHost::callRunner(QString channel, QString method, QVariant arguments)
{
    return dispatch(m_runner.value(channel), std::move(method), std::move(arguments));
}
