// The service's answers: the envelope and the records read from its data. Any input may be
// refused with JsonReadError; nothing else may escape, crash or trip a sanitizer.
#include "api_response.h"
#include "auth_user.h"
#include "membership_info.h"
#include "node_responses.h"
#include "notification_models.h"
#include "profile_response.h"
#include "rule_models.h"
#include "session_models.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {
template<typename T>
void readAs(const QJsonValue &body)
{
    try {
        const auto r = ApiResponse<T>::fromJson(body, [](const QJsonValue &v) { return T::fromJson(v); });
        (void)r.isSuccess();
    } catch (const JsonReadError &) {
    }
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
    return 0;
}
