#pragma once

#include "core/network/api_response.h"
#include "core/network/http_types.h"
#include "core/network/models/wallet_json.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>

// The call helpers of the APIs whose records keep exact numbers (wallet, staking): a request's answer
// read as ExactJson into the envelope, and a record written as a request body.

// Awaits `call` and reads its envelope; "data" by `read`, or not at all without one.
template <typename T>
QCoro::Task<ApiReply<T>> exactReply(QCoro::Task<HttpResult> call, T (*read)(const ExactJson &) = nullptr)
{
    const HttpResult result = co_await std::move(call);
    co_return readExactEnvelope<T>(result, read);
}

// A record as the JSON object HttpClient sends. Only for bodies without amounts: through Qt's JSON a
// number becomes a double (those bodies are written as raw bytes instead). Text that is not valid
// UTF-8 is replaced rather than failing the request.
inline QJsonObject requestBody(const WJson &record)
{
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(record.dump(-1, ' ', false, WJson::error_handler_t::replace)))
        .object();
}
