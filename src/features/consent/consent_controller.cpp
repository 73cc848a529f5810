#include "consent_controller.h"

#include "app_callbacks.h"
#include "app_router.h"
#include "consent_storage.h"
#include "logging.h"
#include "registry.h"

#include <QPointer>

ConsentController::ConsentController(QObject *parent) : QObject(parent) {}

void ConsentController::agree()
{
    agreeAsync().then([] {}, [](const std::exception &e) { qCWarning(lcApp) << "Consent failed:" << e.what(); });
}

QCoro::Task<> ConsentController::agreeAsync()
{
    if (m_submitting)
        co_return;
    m_submitting = true;
    Q_EMIT submittingChanged();
    QPointer<ConsentController> self(this);

    if (di().isRegistered<ConsentStorage>())
        di().get<ConsentStorage>().accept();
    if (!self)
        co_return;
    const bool signedIn = co_await AppCallbacks::hasStoredToken();
    if (!self)
        co_return;
    AppRouter::instance().go(signedIn ? QStringLiteral("/home") : QStringLiteral("/login"));
}
