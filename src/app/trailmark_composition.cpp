/*
 * Registers the Trailmark objects lazily, from the API client up to the activity service. The
 * cubit sits in the middle: it works on the repository, reloads the profile through a callback,
 * and is handed with ConnectCubit to the activity service, which exists only once something
 * requests it.
 */
#include "app/trailmark_composition.h"

#include "core/di/registry.h"
#include "core/network/api/trailmark_api.h"
#include "core/network/dio_client.h"
#include "features/connect/connect_cubit.h"
#include "features/profile/profile_cubit.h"
#include "features/trailmark/trailmark_activity_service.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/trailmark/trailmark_repository.h"

void composeTrailmark(Registry &r)
{
    r.registerLazy<TrailmarkApi>([&r] { return std::make_shared<TrailmarkApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<TrailmarkRepository>(
        [&r] { return std::make_shared<TrailmarkRepository>(r.shared<TrailmarkApi>()); });
    r.registerLazy<TrailmarkCubit>([&r] {
        // Shared ownership keeps the profile cubit alive for as long as the callback is held.
        std::shared_ptr<ProfileCubit> profile = r.shared<ProfileCubit>();
        return std::make_shared<TrailmarkCubit>(r.shared<TrailmarkRepository>(),
                                                [profile]() -> QCoro::Task<> { return profile->loadAsync(); });
    });
    r.registerLazy<TrailmarkActivityService>(
        [&r] { return std::make_shared<TrailmarkActivityService>(r.get<ConnectCubit>(), r.get<TrailmarkCubit>()); });
}
