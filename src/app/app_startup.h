#pragma once

#include <QCoroTask>

#include <chrono>
#include <memory>

class QQmlApplicationEngine;
class QUrl;
class LinkSource;
class Preferences;
class Registry;
class TokenStorage;

// The start-up sequence, in its fixed order, and the guard around work that runs detached.
namespace AppStartup {
// Runs the sequence and loads the root view into `engine`. Steps that fail are logged and
// start-up goes on; the root view is shown in any case.
// `links`: where links of the client's scheme come from (none: no outside links).
QCoro::Task<> run(QQmlApplicationEngine &engine, std::shared_ptr<LinkSource> links = nullptr);
// Runs `task` without waiting for it: an error escaping it is logged and dropped, never ends the
// process.
void startGuarded(QCoro::Task<> task, const char *what);
// The stored sign-in's checks, before any view or request can read it: the credentials of an
// earlier installation are wiped, and tokens issued by another service address are deleted.
QCoro::Task<> checkStoredSignIn(std::shared_ptr<TokenStorage> tokens, std::shared_ptr<Preferences> preferences);
// Ends the process the one safe way: stops the VPN core (dropping its connections and clearing the
// system proxy) before quitting, so nothing of the connection outlives the client.
// Bounded by `quitLimit`; SIGTERM, SIGINT, SIGHUP and the Windows session end take this path too.
QCoro::Task<> quit();
inline constexpr std::chrono::milliseconds quitLimit{10000};
// The waits of quit(), over `r`: the VPN core stopped and every session end under way finished,
// together within `limit`. false when the limit passed first.
QCoro::Task<bool> finishBeforeQuit(Registry &r, std::chrono::milliseconds limit);

// Installs the bundled fonts, then loads `url` into `engine`: every text of the first screen is
// made with the bundled fonts already in place (texts made earlier keep the fallback font).
void loadRootView(QQmlApplicationEngine &engine, const QUrl &url);
// The root view's QML file.
inline constexpr const char *rootUrl = "qrc:/Orva/features/app/Main.qml";
} // namespace AppStartup
