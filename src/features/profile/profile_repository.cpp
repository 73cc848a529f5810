/*
 * Fetches the profile through the API and folds an unreadable JSON answer into the same Result as
 * other failures. Only JsonReadError is caught here; other exceptions reach the awaiting caller.
 */
#include "features/profile/profile_repository.h"

#include "core/network/api_reply_rules.h"

QCoro::Task<Result<ProfileResponse>> ProfileRepository::getProfile()
{
    ApiCallResult<ProfileResponse> answer;
    try {
        answer = co_await m_api.getProfile();
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    }
    co_return ApiReplies::withData<ProfileResponse, ProfileResponse>(answer,
                                                                     [](const ProfileResponse &p) { return p; });
}
