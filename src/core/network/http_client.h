#pragma once

#include "core/network/http_types.h"

#include <QCoroTask>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QObject>

#include <functional>

#include <memory>
#include <vector>

// One step of the client's interceptor chain. Request steps run in order before the call; on an
// error the error steps run in order, and the first that settles the call (a retried answer or its
// own rejection) ends the chain, so later steps never see that error.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;
    virtual QCoro::Task<void> onRequest(HttpRequest &request);
    virtual void onResponse(const HttpRequest &request, const HttpResponse &response);
    virtual QCoro::Task<std::optional<HttpResult>> onError(const HttpError &error);
};

// The HTTP client of the service API (and of other JSON peers). JSON in, JSON out; statuses
// 200..299 succeed, anything else is an error that runs through the error steps.
class HttpClient final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpClient)
public:
    explicit HttpClient(QUrl baseUrl, QObject *parent = nullptr);
    // Requests still in flight end with a "reply lost" network failure: every waiter resumes.
    ~HttpClient() override;

    const QUrl &baseUrl() const { return m_baseUrl; }
    void setDefaultTimeout(std::chrono::milliseconds t) { m_defaultTimeout = t; }
    std::chrono::milliseconds defaultTimeout() const { return m_defaultTimeout; }
    void setConnectTimeout(std::optional<std::chrono::milliseconds> t) { m_connectTimeout = t; }
    std::optional<std::chrono::milliseconds> connectTimeout() const { return m_connectTimeout; }
    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);

    QCoro::Task<HttpResult> send(HttpRequest request);

    QCoro::Task<HttpResult> get(const QString &path, const QUrlQuery &query = {});
    QCoro::Task<HttpResult> post(const QString &path, const QJsonValue &body = QJsonValue());
    // A request with this client's timeouts, for callers that add headers before send().
    HttpRequest request(const QByteArray &method, const QString &path, const QJsonValue &body = QJsonValue()) const
    {
        return make(method, path, body);
    }
    QCoro::Task<HttpResult> put(const QString &path, const QJsonValue &body = QJsonValue());
    QCoro::Task<HttpResult> patch(const QString &path, const QJsonValue &body = QJsonValue());
    QCoro::Task<HttpResult> del(const QString &path, const QJsonValue &body = QJsonValue());

    // The transport alone: no interceptors. Used for retries after a token renewal. The request's
    // own base URL wins over the client's when it has one.
    QCoro::Task<HttpResult> sendBare(HttpRequest request);

    // Streams the answer's body into `sink` as it arrives, so nothing large is held in memory;
    // `progress` gets (received, total), total -1 when the peer sent no length. No interceptors run
    // and no JSON headers are sent. Resolves with the number of bytes written.
    QCoro::Task<std::expected<qint64, HttpError>> download(HttpRequest request, QIODevice *sink,
                                                           std::function<void(qint64, qint64)> progress);

private:
    HttpRequest make(const QByteArray &method, const QString &path, const QJsonValue &body) const;

    QUrl m_baseUrl;
    bool m_closing = false; // set while the client is being destroyed: new requests are refused
    std::chrono::milliseconds m_defaultTimeout{30000};
    std::optional<std::chrono::milliseconds> m_connectTimeout;
    QNetworkAccessManager m_nam;
    std::vector<std::shared_ptr<HttpInterceptor>> m_interceptors;
};
