#pragma once

#include <QObject>
#include <QQmlEngine>

#include "features/auth/forgot_password_cubit.h"
#include "features/auth/login_cubit.h"
#include "features/auth/register_cubit.h"
#include "features/consent/consent_controller.h"
#include "features/home/home_shell_controller.h"
#include "features/node/node_cubit.h"
#include "features/routing/routing_rules_cubit.h"
#include "features/settings/delete_account_cubit.h"
#include "features/settings/devices/devices_cubit.h"
#include "features/settings/identities/linked_accounts_cubit.h"
#include "features/settings/settings_cubit.h"

// The holders that live with one page, for the areas that have only a few, each made whole by the
// registry: sign-in, settings, nodes and routing rules. The larger areas have a factory of their
// own (PremiumScreens, WalletScreens, StakingScreens, DiagnosticsScreens) of the same shape: the
// page asks for its own holder, typed, and owns it (ownedByPage), so the holder closes when the
// page goes.
class ScreenHolders final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ScreenHolders)
public:
    explicit ScreenHolders(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE LoginCubit *login(QObject *owner);
    Q_INVOKABLE RegisterCubit *registration(QObject *owner);
    Q_INVOKABLE ForgotPasswordCubit *forgotPassword(QObject *owner);
    Q_INVOKABLE SettingsCubit *settings(QObject *owner);
    Q_INVOKABLE NodeCubit *nodes(QObject *owner);
    Q_INVOKABLE DevicesCubit *devices(QObject *owner);
    Q_INVOKABLE LinkedAccountsCubit *linkedAccounts(QObject *owner);
    Q_INVOKABLE RoutingRulesCubit *routingRules(QObject *owner);
    Q_INVOKABLE DeleteAccountCubit *deleteAccount(QObject *owner, const QString &email);
    // Their hooks come from the area's composition (home_composition.cpp, session_composition.cpp).
    Q_INVOKABLE ConsentController *consent(QObject *owner);
    Q_INVOKABLE HomeShellController *homeShell(QObject *owner);
};
