#pragma once

#include <QCoroTask>
#include <QObject>

#include <memory>

// The session ends under way (sign-out, expiry, account deletion). Quitting waits for them: a
// client that ended between the reset and the removal of the tokens would start signed in as the
// user who just signed out.
class SessionEndWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SessionEndWatch)
public:
    using Hold = std::shared_ptr<void>;

    explicit SessionEndWatch(QObject *parent = nullptr) : QObject(parent) {}

    // Marks a session end as under way until the returned hold is dropped. A hold may outlive the
    // watch.
    [[nodiscard]] Hold begin();
    int running() const { return *m_running; }
    // Completes once no session end is under way (at once when none is).
    QCoro::Task<> settled();

Q_SIGNALS:
    void allEnded();

private:
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};
