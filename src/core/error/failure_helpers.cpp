/*
 * Turns the HTTP client's errors into Failure values, and Failure values into the sentence a user
 * reads. A missing response is a network failure, a 401 may be a lost session, and the rest become
 * server failures whose code later picks the text.
 */
#include "core/error/failure_helpers.h"

#include "core/error/api_error_codes.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cmath>
#include <limits>

Failure failureFromDio(const HttpError &error, bool unauthorizedIsAuthFailure)
{
    // Only the presence of an answer matters: a timeout and a cancelled call are alike here.
    if (!error.response)
        return Failure::network();
    const HttpResponse &response = *error.response;
    if (response.status == 401 && unauthorizedIsAuthFailure)
        return Failure::auth();

    std::optional<int> code;
    std::optional<QString> message;
    const QJsonValue body = response.json();
    if (body.isObject()) {
        const QJsonObject o = body.toObject();
        const QJsonValue c = o.value(QStringLiteral("code"));
        // Qt reports whole numbers as doubles too, so this admits any JSON number; a code sent as
        // a string is ignored.
        if (c.isDouble()) {
            const double d = c.toDouble();
            // A fraction or a code outside the int range is no code of ours; fall back to the
            // status below.
            if (std::isfinite(d) && d == std::trunc(d) && d >= double(std::numeric_limits<int>::min()) &&
                d <= double(std::numeric_limits<int>::max()))
                code = int(d);
        }
        const QJsonValue m = o.value(QStringLiteral("message"));
        if (m.isString())
            message = m.toString();
    }
    // The status stands in so that a server failure built here has a code to look up.
    if (!code)
        code = response.status;
    return Failure::server(std::move(message), code);
}

QString describeFailure(const Failure &failure)
{
    switch (failure.kind) {
    case Failure::Kind::Server:
        if (auto text = ApiErrorCodes::getUserMessage(failure.code))
            return *text;
        return QCoreApplication::translate("Failure", "Something went wrong");
    case Failure::Kind::Auth:
        return QCoreApplication::translate("Failure", "Session expired");
    case Failure::Kind::Network:
        return QCoreApplication::translate("Failure", "Network error");
    // The message of an unexpected failure is left out: the user gets the generic sentence below.
    case Failure::Kind::Unexpected:
        break;
    }
    return QCoreApplication::translate("Failure", "Something went wrong");
}
