/*
 * Turns the answers of the node API into results. Each method starts an API call and hands it to
 * one shared coroutine, which waits for it, picks the payload and folds exceptions into a Failure.
 */
#include "features/node/node_repository.h"

#include "base/logging.h"
#include "core/error/failure_helpers.h"
#include "core/network/api_reply_rules.h"

namespace {
// Taken by value, call and pick live in the coroutine frame, so they outlast the caller, which
// returns the task at once.
template <typename T, typename Out, typename Pick>
QCoro::Task<Result<Out>> guarded(QCoro::Task<NodeApi::Answer<T>> call, Pick pick)
{
    try {
        const NodeApi::Answer<T> answer = co_await std::move(call);
        co_return ApiReplies::withData<T, Out>(answer, pick);
    } catch (const JsonReadError &e) {
        qCWarning(lcVpn) << "node answer has an unexpected shape:" << e.text();
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        // Not logged here: the text reaches the caller only through the Failure.
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}
} // namespace

QCoro::Task<Result<QList<VpnNode>>> NodeRepository::fetchNodes()
{
    return guarded<NodesListResponse, QList<VpnNode>>(m_api.fetchNodes(),
                                                      [](const NodesListResponse &r) { return r.nodes; });
}

QCoro::Task<Result<FreeQuotaResponse>> NodeRepository::getFreeQuota()
{
    return guarded<FreeQuotaResponse, FreeQuotaResponse>(m_api.getFreeQuota(),
                                                         [](const FreeQuotaResponse &r) { return r; });
}
