#pragma once

#include "core/network/http_types.h"
#include "core/utils/json_reader.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

// The service's reply envelope. Code 0 is success; "code" absent or null reads as -1, "message"
// absent or null as empty. A code that is not a whole number within 64 bits, or a message that is
// not text, throws JsonReadError, which the repository reports as an UnexpectedFailure.
template <typename T> struct ApiResponse {
    qint64 code = -1;
    QString message;
    std::optional<T> data;

    bool isSuccess() const { return code == 0; }

    static ApiResponse fromJson(const QJsonValue &json, const std::function<T(const QJsonValue &)> &readData)
    {
        const JsonFields f(json, "envelope");
        ApiResponse r;
        r.code = f.optWhole(QStringLiteral("code")).value_or(-1);
        r.message = f.optString(QStringLiteral("message")).value_or(QString());
        const QJsonValue d = f.object().value(QStringLiteral("data"));
        if (!d.isUndefined() && !d.isNull())
            r.data = readData(d);
        return r;
    }
};

// For calls whose data the caller does not read.
struct NoData {};
inline NoData ignoreData(const QJsonValue &)
{
    return {};
}

// What an API call hands its repository: the envelope, or the transport error.
template <typename T> using ApiReply = std::expected<ApiResponse<T>, HttpError>;

// The body of a service answer as the envelope reader takes it: an empty or null body reads as the
// empty object, so the envelope takes its defaults (code -1); a body that is not JSON throws
// JsonReadError.
inline QJsonValue envelopeBody(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue v = response.json();
    if (v.isUndefined())
        throw JsonReadError(QStringLiteral("envelope: the answer is not JSON"));
    return v.isNull() ? QJsonValue(QJsonObject()) : v;
}

template <typename T>
ApiReply<T> readEnvelope(const HttpResult &result, const std::function<T(const QJsonValue &)> &readData)
{
    if (!result)
        return std::unexpected(result.error());
    return ApiResponse<T>::fromJson(envelopeBody(*result), readData);
}
