#pragma once

#include "json_reader.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// The service's reply envelope. Code 0 is success; "code" absent or null reads as -1, "message"
// absent or null as empty. A code that is not a number, or a message that is not text, throws
// JsonReadError, which the repository reports as an UnexpectedFailure.
template<typename T>
struct ApiResponse {
    int code = -1;
    QString message;
    std::optional<T> data;

    bool isSuccess() const { return code == 0; }

    static ApiResponse fromJson(const QJsonValue &json, const std::function<T(const QJsonValue &)> &readData)
    {
        const JsonFields f(json, "envelope");
        ApiResponse r;
        r.code = int(f.optInt(QStringLiteral("code")).value_or(-1));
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
