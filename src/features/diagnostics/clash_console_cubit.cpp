#include "features/diagnostics/clash_console_cubit.h"

ClashConsoleCubit::ClashConsoleCubit(ClashApiClient &api, DiagnosticsToast toast,
                                     std::function<void(const QString &)> copyText, QObject *parent)
    : QObject(parent), m_api(api), m_toast(std::move(toast)), m_copyText(std::move(copyText))
{
}

ClashConsoleCubit::~ClashConsoleCubit()
{
    *m_alive = false;
}

QStringList ClashConsoleCubit::methods()
{
    return {QStringLiteral("GET"), QStringLiteral("POST"), QStringLiteral("PUT"), QStringLiteral("DELETE"),
            QStringLiteral("PATCH")};
}

QStringList ClashConsoleCubit::quickPaths()
{
    return {QStringLiteral("/version"), QStringLiteral("/connections"), QStringLiteral("/proxies"),
            QStringLiteral("/configs"), QStringLiteral("/rules")};
}

void ClashConsoleCubit::setMethod(const QString &method)
{
    if (m_busy || method == m_method || !methods().contains(method))
        return;
    m_method = method;
    Q_EMIT stateChanged();
}

QString ClashConsoleCubit::statusText() const
{
    if (!m_result)
        return {};
    return m_result->statusCode < 1 ? QStringLiteral("ERR") : QString::number(m_result->statusCode);
}

QString ClashConsoleCubit::statusKind() const
{
    if (!m_result)
        return {};
    if (m_result->error)
        return QStringLiteral("error");
    if (m_result->statusCode >= 200 && m_result->statusCode <= 299)
        return QStringLiteral("ok");
    return QStringLiteral("warn");
}

QString ClashConsoleCubit::requestLine() const
{
    return m_result ? m_result->method + QLatin1Char(' ') + m_result->path : QString();
}

QString ClashConsoleCubit::elapsedText() const
{
    return m_result ? QString::number(m_result->elapsed.count() / 1000) + QStringLiteral("ms") : QString();
}

QString ClashConsoleCubit::errorText() const
{
    return m_result ? m_result->error.value_or(QString()) : QString();
}

QString ClashConsoleCubit::shownBody() const
{
    if (!m_result)
        return {};
    const QString &body = m_result->body;
    if (body.size() <= kMaxShownChars)
        return body;
    return body.left(kMaxShownChars) + QStringLiteral("\n\u2026 %1 more characters not shown (Copy body copies all)")
                                           .arg(body.size() - kMaxShownChars);
}

QCoro::Task<> ClashConsoleCubit::send(QString path, QString body)
{
    if (m_busy)
        co_return;
    m_busy = true;
    m_result.reset();
    Q_EMIT stateChanged();
    path = path.trimmed();
    if (path.isEmpty())
        path = QStringLiteral("/");
    std::optional<QString> jsonBody;
    if (!body.trimmed().isEmpty())
        jsonBody = body;
    const std::shared_ptr<bool> alive = m_alive;
    ClashApiResult r = co_await m_api.request(m_method, path, std::move(jsonBody));
    if (!*alive)
        co_return;
    m_busy = false;
    m_result = std::move(r);
    Q_EMIT stateChanged();
}

void ClashConsoleCubit::copyBody()
{
    if (m_copyText)
        m_copyText(m_result ? m_result->body : QString());
    m_toast(ToastCenter::Kind::Success, QStringLiteral("Response copied"), {}, 0);
}
