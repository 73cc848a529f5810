#pragma once

#include "core/network/http_client.h"

#include <QLoggingCategory>
#include <QString>

#include <functional>

// Records the client's HTTP traffic at debug level: each request with its method, URL and body,
// each answer with its status and body, and each error that reaches it. Headers are never written,
// and secret values in URLs and bodies are masked (SecretMask).
class ExchangeLogger final : public HttpInterceptor {
public:
    using CategoryFn = const QLoggingCategory &(*)();
    // Receives every line too, for an in-app log viewer.
    using Sink = std::function<void(const QString &line)>;

    explicit ExchangeLogger(CategoryFn category = nullptr);

    void setSink(Sink sink) { m_sink = std::move(sink); }

    QCoro::Task<void> onRequest(HttpRequest &request) override;
    void onResponse(const HttpRequest &request, const HttpResponse &response) override;
    QCoro::Task<std::optional<HttpResult>> onError(const HttpError &error) override;

    // Longest body text written; a longer one is cut with a note of how much was left out.
    static constexpr int kMaxBodyChars = 4000;

    [[nodiscard]] static QString requestLine(const HttpRequest &request);
    [[nodiscard]] static QString responseLine(const HttpRequest &request, const HttpResponse &response);
    [[nodiscard]] static QString errorLine(const HttpError &error);

private:
    void write(const QString &line) const;

    CategoryFn m_category;
    Sink m_sink;
};
