/*
 * Calls the premium API and turns each reply, refusal or exception into a value or a typed
 * failure, so callers need no try block of their own. Most calls hand the reply to withData();
 * getPlans() and getGlimoraOrder() sort the cases themselves, the first to fall back on its cached
 * list, the second to tell a missing order from other errors. After a wait the methods use only
 * locals and parameters, not members.
 */
#include "features/premium/premium_repository.h"

#include "core/network/api_reply_rules.h"

using namespace ApiReplies;

namespace {
// Identity conversion for withData(), for replies whose data already has the type the caller
// wants.
template <typename T> T same(const T &v)
{
    return v;
}
} // namespace

QCoro::Task<Result<MembershipStatusResponse>> PremiumRepository::getMembershipStatus()
{
    try {
        const auto reply = co_await m_api->getMembershipStatus();
        co_return withData<MembershipStatusResponse, MembershipStatusResponse>(reply, &same<MembershipStatusResponse>);
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<MembershipPlansResponse>> PremiumRepository::getPlans()
{
    // Copies the shared pointer before the wait, so the cache can still be read and written if the
    // repository is destroyed meanwhile.
    const auto cachedPlans = m_cachedPlans;
    try {
        const auto reply = co_await m_api->getPlans();
        if (reply && reply->code == 0 && reply->data) {
            *cachedPlans = *reply->data;
            co_return *reply->data;
        }
        // Checked before the cache: a reply with code 401 must surface as an auth failure and not
        // be hidden behind an old plan list.
        if (reply && reply->code == 401)
            co_return fail(Failure::auth());
        // Reached by a failed call, another non-zero code, or code 0 without data. With a list
        // cached, code 500 still yields plans; without one it becomes a server failure.
        if (*cachedPlans) {
            // A copy: co_return of the cache itself would move it away.
            MembershipPlansResponse cached = **cachedPlans;
            co_return cached;
        }
        if (!reply)
            co_return fail(failureFromDio(reply.error()));
        co_return fail(Failure::server(reply->message, reply->code));
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<PaymentMethodsResponse>> PremiumRepository::getPaymentMethods()
{
    try {
        const auto reply = co_await m_api->getPaymentMethods();
        co_return withData<PaymentMethodsResponse, PaymentMethodsResponse>(reply, &same<PaymentMethodsResponse>);
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

// The plan id is taken by value, so the coroutine owns it and the caller's string may go away
// during the wait.
QCoro::Task<Result<GlimoraOrder>> PremiumRepository::createCheckout(QString planId)
{
    try {
        const auto reply = co_await m_api->createCheckout(planId, checkoutReturnUrl);
        co_return withData<GlimoraOrder, GlimoraOrder>(reply, &same<GlimoraOrder>);
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<GlimoraOrderResult> PremiumRepository::getGlimoraOrder(QString outTradeNo)
{
    try {
        const auto reply = co_await m_api->getGlimoraOrder(outTradeNo);
        if (!reply) {
            // Only the HTTP status counts here. A delivered reply whose body carries code 404 goes
            // on to the server error below.
            if (reply.error().response && reply.error().response->status == 404)
                co_return GlimoraOrderNotFound{};
            co_return GlimoraOrderError{failureFromDio(reply.error())};
        }
        if (reply->code == 0 && reply->data)
            co_return *reply->data;
        if (reply->code == 401)
            co_return GlimoraOrderError{Failure::auth()};
        co_return GlimoraOrderError{Failure::server(reply->message, reply->code)};
    } catch (const std::exception &e) {
        co_return GlimoraOrderError{ApiReplies::unexpected(e)};
    }
}

QCoro::Task<Result<MembershipOrderListResponse>> PremiumRepository::getOrders(int page)
{
    try {
        const auto reply = co_await m_api->getOrders(page, orderPageSize);
        co_return withData<MembershipOrderListResponse, MembershipOrderListResponse>(
            reply, &same<MembershipOrderListResponse>);
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}
