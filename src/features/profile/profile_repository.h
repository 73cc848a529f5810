#pragma once

#include "core/network/api/profile_api.h"
#include "core/utils/result.h"

#include <QCoroTask>

// "/profile" as a Failure or the profile.
class ProfileRepository final {
public:
    explicit ProfileRepository(ProfileApi &api) : m_api(api) {}

    QCoro::Task<Result<ProfileResponse>> getProfile();

private:
    ProfileApi &m_api;
};
