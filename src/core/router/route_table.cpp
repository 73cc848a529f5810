#include "core/router/route_table.h"

namespace {

QString page(const char *pathUnderSrc)
{
    return QStringLiteral("qrc:/Orva/") + QLatin1String(pathUnderSrc);
}

RouteArg text(const char *name, const char *key, QVariant whenAbsent = {})
{
    return RouteArg{QLatin1String(name), QLatin1String(key), RouteArg::Kind::Text, std::move(whenAbsent)};
}

RouteArg integer(const char *name, const char *key)
{
    return RouteArg{QLatin1String(name), QLatin1String(key), RouteArg::Kind::Integer, {}};
}

RouteSpec plain(const char *path, const char *file)
{
    RouteSpec r;
    r.path = QLatin1String(path);
    r.page = page(file);
    return r;
}

// A route that shows the VPN state and, when `background`, sits on the page background.
RouteSpec vpn(const char *path, const char *file, bool background)
{
    RouteSpec r = plain(path, file);
    r.background = background;
    return r;
}

QList<RouteSpec> build()
{
    QList<RouteSpec> t;
    t << plain("/consent", "features/consent/ConsentPage.qml");
    t << plain("/login", "features/auth/LoginPage.qml");
    t << plain("/register", "features/auth/RegisterPage.qml");
    {
        RouteSpec r = plain("/forgot-password", "features/auth/ForgotPasswordPage.qml");
        t << r;
    }
    t << plain("/home", "features/home/HomeShellPage.qml");
    {
        RouteSpec r = plain("/change-password", "features/auth/ForgotPasswordPage.qml");
        r.args = {text("email", "email")};
        t << r;
    }
    {
        RouteSpec r = plain("/delete-account", "features/settings/DeleteAccountPage.qml");
        r.args = {text("email", "email", QString())};
        t << r;
    }
    t << vpn("/settings", "features/settings/SettingsPage.qml", true);
    {
        RouteSpec r = vpn("/devices", "features/settings/devices/DevicesPage.qml", true);
        t << r;
    }
    {
        RouteSpec r = vpn("/linked-accounts", "features/settings/identities/LinkedAccountsPage.qml", true);
        t << r;
    }
    t << vpn("/about", "features/settings/AboutPage.qml", true);
    t << vpn("/proxy-info", "features/settings/ProxyInfoPage.qml", true);
    {
        RouteSpec r = vpn("/routing-rules", "features/routing/RoutingRulesPage.qml", true);
        t << r;
    }
    {
        RouteSpec r = vpn("/deposit", "features/wallet/DepositPage.qml", false);
        r.args = {text("network", "network")};
        t << r;
    }
    {
        RouteSpec r = vpn("/withdraw", "features/wallet/WithdrawPage.qml", false);
        t << r;
    }
    t << vpn("/address-book", "features/wallet/address_book/AddressBookPage.qml", false);
    {
        RouteSpec r = vpn("/token-history", "features/wallet/TokenHistoryPage.qml", false);
        r.args = {text("token", "token", QStringLiteral("USDT"))};
        t << r;
    }
    t << plain("/diagnostics", "features/diagnostics/DiagnosticsPage.qml");
    t << plain("/notifications", "features/notification/NotificationPage.qml");
    {
        RouteSpec r = plain("/subscription", "features/premium/SubscriptionPage.qml");
        t << r;
    }
    t << vpn("/order-history", "features/premium/OrderHistoryPage.qml", false);
    {
        RouteSpec r = vpn("/checkout-pending", "features/premium/CheckoutPendingPage.qml", false);
        r.args = {text("order", "order")};
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/subscribe", "features/staking/SubscribePackagePage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/confirm-billing", "shared/billing/ConfirmBillingPage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/subscribe-success", "features/staking/SubscribeSuccessPage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/package", "features/staking/PackageDetailPage.qml", true);
        r.args = {integer("packageId", "id")};
        t << r;
    }
    t << vpn("/staking/expired", "features/staking/ExpiredPackagesPage.qml", true);
    {
        RouteSpec r = vpn("/staking/redeem", "features/staking/redemption/PledgeRedemptionPage.qml", true);
        r.args = {integer("packageId", "id")};
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/redeem-success", "features/staking/redemption/RedemptionSuccessPage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/renew", "features/staking/RenewPackagePage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/renew-success", "features/staking/RenewSuccessPage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/transfer", "features/staking/transfer/TransferPage.qml", true);
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/transfer-success", "features/staking/transfer/TransferSuccessPage.qml", true);
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/history", "features/staking/HistoricalReturnsPage.qml", true);
        r.args = {integer("packageId", "packageId"), text("packageNo", "packageNo")};
        t << r;
    }
    {
        RouteSpec r = vpn("/trailmark", "features/trailmark/TrailmarkPage.qml", true);
        t << r;
    }
    {
        RouteSpec r = vpn("/trailmark/store", "features/trailmark/PointsStorePage.qml", true);
        t << r;
    }
    {
        RouteSpec r = vpn("/trailmark/history", "features/trailmark/RewardHistoryPage.qml", true);
        t << r;
    }
    return t;
}

} // namespace

namespace RouteTable {

const QList<RouteSpec> &routes()
{
    static const QList<RouteSpec> table = build();
    return table;
}

const RouteSpec *find(const QString &path)
{
    for (const RouteSpec &r : routes())
        if (r.path == path)
            return &r;
    return nullptr;
}

QVariantMap arguments(const RouteSpec &route, const QUrlQuery &query, const QVariant &extra)
{
    QVariantMap out;
    for (const RouteArg &a : route.args) {
        if (!query.hasQueryItem(a.queryKey)) {
            if (a.whenAbsent.isValid())
                out.insert(a.name, a.whenAbsent);
            continue;
        }
        const QString value = query.queryItemValue(a.queryKey, QUrl::FullyDecoded);
        if (a.kind == RouteArg::Kind::Integer) {
            bool ok = false;
            const qint64 n = value.trimmed().toLongLong(&ok);
            if (ok)
                out.insert(a.name, n);
            // Not a number: the page gets no value, as if the parameter were absent.
        } else {
            out.insert(a.name, value);
        }
    }
    if (extra.isValid() && !extra.isNull())
        out.insert(QStringLiteral("extra"), extra);
    return out;
}

const QStringList &unavailablePages()
{
    // The areas these pages belong to are not built yet; each area removes its pages from here
    // when it lands (a test keeps this list and the source tree in step).
    static const QStringList pages{};
    return pages;
}

QString placeholderPage()
{
    return page("features/app/PlaceholderPage.qml");
}

} // namespace RouteTable
