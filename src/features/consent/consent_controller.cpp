/*
 * Runs the consent action as one coroutine that publishes the submitting state, records the
 * agreement, awaits the sign-in answer and then navigates. The published flag also turns away a
 * second call.
 */
#include "features/consent/consent_controller.h"

#include "base/logging.h"
#include "core/router/app_router.h"
#include "core/storage/consent_storage.h"

#include <QPointer>

ConsentController::ConsentController(ConsentStorage &consent, AppRouter &router, SignedInCheck signedIn,
                                     QObject *parent)
    : QObject(parent), m_consent(consent), m_router(router), m_signedIn(std::move(signedIn))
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

    m_consent.accept();
    // The local copy keeps the callable alive if this object is deleted during the wait.
    const SignedInCheck signedInCheck = m_signedIn;
    const bool signedIn = co_await signedInCheck();
    // Once the controller is gone, m_router must not be reached through it.
    if (!self)
        co_return;
    m_router.go(signedIn ? QStringLiteral("/home") : QStringLiteral("/login"));
}
