#pragma once

#include "core/error/failure_helpers.h"
#include "core/network/api_response.h"
#include "core/network/http_types.h"
#include "core/utils/json_reader.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <expected>
#include <functional>
#include <set>

// The rules by which repositories turn an API answer into a value or a Failure: envelope code 0 is
// success, 401 a lost session, any other code a ServerFailure with code and message; a transport
// error goes through failureFromDio with its default; anything else is an UnexpectedFailure.
// (The sign-in family and account deletion read some codes differently and keep their own rules.)
namespace ApiReplies {

template <typename T> using Reply = ApiReply<T>;

// A call whose data is required: code 0 without data is a ServerFailure too.
template <typename T, typename V, typename F> Result<V> withData(const Reply<T> &reply, F &&take)
{
    if (!reply)
        return fail(failureFromDio(reply.error()));
    if (reply->code == 0 && reply->data)
        return take(*reply->data);
    if (reply->code == 401)
        return fail(Failure::auth());
    return fail(Failure::server(reply->message, reply->code));
}

// A call without data. `alsoSuccess` lists envelope codes that count as done (e.g. "already gone").
template <typename T> Result<Unit> withoutData(const Reply<T> &reply, const std::set<qint64> &alsoSuccess = {})
{
    if (!reply)
        return fail(failureFromDio(reply.error()));
    if (reply->code == 0 || alsoSuccess.count(reply->code))
        return Unit{};
    if (reply->code == 401)
        return fail(Failure::auth());
    return fail(Failure::server(reply->message, reply->code));
}

inline Failure unexpected(const std::exception &e)
{
    if (auto *json = dynamic_cast<const JsonReadError *>(&e))
        return Failure::unexpected(json->text());
    return Failure::unexpected(QString::fromUtf8(e.what()));
}

// Awaits an API call whose data is required and applies withData; an answer that cannot be read
// becomes an UnexpectedFailure, so nothing escapes as an error.
template <typename T> QCoro::Task<Result<T>> record(QCoro::Task<Reply<T>> call)
{
    try {
        const Reply<T> reply = co_await std::move(call);
        co_return withData<T, T>(reply, [](const T &v) -> Result<T> { return v; });
    } catch (const std::exception &e) {
        co_return fail(unexpected(e));
    }
}

// The same for a call without data (withoutData).
inline QCoro::Task<Result<Unit>> done(QCoro::Task<Reply<NoData>> call)
{
    try {
        const Reply<NoData> reply = co_await std::move(call);
        co_return withoutData(reply);
    } catch (const std::exception &e) {
        co_return fail(unexpected(e));
    }
}

} // namespace ApiReplies
