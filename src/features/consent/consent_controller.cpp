#include "features/consent/consent_controller.h"

#include "base/logging.h"

#include <QPointer>

ConsentController::ConsentController(Deps deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
}

void ConsentController::emitState(ConsentState next)
{
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

void ConsentController::agree()
{
    agreeAsync().then([] {}, [](const std::exception &e) { qCWarning(lcApp) << "Consent failed:" << e.what(); });
}

QCoro::Task<> ConsentController::agreeAsync()
{
    if (submitting())
        co_return;
    emitState(ConsentState{.submitting = true});
    QPointer<ConsentController> self(this);

    m_deps.accept();
    const Deps deps = m_deps;
    const bool signedIn = co_await deps.signedIn();
    if (!self)
        co_return;
    deps.goTo(signedIn ? QStringLiteral("/home") : QStringLiteral("/login"));
}
