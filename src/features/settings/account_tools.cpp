#include "account_tools.h"

#include "account_text.h"
#include "env_config.h"
#include "local_proxy_info.h"
#include "register_dependencies.h"
#include "registry.h"
#include "vpn_config_loader.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSysInfo>

namespace {
AccountTools::UpdateCheck &updateCheck()
{
    static AccountTools::UpdateCheck check;
    return check;
}
const Clock *&clockRef()
{
    static const Clock *clock = nullptr;
    return clock;
}
AccountTimings &timings()
{
    static AccountTimings t;
    return t;
}
} // namespace

void AccountTools::setUpdateCheck(UpdateCheck check)
{
    updateCheck() = std::move(check);
}

void AccountTools::setClockForTesting(const Clock *clock)
{
    clockRef() = clock;
}

void AccountTools::setTimings(AccountTimings t)
{
    timings() = t;
}

void AccountTools::copyText(const QString &text) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QVariantMap AccountTools::localProxy() const
{
    std::optional<QString> config;
    if (di().isRegistered<VpnConfigLoader>())
        config = di().get<VpnConfigLoader>().cachedConfigJson();
    const LocalProxyEndpoint e = LocalProxyInfo::fromConfigJson(config);
    return {{QStringLiteral("host"), e.proxyHost},
            {QStringLiteral("port"), e.port},
            {QStringLiteral("authority"), e.authority()}};
}

QVariantMap AccountTools::versionInfo() const
{
    if (!di().isRegistered<AppVersion>())
        return {};
    const AppVersion &v = di().get<AppVersion>();
    return {{QStringLiteral("appName"), v.appName},
            {QStringLiteral("version"), v.version},
            {QStringLiteral("buildNumber"), v.buildNumber}};
}

QString AccountTools::osLabel() const
{
#ifdef Q_OS_WIN
    const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                        QSettings::NativeFormat);
    return QStringLiteral("Windows ") + key.value(QStringLiteral("DisplayVersion")).toString();
#else
    return QSysInfo::prettyProductName();
#endif
}

QString AccountTools::privacyPolicyUrl() const
{
    return EnvConfig::privacyPolicyUrl();
}

QString AccountTools::termsOfUseUrl() const
{
    return EnvConfig::termsOfUseUrl();
}

QString AccountTools::faqUrl() const
{
    return EnvConfig::faqUrl();
}

QString AccountTools::membershipRemaining(const QVariantMap &membership) const
{
    const QJsonObject json = QJsonObject::fromVariantMap(membership);
    MembershipInfo m;
    try {
        m = MembershipInfo::fromJson(json);
    } catch (...) {
        return {};
    }
    if (!m.isPremium.value_or(false))
        return {};
    const QDateTime now = clockRef() ? clockRef()->now() : Clock::system().now();
    return AccountText::formatMembershipRemaining(m, now).value_or(QString());
}

bool AccountTools::registerAvatarTap()
{
    if (!m_taps) {
        const AccountTimings &t = timings();
        m_taps.emplace(EnvConfig::isProd() ? t.devMenuTapsProduction : t.devMenuTapsOther, t.devMenuTapWindow);
    }
    const QDateTime now = clockRef() ? clockRef()->now() : Clock::system().now();
    return m_taps->registerTap(now.toLocalTime());
}

void AccountTools::startUpdateCheck(const QString &appName, const QString &version)
{
    if (!updateCheck()) {
        Q_EMIT updateCheckFinished();
        return;
    }
    [](QPointer<AccountTools> self, UpdateCheck check, QString name, QString v) -> QCoro::Task<> {
        co_await check(name, v);
        if (self)
            Q_EMIT self->updateCheckFinished();
    }(QPointer<AccountTools>(this), updateCheck(), appName, version);
}

bool AccountTools::hasResource(const QUrl &url) const
{
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}
