#pragma once

#include <QObject>
#include <QQmlEngine>

#include "features/auth/forgot_password_cubit.h"
#include "features/auth/login_cubit.h"
#include "features/auth/register_cubit.h"
#include "features/node/node_cubit.h"
#include "features/routing/routing_rules_cubit.h"
#include "features/settings/devices/devices_cubit.h"
#include "features/settings/identities/linked_accounts_cubit.h"
#include "features/settings/settings_cubit.h"

// The holders that live with one page: the page asks for its own, typed, and owns it, so the
// holder closes when the page goes.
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
};
