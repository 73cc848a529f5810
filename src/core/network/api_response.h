#pragma once

#include "core/network/http_types.h"
#include "core/utils/json_reader.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

// The service's reply envelope. Code 0 is success; "code" absent or null reads as -1, "message"
// absent or null as empty. A code that is not a whole number within 64 bits (0.0 and 1e3 are; 0.5
// is not), or a message that is not text, throws JsonReadError, which the repository reports as an
// UnexpectedFailure. The same rule holds over both JSON trees.
template <typename T> struct ApiResponse {
    qint64 code = -1;
    QString message;
    std::optional<T> data;

    bool isSuccess() const { return code == 0; }

    // `json` is a QJsonValue or an ExactJson; "data", when present and not null, is read by
    // `readData` (taking the same tree), and not looked at without one.
    template <typename Tree, typename Read> static ApiResponse fromJson(const Tree &json, const Read &readData)
    {
        const JsonFields f(json, "envelope");
        ApiResponse r;
        r.code = f.wholeValue("code").value_or(-1);
        r.message = f.text("message").value_or(QString());
        if constexpr (!std::is_same_v<Read, std::nullptr_t>) {
            if constexpr (std::is_pointer_v<Read> || std::is_same_v<Read, std::function<T(const QJsonValue &)>>) {
                if (!readData)
                    return r;
            }
            r.data = f.template member<T>("data", readData);
        }
        return r;
    }

    // An answer body read as ExactJson (the money records' tree): an empty or blank body, or null,
    // is the empty object. Malformed JSON throws JsonReadError.
    static ApiResponse fromBody(const QByteArray &body, T (*readData)(const ExactJson &) = nullptr)
    {
        ExactJson json = body.trimmed().isEmpty()
                             ? ExactJson::object()
                             : ExactJson::parse(std::string_view(body.constData(), size_t(body.size())));
        if (json.is_null())
            json = ExactJson::object();
        return fromJson(json, readData);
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

// The same for an answer read as ExactJson (ApiResponse::fromBody); without a reader "data" is not
// looked at.
template <typename T>
ApiReply<T> readExactEnvelope(const HttpResult &result, T (*readData)(const ExactJson &) = nullptr)
{
    if (!result)
        return std::unexpected(result.error());
    return ApiResponse<T>::fromBody(result->body, readData);
}
