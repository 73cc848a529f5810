/*
 * Checks both stores once, then follows failed preference saves; both paths end in report(), which
 * shows at most one notice.
 */
#include "shared/settings_save_notice.h"

#include "base/logging.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"

#include <QCoreApplication>
#include <QObject>

QCoro::Task<> SettingsSaveNotice::watch(Preferences &preferences, SecureStore &credentials)
{
    // Connected before the await so that a save failing meanwhile is noticed. The connection ends
    // with preferences, not with this notice, so the notice must outlive it.
    QObject::connect(&preferences, &Preferences::saveFailed, &preferences, [this] { report(); });
    if (!preferences.canSave())
        qCWarning(lcApp) << "The preferences file cannot be read or written; settings will not be kept";
    const bool credentialsSaved = co_await credentials.canSave();
    if (!credentialsSaved)
        qCWarning(lcApp) << "The credential file cannot be read or written; the sign-in will not be kept";
    // canSave() is asked again because the answer may have changed during the await.
    if (!preferences.canSave() || !credentialsSaved)
        report();
}

void SettingsSaveNotice::report()
{
    if (m_reported)
        return;
    // Set before m_show runs, so a nested report() returns at once.
    m_reported = true;
    if (m_show)
        m_show(message(), detail());
}

QString SettingsSaveNotice::message()
{
    return QCoreApplication::translate("SettingsSaveNotice", "Settings can't be saved");
}

QString SettingsSaveNotice::detail()
{
    return QCoreApplication::translate("SettingsSaveNotice",
                                       "ORVA VPN can't read or write its settings files. Changes will be lost "
                                       "when the app closes.");
}
