#include "profile_repository.h"

#include "failure_helpers.h"

QCoro::Task<Result<ProfileResponse>> ProfileRepository::getProfile()
{
    ApiCallResult<ProfileResponse> answer;
    try {
        answer = co_await m_api.getProfile();
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    }
    if (!answer)
        co_return fail(failureFromDio(answer.error()));
    if (answer->code == 401)
        co_return fail(Failure::auth());
    if (!answer->isSuccess() || !answer->data)
        co_return fail(Failure::server(answer->message, answer->code));
    co_return *answer->data;
}
