/*
 * Sends the /trailmark calls and reads their answers with readEnvelope over Qt's JSON tree, not
 * over ExactJson. The three reads await the client and decode on the spot; check-in, claim and
 * redeem differ just in path and body and share action(). After a wait the code uses the received
 * result alone, and a decoding error leaves through the returned task to whoever awaits it.
 */
#include "core/network/api/trailmark_api.h"

#include <QJsonObject>
#include <QUrl>

QCoro::Task<TrailmarkApi::Reply<TrailmarkConfig>> TrailmarkApi::getConfig()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/trailmark/config"));
    co_return readEnvelope<TrailmarkConfig>(r, &TrailmarkConfig::fromJson);
}

QCoro::Task<TrailmarkApi::Reply<TrailmarkMe>> TrailmarkApi::getMe()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/trailmark/me"));
    co_return readEnvelope<TrailmarkMe>(r, &TrailmarkMe::fromJson);
}

QCoro::Task<TrailmarkApi::Reply<QList<TrailmarkLedgerEntry>>> TrailmarkApi::getLedger()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("page_size"), QString::number(ledgerPageSize));
    const HttpResult r = co_await m_client->get(QStringLiteral("/trailmark/ledger"), query);
    co_return readEnvelope<QList<TrailmarkLedgerEntry>>(r, &trailmarkLedgerFromJson);
}

QCoro::Task<TrailmarkApi::Reply<TrailmarkActionResult>> TrailmarkApi::checkIn()
{
    return action(QStringLiteral("/trailmark/checkin"), QJsonValue());
}

// The id is encoded so that a slash in it stays inside the segment: "a/b" gives
// "/trailmark/tasks/a%2Fb/claim".
QString TrailmarkApi::claimPath(const QString &taskId)
{
    return QStringLiteral("/trailmark/tasks/") + QString::fromLatin1(QUrl::toPercentEncoding(taskId)) +
           QStringLiteral("/claim");
}

QCoro::Task<TrailmarkApi::Reply<TrailmarkActionResult>> TrailmarkApi::claimTask(QString taskId)
{
    return action(claimPath(taskId), QJsonValue());
}

QCoro::Task<TrailmarkApi::Reply<TrailmarkActionResult>> TrailmarkApi::redeem(QString productId)
{
    // Always a JSON text, also for ids the service sent as numbers.
    return action(QStringLiteral("/trailmark/redeem"), QJsonObject{{QStringLiteral("product_id"), productId}});
}

// Path and body are taken by value because the callers return this task without awaiting it:
// references to their temporaries would dangle once the coroutine suspends.
QCoro::Task<TrailmarkApi::Reply<TrailmarkActionResult>> TrailmarkApi::action(QString path, QJsonValue body)
{
    const HttpResult r = co_await m_client->post(path, body);
    co_return readEnvelope<TrailmarkActionResult>(r, &TrailmarkActionResult::fromJson);
}
