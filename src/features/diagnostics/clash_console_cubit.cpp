/*
 * Sends one request at a time to the core's API and turns the stored answer into the texts the
 * console shows. send marks the state busy, drops the old result, awaits the client and stores the
 * new result. The display getters work from that result and come back empty, or None for the
 * badge, while there is none. The alive flag, cleared by the destructor, keeps send from touching
 * a destroyed object.
 */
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

void ClashConsoleCubit::emitState(ClashConsoleState next)
{
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

void ClashConsoleCubit::setMethod(const QString &method)
{
    // Ignored while a request runs, so the method on show stays the one being sent. The name must
    // match the list exactly: "get" is refused.
    if (busy() || method == state().method || !methods().contains(method))
        return;
    ClashConsoleState next = state();
    next.method = method;
    emitState(std::move(next));
}

bool ClashConsoleCubit::methodTakesBody() const
{
    return state().method != QLatin1String("GET") && state().method != QLatin1String("DELETE");
}

QString ClashConsoleCubit::statusText() const
{
    const auto &result = state().result;
    if (!result)
        return {};
    // A code below 1 is no HTTP status, so ERR stands in for it; 404 is shown as 404.
    return result->statusCode < 1 ? QStringLiteral("ERR") : QString::number(result->statusCode);
}

ConsoleStatus::Value ClashConsoleCubit::statusKind() const
{
    const auto &result = state().result;
    if (!result)
        return ConsoleStatus::None;
    // Tested before the code, so a result with an error is Error even at status 200. Without an
    // error, 404 gives Warn.
    if (result->error)
        return ConsoleStatus::Error;
    if (result->statusCode >= 200 && result->statusCode <= 299)
        return ConsoleStatus::Ok;
    return ConsoleStatus::Warn;
}

QString ClashConsoleCubit::requestLine() const
{
    const auto &result = state().result;
    return result ? result->method + QLatin1Char(' ') + result->path : QString();
}

QString ClashConsoleCubit::elapsedText() const
{
    const auto &result = state().result;
    // Dividing by 1000 for ms takes elapsed to be in microseconds: a count of 25000 shows as 25ms.
    return result ? QString::number(result->elapsed.count() / 1000) + QStringLiteral("ms") : QString();
}

QString ClashConsoleCubit::errorText() const
{
    const auto &result = state().result;
    return result ? result->error.value_or(QString()) : QString();
}

QString ClashConsoleCubit::shownBody() const
{
    const auto &result = state().result;
    if (!result)
        return {};
    const QString &body = result->body;
    if (body.size() <= kMaxShownChars)
        return body;
    // With 70000 characters the first 65536 are shown and the note counts the other 4464.
    return body.left(kMaxShownChars) + QStringLiteral("\n\u2026 %1 more characters not shown (Copy body copies all)")
                                           .arg(body.size() - kMaxShownChars);
}

QCoro::Task<> ClashConsoleCubit::send(QString path, QString body)
{
    if (busy())
        co_return;
    ClashConsoleState sending = state();
    // Set before the await, so a second call made while the first one waits returns at once.
    sending.busy = true;
    sending.result.reset();
    emitState(std::move(sending));
    path = path.trimmed();
    if (path.isEmpty())
        path = QStringLiteral("/");
    std::optional<QString> jsonBody;
    // A blank body is left out of the request; other text is passed on as typed, untrimmed and
    // without a JSON check.
    if (!body.trimmed().isEmpty())
        jsonBody = body;
    const std::shared_ptr<bool> alive = m_alive;
    ClashApiResult r = co_await m_api.request(state().method, path, std::move(jsonBody));
    if (!*alive)
        co_return;
    ClashConsoleState answered = state();
    answered.busy = false;
    answered.result = std::move(r);
    emitState(std::move(answered));
}

void ClashConsoleCubit::copyBody()
{
    // Hands over the whole body, not the shortened text from shownBody.
    if (m_copyText)
        m_copyText(result() ? result()->body : QString());
    m_toast(ToastCenter::Kind::Success, QStringLiteral("Response copied"), {}, 0);
}
