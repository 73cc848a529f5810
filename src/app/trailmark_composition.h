#pragma once

class Registry;

// Registers the points programme: TrailmarkApi, TrailmarkRepository, TrailmarkCubit (its membership
// refresh reloads the registry's ProfileCubit) and TrailmarkActivityService. Needs DioClient,
// ProfileCubit and ConnectCubit registered.
void composeTrailmark(Registry &r);
