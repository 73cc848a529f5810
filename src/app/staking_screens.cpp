#include "app/staking_screens.h"

#include "core/di/registry.h"

StakingScreens *StakingScreens::create(QQmlEngine *engine, QJSEngine *)
{
    auto *self = new StakingScreens(engine);
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

// Subscribe, package detail and renewal holders.

// Returns, expired packages, redemption and transfer holders.
