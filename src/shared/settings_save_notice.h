#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

class Preferences;
class SecureStore;

// Tells the user, once per run, that the settings (the preferences or the stored sign-in) cannot be
// saved: a file the client may not read or replace would otherwise lose every change quietly at
// the next start.
class SettingsSaveNotice final {
public:
    // Shows a warning with a message and a second line, in the active language.
    using Show = std::function<void(const QString &message, const QString &detail)>;

    explicit SettingsSaveNotice(Show show) : m_show(std::move(show)) {}

    // Looks at both stores now, and tells the user when either cannot keep what is written; a
    // later failed save of the preferences tells them too (unless they were told already).
    QCoro::Task<> watch(Preferences &preferences, SecureStore &credentials);
    // Tells the user, the first time only.
    void report();
    bool reported() const { return m_reported; }

    static QString message();
    static QString detail();

private:
    Show m_show;
    bool m_reported = false;
};
