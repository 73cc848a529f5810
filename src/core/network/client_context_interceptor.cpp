/*
 * Adds device headers to sign-in requests before they leave. onRequest selects requests by path,
 * awaits the lookup shared through DeviceContext, keeps only printable ASCII of the name and uses
 * the platform text when nothing remains.
 */
#include "core/network/client_context_interceptor.h"

#include "base/logging.h"
#include "core/network/device_context.h"

ClientContextInterceptor::ClientContextInterceptor(std::shared_ptr<DeviceContext> context)
    : m_context(std::move(context))
{
}

bool ClientContextInterceptor::wantsDeviceHeaders(const QString &path)
{
    // A substring test: a prefix before these parts, or a longer path after them, still matches.
    return path.contains(QLatin1String("/auth/login")) || path.contains(QLatin1String("/auth/register")) ||
           path.contains(QLatin1String("/auth/oauth/"));
}

bool ClientContextInterceptor::isHeaderSafe(const QString &value)
{
    if (value.isEmpty())
        return false;
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if (u != u'\t' && (u < 0x20 || u > 0x7F))
            return false;
    }
    return true;
}

QCoro::Task<void> ClientContextInterceptor::onRequest(HttpRequest &request)
{
    if (!wantsDeviceHeaders(request.path))
        co_return;
    // The guard covers the awaited lookup as well as the header work, so an exception from either
    // ends here and the request goes on.
    try {
        std::optional<QString> name;
        if (m_context)
            name = co_await m_context->deviceName();
        QString value;
        for (QChar c : name.value_or(QString())) {
            if (c.unicode() >= 0x20 && c.unicode() <= 0x7E)
                value += c;
        }
        value = value.trimmed();
        // A missing name and one without any printable ASCII both end up empty here; the name
        // header then reads "windows".
        if (value.isEmpty())
            value = kPlatform;
        if (isHeaderSafe(value))
            request.headers.insert(kDeviceNameHeader, value.toLatin1());
        request.headers.insert(kPlatformHeader, kPlatform.toLatin1());
    } catch (...) {
        // The device headers are a courtesy to the service; a sign-in never fails for them.
        qCWarning(lcNet) << "Device headers left out of a sign-in request";
    }
}
