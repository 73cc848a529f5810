#include "features/home/live_activity_service.h"

namespace {
QVariant flagValue(const std::optional<QString> &flag)
{
    return flag ? QVariant(*flag) : QVariant();
}
} // namespace

void LiveActivityService::invoke(QVariantMap payload)
{
    // No live-activity display on this platform.
    m_last = std::move(payload);
}

QCoro::Task<> LiveActivityService::setConnecting(std::optional<QString> flag, QString mode)
{
    invoke({{QStringLiteral("state"), QStringLiteral("connecting")},
            {QStringLiteral("flag"), flagValue(flag)},
            {QStringLiteral("mode"), mode}});
    co_return;
}

QCoro::Task<> LiveActivityService::setConnected(QString node, std::optional<QString> flag, QString mode)
{
    invoke({{QStringLiteral("state"), QStringLiteral("connected")},
            {QStringLiteral("node"), node},
            {QStringLiteral("flag"), flagValue(flag)},
            {QStringLiteral("mode"), mode}});
    co_return;
}

QCoro::Task<> LiveActivityService::setDisconnected(QString mode)
{
    invoke({{QStringLiteral("state"), QStringLiteral("disconnected")}, {QStringLiteral("mode"), mode}});
    co_return;
}

QCoro::Task<> LiveActivityService::setFailed()
{
    invoke({{QStringLiteral("state"), QStringLiteral("failed")}});
    co_return;
}
