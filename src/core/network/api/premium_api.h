#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/premium_dto.h"

#include <QCoroTask>
#include <QPointer>

// The premium requests of the service API. Each answers with the envelope or the transport error;
// a body of the wrong shape throws JsonReadError.
class PremiumApi {
public:
    virtual ~PremiumApi() = default;
    virtual QCoro::Task<ApiReply<MembershipStatusResponse>> getMembershipStatus() = 0;
    virtual QCoro::Task<ApiReply<MembershipPlansResponse>> getPlans() = 0;
    virtual QCoro::Task<ApiReply<PaymentMethodsResponse>> getPaymentMethods() = 0;
    virtual QCoro::Task<ApiReply<GlimoraOrder>> createCheckout(QString planId, QString returnUrl) = 0;
    virtual QCoro::Task<ApiReply<GlimoraOrder>> getGlimoraOrder(QString outTradeNo) = 0;
    virtual QCoro::Task<ApiReply<MembershipOrderListResponse>> getOrders(int page, int pageSize) = 0;
};

// PremiumApi on the app's one HTTP client.
class HttpPremiumApi final : public PremiumApi {
public:
    explicit HttpPremiumApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<ApiReply<MembershipStatusResponse>> getMembershipStatus() override;
    QCoro::Task<ApiReply<MembershipPlansResponse>> getPlans() override;
    QCoro::Task<ApiReply<PaymentMethodsResponse>> getPaymentMethods() override;
    QCoro::Task<ApiReply<GlimoraOrder>> createCheckout(QString planId, QString returnUrl) override;
    // The order number is one path segment: percent-encoded, so a "/" or "?" in it cannot reach
    // another path.
    QCoro::Task<ApiReply<GlimoraOrder>> getGlimoraOrder(QString outTradeNo) override;
    QCoro::Task<ApiReply<MembershipOrderListResponse>> getOrders(int page, int pageSize) override;

    [[nodiscard]] static QString orderPath(const QString &outTradeNo);

private:
    QPointer<HttpClient> m_client;
};
