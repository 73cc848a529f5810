#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>

#include <chrono>
#include <expected>
#include <memory>
#include <optional>

// Lets the owner of a call abort it; an aborted call fails with HttpError::Kind::Cancel.
class CancelToken final : public QObject {
    Q_OBJECT
public:
    void cancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        Q_EMIT cancelled();
    }
    bool isCancelled() const { return m_cancelled; }
Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};

struct HttpRequest {
    QByteArray method = "GET";
    QString path; // relative to the client's base URL, or an absolute http(s) URL
    QUrlQuery query;
    std::optional<QJsonValue> body; // sent as JSON
    QByteArray rawBody;             // sent as is when there is no JSON body (form posts)
    QMap<QByteArray, QByteArray> headers;
    // Qt has one transfer timeout: no progress for this long aborts the call (the receive timeout).
    std::chrono::milliseconds timeout{30000};
    // Time allowed until the request has been handed to the peer; none means only `timeout` applies.
    std::optional<std::chrono::milliseconds> connectTimeout;
    // Set by the client that sends the request, so a retry on a bare client reaches the same place.
    QUrl baseUrl;
    std::shared_ptr<CancelToken> cancel;
    QVariantMap extra; // flags that interceptors leave for each other

    // The URL this request goes to: path and query set on the base, never spliced as text.
    QUrl resolvedUrl(const QUrl &base) const;
};

struct HttpResponse {
    int status = 0;
    QString statusMessage;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    // The body as JSON; undefined when it is empty or not JSON.
    QJsonValue json() const;
};

struct HttpError {
    enum class Kind { Connection, Timeout, Cancel, BadResponse, Unknown };
    Kind kind = Kind::Unknown;
    QString message;
    HttpRequest request;
    std::optional<HttpResponse> response; // set for BadResponse (status outside 200..299)
};

using HttpResult = std::expected<HttpResponse, HttpError>;

Q_DECLARE_METATYPE(HttpError)
