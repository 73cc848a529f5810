#pragma once

#include <QLoggingCategory>

// One category per area; switch them with QT_LOGGING_RULES (e.g. "orva.net.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)  // start-up, registry, router
Q_DECLARE_LOGGING_CATEGORY(lcNet)  // service HTTP client and exchanges
Q_DECLARE_LOGGING_CATEGORY(lcAuth) // tokens, sign-in, session
Q_DECLARE_LOGGING_CATEGORY(lcVpn)  // connection controller, tunnel configuration
Q_DECLARE_LOGGING_CATEGORY(lcCore) // VPN core process and its local API
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcAccount) // profile, notifications, settings
