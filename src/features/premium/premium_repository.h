#pragma once

#include "core/network/api/premium_api.h"
#include "core/network/models/premium_dto.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>
#include <optional>

// Turns the premium answers into values or Failures. Keeps the last good plan list to answer with
// when the service or the network fails (never after a lost session or an unreadable answer).
class PremiumRepository final {
public:
    static constexpr int orderPageSize = 20;
    static inline const QString checkoutReturnUrl = QStringLiteral("orva://checkout");

    explicit PremiumRepository(std::shared_ptr<PremiumApi> api) : m_api(std::move(api)) {}

    QCoro::Task<Result<MembershipStatusResponse>> getMembershipStatus();
    QCoro::Task<Result<MembershipPlansResponse>> getPlans();
    QCoro::Task<Result<PaymentMethodsResponse>> getPaymentMethods();
    QCoro::Task<Result<GlimoraOrder>> createCheckout(QString planId);
    // Never fails: only an HTTP 404 means the order is gone; everything else is a passing error.
    QCoro::Task<GlimoraOrderResult> getGlimoraOrder(QString outTradeNo);
    QCoro::Task<Result<MembershipOrderListResponse>> getOrders(int page);

private:
    std::shared_ptr<PremiumApi> m_api;
    // Shared with the calls in flight, which may end after this repository has gone.
    std::shared_ptr<std::optional<MembershipPlansResponse>> m_cachedPlans =
        std::make_shared<std::optional<MembershipPlansResponse>>();
};
