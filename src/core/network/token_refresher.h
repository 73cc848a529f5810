#pragma once

#include "core/network/http_client.h"

#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <memory>

class TokenStorage;

struct TokenRefresherTimings {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds receiveTimeout{10000};
};

// Renews the tokens with the stored refresh token, on a bare client of its own: no bearer header,
// no device headers, no logging of the exchange.
class TokenRefresher final {
public:
    // Why a renewal did not store new tokens. A refusal means the service (or the absence of a
    // refresh token) ended the session; a transport failure says nothing about the session.
    enum class Outcome { Renewed, Refused, TransportFailed };

    struct Result {
        Outcome outcome = Outcome::Refused;
        HttpError error; // for TransportFailed: what went wrong, without a response
    };

    TokenRefresher(std::shared_ptr<TokenStorage> storage, QUrl baseUrl, TokenRefresherTimings timings = {});

    // True when new tokens were stored.
    QCoro::Task<bool> refresh();
    QCoro::Task<Result> renew();

    static inline const QString kPath = QStringLiteral("/auth/refresh");
    static inline const QString kSessionEndedMessage = QStringLiteral("Session ended");

private:
    std::shared_ptr<TokenStorage> m_storage;
    std::unique_ptr<HttpClient> m_client;
};
