/*
 * Sends each programme request through the API client and turns its reply into a Result. The
 * public methods are one-line forwards, and guard holds the common path: await the reply, apply
 * the shared answer rules, turn an exception into a Failure. The only state is the shared API
 * client, so no call depends on an earlier one.
 */
#include "features/trailmark/trailmark_repository.h"

#include "core/network/api_reply_rules.h"

namespace {

// Awaits the call and applies the shared answer rules; a reading error of a record becomes an
// UnexpectedFailure with its text.
template <typename T> QCoro::Task<Result<T>> guard(QCoro::Task<ApiReply<T>> call)
{
    try {
        const ApiReply<T> reply = co_await std::move(call);
        // The record passes through unchanged, hence the identity mapping.
        co_return ApiReplies::withData<T, T>(reply, [](const T &value) { return value; });
    } catch (const std::exception &e) {
        // Callers can therefore branch on the Result alone, with no try block around the co_await.
        co_return fail(ApiReplies::unexpected(e));
    }
}

} // namespace

QCoro::Task<Result<TrailmarkConfig>> TrailmarkRepository::getConfig()
{
    return guard<TrailmarkConfig>(m_api->getConfig());
}

QCoro::Task<Result<TrailmarkMe>> TrailmarkRepository::getMe()
{
    return guard<TrailmarkMe>(m_api->getMe());
}

QCoro::Task<Result<QList<TrailmarkLedgerEntry>>> TrailmarkRepository::getLedger()
{
    return guard<QList<TrailmarkLedgerEntry>>(m_api->getLedger());
}

QCoro::Task<Result<TrailmarkActionResult>> TrailmarkRepository::checkIn()
{
    return guard<TrailmarkActionResult>(m_api->checkIn());
}

QCoro::Task<Result<TrailmarkActionResult>> TrailmarkRepository::claimTask(QString taskId)
{
    return guard<TrailmarkActionResult>(m_api->claimTask(std::move(taskId)));
}

QCoro::Task<Result<TrailmarkActionResult>> TrailmarkRepository::redeem(QString productId)
{
    return guard<TrailmarkActionResult>(m_api->redeem(std::move(productId)));
}
