// The service's answers: the envelope and the records read from its data (account, nodes, rules,
// notifications, premium and rewards). Any input may be refused with JsonReadError; nothing else may
// escape, crash or trip a sanitizer. The wallet and staking records are read over the exact-number
// tree: fuzz_wallet_records.
#include "core/network/api_response.h"
#include "core/network/models/auth_user.h"
#include "core/network/models/membership_info.h"
#include "core/network/models/node_responses.h"
#include "core/network/models/notification_models.h"
#include "core/network/models/premium_dto.h"
#include "core/network/models/profile_response.h"
#include "core/network/models/rule_models.h"
#include "core/network/models/session_models.h"
#include "core/network/models/trailmark_dto.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {
template <typename T> void readWith(const QJsonValue &body, T (*read)(const QJsonValue &))
{
    try {
        const auto r = ApiResponse<T>::fromJson(body, read);
        (void)r.isSuccess();
    } catch (const JsonReadError &) {
    }
}

template <typename T> void readAs(const QJsonValue &body)
{
    readWith<T>(body, &T::fromJson);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    HttpResponse response;
    response.body = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonValue body;
    try {
        body = envelopeBody(response);
    } catch (const JsonReadError &) {
        return 0;
    }
    readAs<NodesListResponse>(body);
    readAs<SubscriptionResponse>(body);
    readAs<FreeQuotaResponse>(body);
    readAs<LoginResponse>(body);
    readAs<ProfileResponse>(body);
    readAs<MembershipInfo>(body);
    readAs<NotificationListResponse>(body);
    readAs<UnreadCountResponse>(body);
    readAs<AppCatalogResponse>(body);
    readAs<UserRoutingConfig>(body);
    readAs<SessionListResponse>(body);
    readAs<MembershipStatusResponse>(body);
    readAs<MembershipPlansResponse>(body);
    readWith<PaymentMethodsResponse>(body, &PaymentMethodsResponse::fromData);
    readAs<MembershipOrderListResponse>(body);
    readAs<GlimoraOrder>(body);
    readAs<TrailmarkConfig>(body);
    readAs<TrailmarkMe>(body);
    readWith<QList<TrailmarkLedgerEntry>>(body, &trailmarkLedgerFromJson);
    readAs<TrailmarkActionResult>(body);
    return 0;
}
