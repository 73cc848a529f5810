#pragma once

#include "core/config/app_version.h"
#include "core/router/app_router.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>

class AccountReset;
class EnvConfig;
class Preferences;
class Registry;
class SecureStore;
class Tunlink;
class VpnTunnel;

// What the composition root is built from: the platform's stores and the service addresses. The
// client passes the real ones; tests pass an in-memory secure store and stand-in addresses.
struct CompositionInputs {
    std::shared_ptr<AppVersion> version;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<SecureStore> secureStore;
    // The configuration; empty: every value its default.
    std::shared_ptr<EnvConfig> env;
    QUrl apiBaseUrl;
    QUrl geoIpBaseUrl;
    // The VPN core's driver; empty: the real one. Screen tests hand in one without a core.
    std::shared_ptr<VpnTunnel> tunnel;
    // The core's control; empty: over the machine's own core and system proxy. Road tests hand in
    // one over the stand-in core and a private proxy record.
    std::shared_ptr<Tunlink> tunlink;
};

// The composition root: every object of the client is registered here, area by area, in
// dependency order. Registrations are lazy (objects are made on first request) and take what they
// need through their constructors; nothing below src/app looks anything up in the registry.
//
// A new area adds `src/app/<area>_composition.cpp` with `void compose<Area>(Registry &r)`, declares
// it below, calls it from compose() and lists its holders in requireRegistrations().
void compose(Registry &r, const CompositionInputs &inputs);

void composeShell(Registry &r);                                    // router, toasts, language, window
void composeCore(Registry &r, const CompositionInputs &inputs);    // storage, network, server APIs
void composeAuth(Registry &r);                                     // sign-in, registration, reset
void composeConnect(Registry &r, const CompositionInputs &inputs); // nodes, routing, the connection
void composeAccount(Registry &r);                                  // profile, notifications, locale
void composeSettings(Registry &r);                                 // settings, devices, identities
void composeSession(Registry &r);                                  // session end, router hooks
void composeTrailmark(Registry &r);                                // points programme
void composePremium(Registry &r);                                  // plans, checkout, orders
void composeUpdate(Registry &r);                                   // signed self-updates
void composeWallet(Registry &r);                                   // token wallet, address book
void composeDiagnostics(Registry &r);                              // diagnostics screens, developer menu
void composeDesktop(Registry &r);                                  // tray, global shortcut, links
void composeStaking(Registry &r);                                  // staking packages, earnings

// The router's view of the registry: consent, sign-in and the holders of its routes.
AppRouter::Hooks routerHooks(Registry &r);

// The check list start-up runs: every type the client cannot run without.
void requireRegistrations(Registry &r);

// ProfileCubit's premium-change step: drops the node and tunnel-configuration caches, and
// reconnects on becoming premium.
QCoro::Task<> onPremiumChanged(Registry &r, bool isPremium);

// Empties every area holder that keeps one user's data (wallet, premium, points programme...):
// part of sign-out, account deletion and session expiry.
void resetAreaHolders(Registry &r);
// Empties the VPN core's log, on screen and on disk: part of every session end.
QCoro::Task<> clearCoreLogs(Registry &r);

// The steps that bring the client back to its signed-out state (sign-out, deletion).
AccountReset accountReset(Registry &r);
