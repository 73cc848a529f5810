/*
 * Offers QML the small services of the account screens: clipboard, proxy and version details,
 * links, membership text, the tap counter and the update check. What it needs comes in through
 * Deps, and several entries may be absent; the methods then return an empty value or use a
 * default.
 */
#include "features/settings/account_tools.h"

#include "features/connect/local_proxy_info.h"
#include "features/settings/account_text.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSysInfo>

AccountTools::AccountTools(Deps deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
}

QDateTime AccountTools::now() const
{
    // Without an injected clock the system clock is used; the membership text and tap counter both
    // read time here.
    return m_deps.clock ? m_deps.clock->now() : Clock::system().now();
}

void AccountTools::copyText(const QString &text) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

LocalProxyEndpoint AccountTools::localProxy() const
{
    std::optional<QString> config;
    // With no provider, config stays nullopt and LocalProxyInfo decides what that yields.
    if (m_deps.cachedConfigJson)
        config = m_deps.cachedConfigJson();
    return LocalProxyInfo::fromConfigJson(config);
}

QVariantMap AccountTools::versionInfo() const
{
    if (!m_deps.version)
        return {};
    const AppVersion &v = *m_deps.version;
    return {{QStringLiteral("appName"), v.appName},
            {QStringLiteral("version"), v.version},
            {QStringLiteral("buildNumber"), v.buildNumber}};
}

QString AccountTools::osLabel() const
{
#ifdef Q_OS_WIN
    // Read from the registry; if the value is missing, the label is just "Windows ".
    const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                        QSettings::NativeFormat);
    return QStringLiteral("Windows ") + key.value(QStringLiteral("DisplayVersion")).toString();
#else
    return QSysInfo::prettyProductName();
#endif
}

QString AccountTools::privacyPolicyUrl() const
{
    return m_deps.privacyPolicyUrl;
}

QString AccountTools::termsOfUseUrl() const
{
    return m_deps.termsOfUseUrl;
}

QString AccountTools::faqUrl() const
{
    return m_deps.faqUrl;
}

QString AccountTools::membershipRemaining(const QVariantMap &membership) const
{
    const QJsonObject json = QJsonObject::fromVariantMap(membership);
    MembershipInfo m;
    try {
        m = MembershipInfo::fromJson(json);
    } catch (...) {
        // Membership data that can't be parsed shows no text instead of letting an exception reach
        // QML.
        return {};
    }
    if (!m.isPremium.value_or(false))
        return {};
    return AccountText::formatMembershipRemaining(m, now()).value_or(QString());
}

bool AccountTools::registerAvatarTap()
{
    // Created on the first tap and kept, so taps add up across calls; the required number depends
    // on the production flag.
    if (!m_taps) {
        const AccountTimings &t = m_deps.timings;
        m_taps.emplace(m_deps.production ? t.devMenuTapsProduction : t.devMenuTapsOther, t.devMenuTapWindow);
    }
    return m_taps->registerTap(now().toLocalTime());
}

void AccountTools::startUpdateCheck(const QString &appName, const QString &version)
{
    if (!m_deps.updateCheck) {
        // Signals at once, so a caller waiting for the end isn't left hanging.
        Q_EMIT updateCheckFinished();
        return;
    }
    // Everything is passed as a parameter, because parameters are copied into the coroutine while
    // the lambda itself is gone after this statement.
    [](QPointer<AccountTools> self, UpdateCheck check, QString name, QString v) -> QCoro::Task<> {
        co_await check(name, v);
        if (self)
            Q_EMIT self->updateCheckFinished();
    }(QPointer<AccountTools>(this), m_deps.updateCheck, appName, version);
}

bool AccountTools::hasResource(const QUrl &url) const
{
    // QFile needs the ":" form: qrc:/a/B.qml is looked up as :/a/B.qml. Other schemes give false.
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}
