/*
 * Defines the storage behind the declared log categories. Each starts at QtInfoMsg, so debug lines
 * stay off until a logging rule enables them.
 */
#include "base/logging.h"

Q_LOGGING_CATEGORY(lcApp, "orva.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNet, "orva.net", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuth, "orva.auth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVpn, "orva.vpn", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCore, "orva.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "orva.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "orva.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAccount, "orva.account", QtInfoMsg)
