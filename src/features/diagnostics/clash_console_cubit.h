/*
 * Declares the request console's state and its face towards QML. The cubit keeps the method, the
 * busy flag and the last result in one ClashConsoleState, and the display texts are worked out
 * from it each time they are read, so they cannot drift apart. A single stateChanged signal serves
 * the changing properties, which makes their bindings read again together. The API client is held
 * by reference and must outlive the cubit.
 */
#pragma once

#include "core/network/clash_api_client.h"
#include "core/state/state_holder.h"
#include "features/diagnostics/diagnostics_toast.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace ConsoleStatus {
// Gives the namespace a meta-object, which Q_ENUM_NS needs to make the values known to QML by
// name.
Q_NAMESPACE
QML_ELEMENT
// How the status badge is coloured; None until an answer is in.
enum Value { None, Ok, Warn, Error };
Q_ENUM_NS(Value)
} // namespace ConsoleStatus

struct ClashConsoleState final {
    QString method = QStringLiteral("GET");
    bool busy = false;
    // Empty before the first request and again while one is running, so an old answer is never
    // shown beside a new request.
    std::optional<ClashApiResult> result;

    bool operator==(const ClashConsoleState &) const = default;
};

// A raw request console for the core's local API: method, path as typed, optional body, and the
// status, time and body of the answer.
class ClashConsoleCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(ClashConsoleCubit)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY stateChanged)
    // GET and DELETE send no body.
    Q_PROPERTY(bool methodTakesBody READ methodTakesBody NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(ConsoleStatus::Value statusKind READ statusKind NOTIFY stateChanged)
    Q_PROPERTY(QString requestLine READ requestLine NOTIFY stateChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString shownBody READ shownBody NOTIFY stateChanged)
    Q_PROPERTY(QStringList methods READ methods CONSTANT)
    Q_PROPERTY(QStringList quickPaths READ quickPaths CONSTANT)

public:
    // Longest answer text shown; the copy button still copies all of it.
    static constexpr int kMaxShownChars = 64 * 1024;

    // copyText may be left unset: copyBody checks it before the call.
    ClashConsoleCubit(ClashApiClient &api, DiagnosticsToast toast, std::function<void(const QString &)> copyText,
                      QObject *parent = nullptr);
    ~ClashConsoleCubit() override;

    const ClashConsoleState &state() const { return m_state.get(); }
    QString method() const { return state().method; }
    void setMethod(const QString &method);
    bool methodTakesBody() const;
    bool busy() const { return state().busy; }
    bool hasResult() const { return state().result.has_value(); }
    // Refers into the held state, so do not keep the reference across a state change; send resets
    // the result as it begins.
    const std::optional<ClashApiResult> &result() const { return state().result; }
    QString statusText() const;
    ConsoleStatus::Value statusKind() const;
    QString requestLine() const;
    QString elapsedText() const;
    QString errorText() const;
    QString shownBody() const;
    static QStringList methods();
    static QStringList quickPaths();

    // Takes its texts by value because the coroutine trims path itself and may still be waiting
    // after the caller's strings are gone.
    QCoro::Task<> send(QString path, QString body);
    // Drops the task so that QML can call it; the request still runs to its end, and the outcome
    // arrives through stateChanged.
    Q_INVOKABLE void startSend(const QString &path, const QString &body) { send(path, body); }
    Q_INVOKABLE void copyBody();

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(ClashConsoleState next);

    ClashApiClient &m_api;
    DiagnosticsToast m_toast;
    std::function<void(const QString &)> m_copyText;
    // send keeps its own share, which stays readable when the cubit is destroyed during a request.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    StateHolder<ClashConsoleState> m_state;
};
