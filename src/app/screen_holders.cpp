/*
 * Makes the page-bound objects for sign-in, settings, nodes and routing rules. Most come complete
 * from the registry's create and pass straight to ownedByPage, which ties them to the asking page.
 * Each call makes a new object, so no state is shared between two pages through these holders.
 */
#include "app/screen_holders.h"

#include "app/page_holder.h"
#include "core/di/registry.h"

LoginCubit *ScreenHolders::login(QObject *owner)
{
    return ownedByPage(owner, di().create<LoginCubit>());
}
RegisterCubit *ScreenHolders::registration(QObject *owner)
{
    return ownedByPage(owner, di().create<RegisterCubit>());
}
ForgotPasswordCubit *ScreenHolders::forgotPassword(QObject *owner)
{
    return ownedByPage(owner, di().create<ForgotPasswordCubit>());
}
SettingsCubit *ScreenHolders::settings(QObject *owner)
{
    return ownedByPage(owner, di().create<SettingsCubit>());
}
NodeCubit *ScreenHolders::nodes(QObject *owner)
{
    return ownedByPage(owner, di().create<NodeCubit>());
}
DevicesCubit *ScreenHolders::devices(QObject *owner)
{
    return ownedByPage(owner, di().create<DevicesCubit>());
}
LinkedAccountsCubit *ScreenHolders::linkedAccounts(QObject *owner)
{
    return ownedByPage(owner, di().create<LinkedAccountsCubit>());
}
RoutingRulesCubit *ScreenHolders::routingRules(QObject *owner)
{
    return ownedByPage(owner, di().create<RoutingRulesCubit>());
}
// Built by hand because the email is known only to the asking page; the session, exit and reset
// services come from the registry and must be registered.
DeleteAccountCubit *ScreenHolders::deleteAccount(QObject *owner, const QString &email)
{
    return ownedByPage(owner, std::make_unique<DeleteAccountCubit>(di().get<AccountSession>(), di().get<SessionExit>(),
                                                                   di().get<AccountReset>(), email));
}
