#include "features/home/home_texts.h"

#include "core/di/qml_singleton.h"

#include "core/language/language_manager.h"
#include "features/routing/country_option.h"
#include "shared/kit.h"

HomeTexts::HomeTexts(LanguageManager &languages, QObject *parent) : QObject(parent)
{
    connect(&languages, &LanguageManager::languageChanged, this, [this] {
        ++m_revision;
        Q_EMIT revisionChanged();
    });
}

QString HomeTexts::regionCode(const QString &code)
{
    return CountryOption::forCode(code).code.value_or(QString());
}

QString HomeTexts::proxyModeLabel(int mode, int /*revision*/)
{
    switch (mode) {
    case 1:
        return tr("Global Proxy");
    case 2:
        return tr("Direct Mode");
    default:
        return tr("Rule Mode");
    }
}

QString HomeTexts::proxyModeDescription(int mode, int /*revision*/)
{
    switch (mode) {
    case 1:
        return tr("All traffic routed through the proxy node");
    case 2:
        return tr("No proxy — direct connection, lowest latency");
    default:
        return tr("Smart split routing");
    }
}

QString HomeTexts::countryRulesLabel(const QString &code, const QString &ownLabel, int /*revision*/)
{
    if (code.isEmpty())
        return tr("General");
    if (code == QLatin1String("CN"))
        return tr("China");
    if (code == QLatin1String("TH"))
        return tr("Thailand");
    if (code == QLatin1String("VN"))
        return tr("Vietnam");
    if (code == QLatin1String("US"))
        return tr("USA");
    if (code == QLatin1String("SG"))
        return tr("Singapore");
    if (code == QLatin1String("JP"))
        return tr("Japan");
    if (code == QLatin1String("KR"))
        return tr("Korea");
    if (code == QLatin1String("DE"))
        return tr("Germany");
    if (code == QLatin1String("GB"))
        return tr("UK");
    return ownLabel;
}

QString HomeTexts::connectErrorText(int connectError, const QString &nodeName)
{
    switch (connectError) {
    case 0:
        return tr("No nodes available — pull to refresh the node list");
    case 1:
        return tr("VPN permission denied");
    case 2:
        return tr("Failed to start VPN tunnel");
    case 3:
        return tr("Tunnel is up but could not select node \"%1\". Try switching from the node list.").arg(nodeName);
    case 4:
        return tr("Your daily free access has run out. Upgrade to Premium for unlimited access.");
    case 5:
        return tr("Your Premium membership has expired, so the premium node was disconnected. Connect to a "
                  "Standard node or renew Premium to continue.");
    default:
        return {};
    }
}

QString HomeTexts::statusText(int status, const QString &elapsed, int /*revision*/)
{
    switch (status) {
    case 1:
        return tr("Connecting…");
    case 2:
        return tr("Secured") + QStringLiteral(" · ") + elapsed;
    case 3:
        return tr("Disconnecting…");
    case 4:
        return tr("Connection failed");
    default:
        return tr("Not protected");
    }
}

QString HomeTexts::powerCaption(int status, const QString &nodeName, int /*revision*/)
{
    switch (status) {
    case 1:
        return tr("Connecting…");
    case 2:
        return nodeName.isEmpty() ? tr("Connected") : tr("Connected · %1").arg(nodeName);
    case 3:
        return tr("Disconnecting…");
    case 4:
        return tr("Connection error");
    default:
        return tr("One-tap secure connection");
    }
}

QString HomeTexts::placeText(const QVariant &city, const QVariant &country)
{
    const auto text = [](const QVariant &v) { return v.isNull() || !v.isValid() ? QString() : v.toString(); };
    return KitText::joinDot({text(city), text(country)});
}

HomeTexts *HomeTexts::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<HomeTexts>();
}
