/*
 * Asks the service about updates for one platform, version and build, and reads the envelope's
 * data into a flat record through fromJson. toJson writes the same keys that fromJson reads, so
 * the two must change together.
 */
#include "core/network/api/app_update_api.h"

AppUpdateResponse AppUpdateResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "AppUpdateResponse");
    AppUpdateResponse r;
    r.hasUpdate = f.flag(QStringLiteral("has_update"), false);
    r.forceUpdate = f.flag(QStringLiteral("force_update"), false);
    r.latestVersion = f.text(QStringLiteral("latest_version"), QString());
    r.minVersion = f.text(QStringLiteral("min_version"), QString());
    r.downloadUrl = f.text(QStringLiteral("download_url"), QString());
    r.changelog = f.text(QStringLiteral("changelog"), QString());
    return r;
}

QJsonObject AppUpdateResponse::toJson() const
{
    return QJsonObject{{QStringLiteral("has_update"), hasUpdate},         {QStringLiteral("force_update"), forceUpdate},
                       {QStringLiteral("latest_version"), latestVersion}, {QStringLiteral("min_version"), minVersion},
                       {QStringLiteral("download_url"), downloadUrl},     {QStringLiteral("changelog"), changelog}};
}

// The strings are taken by value, so the coroutine frame owns them and the caller's copies may go
// away during the request.
QCoro::Task<ApiReply<AppUpdateResponse>> AppUpdateApi::checkUpdate(qint64 build, QString platform, QString version)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("platform"), platform);
    query.addQueryItem(QStringLiteral("version"), version);
    query.addQueryItem(QStringLiteral("build"), QString::number(build));
    // QPointer turns null once the client is destroyed; the call then ends with an error value
    // instead of dereferencing null.
    HttpClient *client = m_client.data();
    if (!client)
        co_return std::unexpected(
            HttpError{HttpError::Kind::Unknown, QStringLiteral("no HTTP client"), {}, std::nullopt});
    const QString path = QStringLiteral("/app/check-update");
    // The path, the query and the task are named locals, so they live in the coroutine frame until
    // the answer arrives.
    QCoro::Task<HttpResult> call = client->get(path, query);
    const HttpResult r = co_await call;
    co_return readEnvelope<AppUpdateResponse>(r, &AppUpdateResponse::fromJson);
}
