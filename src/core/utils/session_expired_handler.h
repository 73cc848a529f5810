#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class TokenStorage;

// The steps of ending a session that belong to other parts of the app. The composition root sets
// them; a step left unset is skipped with a log line. Hooks rather than an interface: `core/` knows
// no area, and each step is another area's (connection, quota, profile, router, toasts, quit watch).
struct SessionExpiredHooks {
    std::function<QCoro::Task<void>()> disconnectVpn;      // ConnectCubit.disconnect
    std::function<QCoro::Task<void>()> resetVpn;           // ConnectCubit.reset
    std::function<QCoro::Task<void>()> resetFreeQuota;     // FreeQuotaService.reset
    std::function<QCoro::Task<void>()> resetProfile;       // ProfileCubit.reset
    std::function<bool()> viewIsUp;                        // a root view exists to navigate in
    std::function<void(const QString &location)> goTo;     // replace the route stack with `location`
    std::function<void(const QString &message)> showError; // error toast
    // Marks the session end as under way (a quit waits for it) until the returned hold is dropped.
    std::function<std::shared_ptr<void>()> holdQuit;
};

// Ends the session for the whole app after a refused token renewal: stops and resets the VPN,
// resets the free quota and the profile, deletes the tokens, tells the user and goes to sign-in.
// One run at a time; a start during a run does nothing.
class SessionExpiredHandler final {
public:
    using StorageSource = std::function<std::shared_ptr<TokenStorage>()>;

    explicit SessionExpiredHandler(StorageSource storage, SessionExpiredHooks hooks = {});

    void setHooks(SessionExpiredHooks hooks) { m_hooks = std::move(hooks); }
    const SessionExpiredHooks &hooks() const { return m_hooks; }

    QCoro::Task<void> handle();
    bool running() const { return *m_running; }

    static inline const QString kLoginLocation = QStringLiteral("/login");

private:
    StorageSource m_storage;
    SessionExpiredHooks m_hooks;
    std::shared_ptr<bool> m_running = std::make_shared<bool>(false);
};
