/*
 * Formats each request, answer and error as text and hands it to a logging category and, if one is
 * set, to a sink. The interceptor hooks first check that someone will receive the text, then build
 * it with the static line functions, which mask the URL and body before clipping. The hooks only
 * observe: they leave the request as it is and settle no error.
 */
#include "core/network/exchange_logger.h"

#include "base/logging.h"
#include "base/secret_mask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The limit counts the body alone, and the note comes on top: a text of 4100 characters gives its
// first 4000 and "100 more characters".
QString clip(QString text)
{
    if (text.size() <= ExchangeLogger::kMaxBodyChars)
        return text;
    const qsizetype rest = text.size() - ExchangeLogger::kMaxBodyChars;
    text.truncate(ExchangeLogger::kMaxBodyChars);
    return text + QStringLiteral("… (%1 more characters)").arg(rest);
}

QString requestBody(const HttpRequest &request)
{
    // The JSON body takes precedence over rawBody, as it does in HttpClient::sendBare, so the log
    // shows the one that is sent.
    if (request.body) {
        const QJsonValue masked = SecretMask::maskJson(*request.body);
        if (masked.isObject())
            return QString::fromUtf8(QJsonDocument(masked.toObject()).toJson(QJsonDocument::Compact));
        if (masked.isArray())
            return QString::fromUtf8(QJsonDocument(masked.toArray()).toJson(QJsonDocument::Compact));
        // A bare string or number body cannot be judged by name.
        return QStringLiteral("<scalar body>");
    }
    return SecretMask::maskBody(request.rawBody);
}

QString url(const HttpRequest &request)
{
    return SecretMask::maskUrl(request.resolvedUrl(request.baseUrl));
}

QString kindName(HttpError::Kind kind)
{
    switch (kind) {
    case HttpError::Kind::Connection:
        return QStringLiteral("connection");
    case HttpError::Kind::Timeout:
        return QStringLiteral("timeout");
    case HttpError::Kind::Cancel:
        return QStringLiteral("cancel");
    case HttpError::Kind::BadResponse:
        return QStringLiteral("bad response");
    // Listed by name instead of under a default label, so a compiler that checks switches can
    // report a newly added kind.
    case HttpError::Kind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

} // namespace

// The hooks call m_category without a null test, so a null argument is replaced by the network
// category here.
ExchangeLogger::ExchangeLogger(CategoryFn category) : m_category(category ? category : &lcNet)
{
}

QString ExchangeLogger::requestLine(const HttpRequest &request)
{
    // Both texts go into one arg call. With chained calls, a "%20" in an encoded URL would be
    // taken for another placeholder.
    QString line = QStringLiteral("--> %1 %2").arg(QString::fromLatin1(request.method), url(request));
    const QString body = requestBody(request);
    if (!body.isEmpty())
        line += QLatin1Char(' ') + clip(body);
    return line;
}

QString ExchangeLogger::responseLine(const HttpRequest &request, const HttpResponse &response)
{
    QString line = QStringLiteral("<-- %1 %2 %3 %4")
                       .arg(QString::number(response.status), response.statusMessage,
                            QString::fromLatin1(request.method), url(request));
    const QString body = SecretMask::maskBody(response.body);
    if (!body.isEmpty())
        line += QLatin1Char(' ') + clip(body);
    return line;
}

QString ExchangeLogger::errorLine(const HttpError &error)
{
    QString line =
        QStringLiteral("<-- ERROR (%1) %2 %3: %4")
            .arg(kindName(error.kind), QString::fromLatin1(error.request.method), url(error.request), error.message);
    // An HTTP error status brings its answer along; a failure without an answer ends the line at
    // the message.
    if (error.response) {
        line += QStringLiteral(" [%1]").arg(error.response->status);
        const QString body = SecretMask::maskBody(error.response->body);
        if (!body.isEmpty())
            line += QLatin1Char(' ') + clip(body);
    }
    return line;
}

void ExchangeLogger::write(const QString &line) const
{
    qCDebug(m_category).noquote() << line;
    // The sink gets the line even when the category's debug output is off, because the hooks let a
    // set sink through.
    if (m_sink)
        m_sink(line);
}

QCoro::Task<void> ExchangeLogger::onRequest(HttpRequest &request)
{
    if (m_sink || m_category().isDebugEnabled())
        write(requestLine(request));
    co_return;
}

void ExchangeLogger::onResponse(const HttpRequest &request, const HttpResponse &response)
{
    if (m_sink || m_category().isDebugEnabled())
        write(responseLine(request, response));
}

QCoro::Task<std::optional<HttpResult>> ExchangeLogger::onError(const HttpError &error)
{
    if (m_sink || m_category().isDebugEnabled())
        write(errorLine(error));
    // An empty result leaves the error unsettled, so it passes to the next interceptor or to the
    // caller.
    co_return std::nullopt;
}
