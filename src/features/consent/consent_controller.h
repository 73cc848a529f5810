#pragma once

#include "core/state/state_holder.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <functional>

class AppRouter;
class ConsentStorage;

struct ConsentState final {
    bool submitting = false;

    bool operator==(const ConsentState &) const = default;
};

// The consent screen's one action: store the agreement, then leave for "/home" when a token is
// stored, else for "/login". `submitting` is never cleared: the screen is left at the end.
class ConsentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for its page by ScreenHolders.consent")
    Q_DISABLE_COPY_MOVE(ConsentController)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
public:
    // Whether a token is stored; the composition root's one answer, shared with start-up and the router.
    using SignedInCheck = std::function<QCoro::Task<bool>()>;

    ConsentController(ConsentStorage &consent, AppRouter &router, SignedInCheck signedIn, QObject *parent = nullptr);

    const ConsentState &state() const { return m_state.get(); }
    bool submitting() const { return state().submitting; }
    Q_INVOKABLE void agree();
    QCoro::Task<> agreeAsync();

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(ConsentState next);

    ConsentStorage &m_consent;
    AppRouter &m_router;
    SignedInCheck m_signedIn;
    StateHolder<ConsentState> m_state;
};
