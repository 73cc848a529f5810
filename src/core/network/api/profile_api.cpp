/*
 * Fetches the profile, passing a transport error on as it is and reading a blank body as an empty
 * envelope.
 */
#include "core/network/api/profile_api.h"

QCoro::Task<ApiCallResult<ProfileResponse>> ProfileApi::getProfile()
{
    const HttpResult result = co_await m_client.get(QStringLiteral("/profile"));
    if (!result)
        co_return std::unexpected(result.error());
    co_return ApiResponse<ProfileResponse>::fromJson(ApiBody::envelopeJson(*result), &ProfileResponse::fromJson);
}
