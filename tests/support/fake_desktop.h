/*
 * A single object plays three interfaces at once, so a test can hand the same fake to each place
 * that needs one and look at one set of fields. Questions are answered straight from public
 * fields, and actions leave a count or an entry in a list. The coroutines never suspend, so their
 * effect is in place as soon as the call returns, even if nobody awaits it.
 */
#pragma once

#include "features/desktop/desktop_connection.h"
#include "features/desktop/desktop_shell.h"
#include "features/desktop/tray_account.h"

#include <QStringList>

// The rest of the client as the tray and the shortcut reach it, scripted: tests set what it
// answers and read what was asked of it.
class FakeDesktop final : public DesktopConnection, public TrayAccount, public DesktopShell {
public:
    // Read back
    ConnectState state;
    Stats liveStats;
    std::optional<QString> config;
    int connectionsStatus = 200;
    QString connectionsBody;
    QString accountEmail;
    bool premium = false;
    std::optional<NodeCache> cache;
    std::optional<QList<VpnNode>> fetched;
    bool signedInAnswer = true;

    // Asked of it
    int toggles = 0;
    int smartPicks = 0;
    QStringList selected;
    int quits = 0;
    int shows = 0;
    int settingsOpened = 0;
    QStringList toasts;

    ConnectState connectState() const override { return state; }
    Stats stats() const override { return liveStats; }
    std::optional<QString> configJson() const override { return config; }
    // Always a reply with a status, never a missing one: a test plays a failing core by changing
    // `connectionsStatus`.
    QCoro::Task<ClashApiResult> coreConnections() override
    {
        co_return ClashApiResult{QStringLiteral("GET"), QStringLiteral("/connections"),
                                 connectionsStatus,     connectionsBody,
                                 std::nullopt,          {}};
    }
    // Only counts. `state` stays as it was, so a test that expects a connection afterwards has to
    // set it.
    QCoro::Task<> toggle() override
    {
        ++toggles;
        co_return;
    }
    QCoro::Task<> selectSmart() override
    {
        ++smartPicks;
        // The one action that also changes an answer: connectState() reports smart mode from here
        // on, and selectNode() doesn't turn it off again.
        state.smartMode = true;
        co_return;
    }
    void selectNode(const VpnNode &node) override { selected << node.id; }
    QCoro::Task<> disconnectForQuit() override
    {
        ++quits;
        co_return;
    }

    QString email() const override { return accountEmail; }
    bool isPremium() const override { return premium; }
    std::optional<NodeCache> nodeCache() const override { return cache; }
    // Independent of `cache`: a fetch doesn't fill it, and an empty optional stands for a fetch
    // without a result.
    QCoro::Task<std::optional<QList<VpnNode>>> fetchNodes() override { co_return fetched; }

    QCoro::Task<bool> signedIn() override { co_return signedInAnswer; }
    QCoro::Task<> showWindow() override
    {
        ++shows;
        co_return;
    }
    void openSettings() override { ++settingsOpened; }
    void infoToast(const QString &message) override { toasts << message; }
};
