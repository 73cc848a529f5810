#pragma once

class Registry;

// Registers the premium area: its API and repository, the pending checkout store, the tracker of
// checkout-pending pages, the token formatting source and the home shell's checkout resume.
// Needs DioClient, Preferences, AnalyticsService and ProfileCubit from the registry.
void composePremium(Registry &r);
