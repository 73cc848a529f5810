/*
 * Both interfaces write to one shared list, which lets a test compare the order of address changes
 * and restart steps in a single check. Changing the address moves the effective value at once,
 * unless a refusal is set. Nothing here ends the process, so the test runs on and can inspect the
 * result.
 */
#pragma once

#include "features/diagnostics/api_address_settings.h"
#include "features/diagnostics/client_restart.h"

#include <QCoroTimer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <optional>

// The address setting and the restart steps around the developer menu, scripted: `steps` lists
// what was done in order ("tokens", "stored", the announcement, "vpn", "flush", "exit").
class FakeDevMenuHost : public ApiAddressSettings, public ClientRestart {
public:
    // Starts empty, not equal to `fallback`, until a test or one of the two store calls sets it.
    QString current;
    QString fallback = QStringLiteral("https://api.example.com");
    QString builtInUrl = QStringLiteral("https://api.example.com/api/v1");
    std::optional<EnvConfigError> refusal; // every store fails with this
    QString stored;                        // "<cleared>" once the override is removed
    bool tokensDeletable = true;
    std::chrono::milliseconds vpnStopTakes{0};
    QStringList steps;
    int exitCode = -1;

    QString effective() const override { return current; }
    QString withoutOverride() const override { return fallback; }
    QString builtIn() const override { return builtInUrl; }
    Stored setOverride(const QString &url) override
    {
        // Checked before anything is written, so a refused store leaves `stored`, `current` and
        // `steps` untouched.
        if (refusal)
            return std::unexpected(*refusal);
        stored = current = url;
        // Clearing adds the same word, so tell the two apart by `stored`.
        steps << QStringLiteral("stored");
        return {};
    }
    Stored clearOverride() override
    {
        if (refusal)
            return std::unexpected(*refusal);
        stored = QStringLiteral("<cleared>");
        current = fallback;
        steps << QStringLiteral("stored");
        return {};
    }

    QCoro::Task<bool> clearTokens() override
    {
        // Noted even when the answer is false: the step means an attempt, not a success.
        steps << QStringLiteral("tokens");
        co_return tokensDeletable;
    }
    void announce(const QString &message) override { steps << message; }
    QCoro::Task<> stopVpn() override
    {
        // A positive delay needs a running event loop, and this object must outlive the wait,
        // since the step is added after it. A caller that stops waiting early can therefore leave
        // "flush" ahead of "vpn". With zero the step is added at once.
        if (vpnStopTakes.count() > 0) {
            QTimer t;
            t.setSingleShot(true);
            t.start(vpnStopTakes);
            co_await t;
        }
        steps << QStringLiteral("vpn");
    }
    QCoro::Task<> flushLog() override
    {
        steps << QStringLiteral("flush");
        co_return;
    }
    // Unlike a real exit this returns, so the caller's next lines still run. An `exitCode` of -1
    // means it hasn't been called, as long as no test passes -1 itself.
    void exitProcess(int code) override
    {
        steps << QStringLiteral("exit");
        exitCode = code;
    }
};
