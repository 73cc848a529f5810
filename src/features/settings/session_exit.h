#pragma once

#include <memory>

// What a sign-out or an account deletion asks of the client around it, beyond the account itself.
class SessionExit {
public:
    virtual ~SessionExit() = default;

    // Leaves for the sign-in page; used when the screen that started the exit is gone by its end.
    virtual void leaveForSignIn() = 0;
    // Marks the exit as under way (a quit waits for it) until the returned hold is dropped.
    [[nodiscard]] virtual std::shared_ptr<void> holdQuit() = 0;

protected:
    SessionExit() = default;
    SessionExit(const SessionExit &) = default;
    SessionExit &operator=(const SessionExit &) = default;
};
