#include "app/screen_holders.h"

#include "core/di/registry.h"

namespace {

// A holder without an owner would never close, so every one is handed to its page.
template <typename T> T *ownedBy(QObject *owner)
{
    Q_ASSERT_X(owner, "ScreenHolders", "a page holder needs its page as owner");
    T *holder = di().create<T>().release();
    holder->setParent(owner);
    QJSEngine::setObjectOwnership(holder, QJSEngine::CppOwnership);
    return holder;
}

} // namespace

LoginCubit *ScreenHolders::login(QObject *owner)
{
    return ownedBy<LoginCubit>(owner);
}
RegisterCubit *ScreenHolders::registration(QObject *owner)
{
    return ownedBy<RegisterCubit>(owner);
}
ForgotPasswordCubit *ScreenHolders::forgotPassword(QObject *owner)
{
    return ownedBy<ForgotPasswordCubit>(owner);
}
SettingsCubit *ScreenHolders::settings(QObject *owner)
{
    return ownedBy<SettingsCubit>(owner);
}
NodeCubit *ScreenHolders::nodes(QObject *owner)
{
    return ownedBy<NodeCubit>(owner);
}
DevicesCubit *ScreenHolders::devices(QObject *owner)
{
    return ownedBy<DevicesCubit>(owner);
}
LinkedAccountsCubit *ScreenHolders::linkedAccounts(QObject *owner)
{
    return ownedBy<LinkedAccountsCubit>(owner);
}
RoutingRulesCubit *ScreenHolders::routingRules(QObject *owner)
{
    return ownedBy<RoutingRulesCubit>(owner);
}
