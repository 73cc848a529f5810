/*
 * Sends HTTP requests through Qt's network access manager and returns each outcome as a value,
 * either the answer or an HttpError. The verb helpers build a request and pass it to send, which
 * runs the interceptors around sendBare; sendBare makes a single exchange, and download streams a
 * body to a device, both without interceptors. Both wait on ReplyEnd, which wakes when the reply
 * finishes or is destroyed. A wait can outlast the reply or the client, so a guard is checked
 * before either is used again.
 */
#include "core/network/http_client.h"

#include "base/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <coroutine>

// An absolute http or https address in path stands on its own and the base is ignored. Otherwise
// path is appended to the base path with exactly one slash between them: "/api/" and "users/a%2Fb"
// give "/api/users/a%2Fb".
QUrl HttpRequest::resolvedUrl(const QUrl &base) const
{
    QUrl url;
    const QUrl asGiven(path);
    if (asGiven.isValid() &&
        (asGiven.scheme() == QLatin1String("http") || asGiven.scheme() == QLatin1String("https"))) {
        url = asGiven;
    } else {
        url = base;
        // Encoded form throughout: a caller's percent-encoded segment (a name holding "/" or "?")
        // must reach the server as it was written, not encoded a second time.
        QString basePath = base.path(QUrl::FullyEncoded);
        if (basePath.endsWith(QLatin1Char('/')))
            basePath.chop(1);
        QString rel = path;
        if (!rel.isEmpty() && !rel.startsWith(QLatin1Char('/')))
            rel.prepend(QLatin1Char('/'));
        url.setPath(basePath + rel, QUrl::TolerantMode);
    }
    // A non-empty query replaces one that came with the address; an empty one leaves that in
    // place.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

// Undefined stands for an empty body and for one that does not parse. A literal null in the body
// comes back as Null, so the two can be told apart.
QJsonValue HttpResponse::json() const
{
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    // Objects and arrays parse as they are; only a bare value needs the wrapping below, so a large
    // answer is not copied first.
    if (trimmed.front() == '{' || trimmed.front() == '[') {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(trimmed, &err);
        if (err.error != QJsonParseError::NoError)
            return QJsonValue(QJsonValue::Undefined);
        return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    }
    QJsonParseError err{};
    // A bare value is parsed as the only element of an array: 42 becomes [42]. The size test
    // rejects a body such as 1,2, which would otherwise parse as two elements.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]", &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().first();
}

namespace {

// Waits for the end of a reply: its finished signal, delivered on a later turn of the event loop,
// or its destruction before that (its client or network manager deleted, or the reply itself). A
// destroyed reply wakes its waiter at once, since nothing would be left to deliver a later wake-up
// and the request would stay suspended for good.
class ReplyEnd {
public:
    explicit ReplyEnd(QNetworkReply *reply) : m_reply(reply) {}

    // A finished reply will not signal again, so waiting for it would never end.
    bool await_ready() const noexcept { return !m_reply || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        // Both connections can fire for one reply, first finished and later destroyed, but a
        // coroutine may be resumed only once per suspension. The flag is shared because each
        // connection holds its own copy of the lambda.
        auto woken = std::make_shared<bool>(false);
        auto wake = [waiter, woken] {
            if (std::exchange(*woken, true))
                return;
            waiter.resume();
        };
        // Queued, so the waiter does not run inside the code that emitted the signal, such as
        // abort(). If the reply is deleted before the queued call arrives, that call is dropped
        // and the connection below does the waking.
        QObject::connect(m_reply, &QNetworkReply::finished, m_reply, wake, Qt::QueuedConnection);
        QObject::connect(m_reply, &QObject::destroyed, m_reply, wake, Qt::DirectConnection);
    }
    void await_resume() const noexcept {}

private:
    QPointer<QNetworkReply> m_reply;
};

// Also answers calls made while the client is closing, so a caller gets an error value in both
// cases.
HttpError replyLost(const HttpRequest &request)
{
    return HttpError{HttpError::Kind::Unknown, QStringLiteral("reply lost"), request, std::nullopt};
}

} // namespace

QCoro::Task<void> HttpInterceptor::onRequest(HttpRequest &)
{
    co_return;
}

void HttpInterceptor::onResponse(const HttpRequest &, const HttpResponse &)
{
}

QCoro::Task<std::optional<HttpResult>> HttpInterceptor::onError(const HttpError &)
{
    co_return std::nullopt;
}

HttpClient::HttpClient(QUrl baseUrl, QObject *parent) : QObject(parent), m_baseUrl(std::move(baseUrl))
{
    // Redirects are followed, except from https down to http.
    m_nam.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient()
{
    // The replies still in flight go now, while this client is whole: their waiters resume with
    // "reply lost" and may run on (a call to this client is refused), rather than waking inside the
    // network manager's own teardown.
    m_closing = true;
    // Guarded pointers, because deleting one reply resumes its waiter at once, and that code may
    // delete another reply in this list. Such an entry is null by then, and deleting null does
    // nothing.
    QList<QPointer<QNetworkReply>> pending;
    for (QNetworkReply *reply : m_nam.findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
        pending.append(reply);
    for (const QPointer<QNetworkReply> &reply : pending)
        delete reply.data();
}

// The pointer must not be null: send calls each entry without a test.
void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

HttpRequest HttpClient::make(const QByteArray &method, const QString &path, const QJsonValue &body) const
{
    HttpRequest r;
    r.method = method;
    r.path = path;
    r.timeout = m_defaultTimeout;
    r.connectTimeout = m_connectTimeout;
    // Null and undefined both mean no body, while false, 0 and an empty object are kept and sent.
    if (!body.isUndefined() && !body.isNull())
        r.body = body;
    return r;
}

QCoro::Task<HttpResult> HttpClient::get(const QString &path, const QUrlQuery &query)
{
    HttpRequest r = make("GET", path, QJsonValue());
    r.query = query;
    co_return co_await send(std::move(r));
}

QCoro::Task<HttpResult> HttpClient::post(const QString &path, const QJsonValue &body)
{
    co_return co_await send(make("POST", path, body));
}

QCoro::Task<HttpResult> HttpClient::put(const QString &path, const QJsonValue &body)
{
    co_return co_await send(make("PUT", path, body));
}

QCoro::Task<HttpResult> HttpClient::patch(const QString &path, const QJsonValue &body)
{
    co_return co_await send(make("PATCH", path, body));
}

QCoro::Task<HttpResult> HttpClient::del(const QString &path, const QJsonValue &body)
{
    co_return co_await send(make("DELETE", path, body));
}

// Runs the request steps in the order they were added, then one exchange, then the response or
// error steps in that same order. A status outside 200 to 299 counts as an error here, so it goes
// to onError and not to onResponse.
QCoro::Task<HttpResult> HttpClient::send(HttpRequest request)
{
    // Filled in before the steps run, because an interceptor may resolve the full URL from the
    // request alone, as ExchangeLogger does.
    if (request.baseUrl.isEmpty())
        request.baseUrl = m_baseUrl;
    // Copy the chain: an interceptor added while this call runs does not join it half way.
    const auto chain = m_interceptors;
    // Tested before m_closing after each step, since a member cannot be read once the client is
    // gone.
    QPointer<HttpClient> self(this);
    for (const auto &step : chain) {
        co_await step->onRequest(request);
        // A request step may wait (a token read): the client can be gone by then.
        if (!self || m_closing)
            co_return std::unexpected(replyLost(request));
    }

    HttpResult result = co_await sendBare(request);
    if (result) {
        for (const auto &step : chain)
            step->onResponse(request, *result);
        co_return result;
    }
    for (const auto &step : chain) {
        // The first step that settles the error ends the chain. Its result, good or failed, is
        // returned as it is, without any onResponse call.
        if (auto settled = co_await step->onError(result.error()))
            co_return std::move(*settled);
    }
    co_return result;
}

// Makes one exchange without interceptors, so a step that calls it does not start the chain again.
// The request is taken by value and stays valid in the coroutine frame during the wait.
QCoro::Task<HttpResult> HttpClient::sendBare(HttpRequest request)
{
    if (m_closing)
        co_return std::unexpected(replyLost(request));
    const QUrl url = request.resolvedUrl(request.baseUrl.isEmpty() ? m_baseUrl : request.baseUrl);
    // A signal emitted before the connect below would be missed, so a token that is already
    // cancelled is caught here, before anything is sent.
    if (request.cancel && request.cancel->isCancelled())
        co_return std::unexpected(
            HttpError{HttpError::Kind::Cancel, QStringLiteral("cancelled"), request, std::nullopt});

    QNetworkRequest nr(url);
    // The defaults come before the loop, so an entry of the same name in request.headers replaces
    // them.
    nr.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    nr.setRawHeader("Accept", "application/json");
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        nr.setRawHeader(it.key(), it.value());
    // Qt applies this limit to a stretch without any data, not to the whole transfer, so a slow
    // but steady answer may take longer. Zero turns it off.
    nr.setTransferTimeout(int(request.timeout.count()));

    QByteArray payload = request.rawBody;
    if (request.body) {
        if (request.body->isObject()) {
            payload = QJsonDocument(request.body->toObject()).toJson(QJsonDocument::Compact);
        } else if (request.body->isArray()) {
            payload = QJsonDocument(request.body->toArray()).toJson(QJsonDocument::Compact);
        } else {
            // Wraps a bare value in an array and cuts the brackets off again: true becomes [true]
            // and is sent as true, and a string keeps its quotes.
            const QByteArray wrapped = QJsonDocument(QJsonArray{*request.body}).toJson(QJsonDocument::Compact);
            payload = wrapped.mid(1, wrapped.size() - 2);
        }
    }

    // This get call takes no body, so a GET with a payload goes out as a custom request, like the
    // other methods.
    QNetworkReply *reply = payload.isEmpty() && request.method == "GET"
                               ? m_nam.get(nr)
                               : m_nam.sendCustomRequest(nr, request.method, payload);
    QPointer<QNetworkReply> guard(reply);
    QMetaObject::Connection cancelConn;
    if (request.cancel)
        cancelConn = connect(request.cancel.get(), &CancelToken::cancelled, reply, &QNetworkReply::abort);

    // Qt has no connect timeout of its own: abort when the request has not gone out in time.
    auto connectTimedOut = std::make_shared<bool>(false);
    std::unique_ptr<QTimer> connectTimer;
    if (request.connectTimeout) {
        connectTimer = std::make_unique<QTimer>();
        connectTimer->setSingleShot(true);
        QTimer *t = connectTimer.get();
        // abort() leaves the same error code whoever calls it, so the flag records that the
        // connect limit was the cause.
        connect(t, &QTimer::timeout, reply, [reply, connectTimedOut]() {
            *connectTimedOut = true;
            reply->abort();
        });
        // Whichever signal comes first stops the timer; headers of an answer also prove that the
        // connection was made.
        connect(reply, &QNetworkReply::requestSent, t, &QTimer::stop);
        connect(reply, &QNetworkReply::metaDataChanged, t, &QTimer::stop);
        t->start(request.connectTimeout->count());
    }

    co_await ReplyEnd(reply);
    // The timer and the cancel connection are dropped before the guard test, so this happens for a
    // lost reply too.
    connectTimer.reset();
    if (cancelConn)
        disconnect(cancelConn);
    // The wait also ends when the reply is destroyed, so this test must come before the pointer is
    // used again.
    if (!guard)
        co_return std::unexpected(replyLost(request));
    // Deletion waits for the event loop. Nothing below suspends, so the reply can still be read
    // until this coroutine returns.
    reply->deleteLater();

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP answer arrived, so the kind is worked out from the network error.
    // An abort counts as Cancel only if the token is cancelled and the connect timer did not fire:
    // when the limit passes first and the user cancels afterwards, the result is still Timeout.
    if (!statusAttr.isValid()) {
        HttpError::Kind kind = HttpError::Kind::Connection;
        if (reply->error() == QNetworkReply::OperationCanceledError)
            kind = request.cancel && request.cancel->isCancelled() && !*connectTimedOut ? HttpError::Kind::Cancel
                                                                                        : HttpError::Kind::Timeout;
        else if (reply->error() == QNetworkReply::TimeoutError)
            kind = HttpError::Kind::Timeout;
        co_return std::unexpected(HttpError{kind, reply->errorString(), request, std::nullopt});
    }

    HttpResponse response;
    response.status = statusAttr.toInt();
    response.statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Names are stored in lower case, since header names ignore case and servers spell them
    // differently; look them up in lower case.
    for (const auto &pair : reply->rawHeaderPairs())
        response.headers.insert(pair.first.toLower(), pair.second);
    response.body = reply->readAll();

    // The answer goes along with the error, so interceptors and callers can still read its status,
    // headers and body.
    if (response.status < 200 || response.status > 299) {
        co_return std::unexpected(
            HttpError{HttpError::Kind::BadResponse, QStringLiteral("HTTP %1").arg(response.status), request, response});
    }
    co_return response;
}

// Sends a GET whatever request.method says, writes the body to sink as it arrives and returns the
// number of bytes written. The sink stays the caller's and must be open for writing. After a
// failure, it may already hold part of the body.
QCoro::Task<std::expected<qint64, HttpError>> HttpClient::download(HttpRequest request, QIODevice *sink,
                                                                   std::function<void(qint64, qint64)> progress)
{
    if (m_closing)
        co_return std::unexpected(replyLost(request));
    const QUrl url = request.resolvedUrl(request.baseUrl.isEmpty() ? m_baseUrl : request.baseUrl);
    if (request.cancel && request.cancel->isCancelled())
        co_return std::unexpected(
            HttpError{HttpError::Kind::Cancel, QStringLiteral("cancelled"), request, std::nullopt});

    QNetworkRequest nr(url);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        nr.setRawHeader(it.key(), it.value());
    nr.setTransferTimeout(int(request.timeout.count()));
    QNetworkReply *reply = m_nam.get(nr);
    QPointer<QNetworkReply> guard(reply);
    // The device may be deleted during the transfer; the next write then fails with "output
    // closed".
    QPointer<QIODevice> out(sink);
    auto written = std::make_shared<qint64>(0);
    auto writeError = std::make_shared<QString>();
    QMetaObject::Connection cancelConn;
    if (request.cancel)
        cancelConn = connect(request.cancel.get(), &CancelToken::cancelled, reply, &QNetworkReply::abort);
    // Only a successful answer's body goes to the sink: an error page never lands in the file.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, out, written, writeError] {
        // A missing status reads as 0, which is outside the range, so nothing is written then
        // either.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299 || !writeError->isEmpty())
            return;
        const QByteArray chunk = reply->readAll();
        // A short write counts as a failure, as on a full disk. The error text is stored before
        // the abort, and it also keeps later chunks out of the sink.
        if (!out || out->write(chunk) != chunk.size()) {
            *writeError = out ? out->errorString() : QStringLiteral("output closed");
            reply->abort();
            return;
        }
        *written += chunk.size();
    });
    // Qt passes -1 as the total when the size is not known.
    if (progress)
        connect(reply, &QNetworkReply::downloadProgress, reply,
                [progress](qint64 received, qint64 total) { progress(received, total); });

    co_await ReplyEnd(reply);
    if (cancelConn)
        disconnect(cancelConn);
    if (!guard)
        co_return std::unexpected(replyLost(request));
    reply->deleteLater();
    // Comes before the network checks, because the abort after a failed write would otherwise be
    // reported as a timeout.
    if (!writeError->isEmpty())
        co_return std::unexpected(HttpError{HttpError::Kind::Unknown, *writeError, request, std::nullopt});

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status alone is not enough here: a connection that breaks half way leaves a 200 together
    // with an error, and the output is incomplete.
    if (!statusAttr.isValid() || reply->error() != QNetworkReply::NoError) {
        HttpError::Kind kind = HttpError::Kind::Connection;
        if (reply->error() == QNetworkReply::OperationCanceledError)
            kind = request.cancel && request.cancel->isCancelled() ? HttpError::Kind::Cancel : HttpError::Kind::Timeout;
        else if (reply->error() == QNetworkReply::TimeoutError)
            kind = HttpError::Kind::Timeout;
        // Qt also reports an HTTP failure such as 404 as a network error. The status decides, so
        // this becomes BadResponse instead of Connection; only the status is filled in, not the
        // body or headers.
        if (statusAttr.isValid() && (statusAttr.toInt() < 200 || statusAttr.toInt() > 299)) {
            HttpResponse response;
            response.status = statusAttr.toInt();
            co_return std::unexpected(HttpError{HttpError::Kind::BadResponse,
                                                QStringLiteral("HTTP %1").arg(response.status), request, response});
        }
        co_return std::unexpected(HttpError{kind, reply->errorString(), request, std::nullopt});
    }
    const int status = statusAttr.toInt();
    // Catches a status outside the range that Qt does not treat as an error, such as 304.
    if (status < 200 || status > 299) {
        HttpResponse response;
        response.status = status;
        co_return std::unexpected(
            HttpError{HttpError::Kind::BadResponse, QStringLiteral("HTTP %1").arg(status), request, response});
    }
    // Whatever arrived with the end of the answer.
    const QByteArray rest = reply->readAll();
    // Writes what the readyRead handler has not taken and adds it to the same counter, so the
    // returned total covers both.
    if (!rest.isEmpty()) {
        if (!out || out->write(rest) != rest.size())
            co_return std::unexpected(HttpError{HttpError::Kind::Unknown,
                                                out ? out->errorString() : QStringLiteral("output closed"), request,
                                                std::nullopt});
        *written += rest.size();
    }
    co_return *written;
}
