#include "route_table.h"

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
    r.vpnState = true;
    r.background = background;
    return r;
}

QList<RouteSpec> build()
{
    QList<RouteSpec> t;
    t << plain("/consent", "features/consent/ConsentPage.qml");                       // 1
    t << plain("/login", "features/auth/LoginPage.qml");                              // 2
    t << plain("/register", "features/auth/RegisterPage.qml");                        // 3
    {
        RouteSpec r = plain("/forgot-password", "features/auth/ForgotPasswordPage.qml"); // 4
        t << r;
    }
    t << plain("/home", "features/home/HomeShellPage.qml");                           // 5
    {
        RouteSpec r = plain("/change-password", "features/auth/ForgotPasswordPage.qml"); // 6
        r.args = {text("email", "email")};
        t << r;
    }
    {
        RouteSpec r = plain("/delete-account", "features/settings/DeleteAccountPage.qml"); // 7
        r.args = {text("email", "email", QString())};
        t << r;
    }
    t << vpn("/settings", "features/settings/SettingsPage.qml", true);                // 8
    {
        RouteSpec r = vpn("/devices", "features/settings/devices/DevicesPage.qml", true); // 9
        r.holder = QStringLiteral("DevicesCubit");
        t << r;
    }
    {
        RouteSpec r = vpn("/linked-accounts", "features/settings/identities/LinkedAccountsPage.qml", true); // 10
        r.holder = QStringLiteral("LinkedAccountsCubit");
        t << r;
    }
    t << vpn("/about", "features/settings/AboutPage.qml", true);                      // 11
    t << vpn("/proxy-info", "features/settings/ProxyInfoPage.qml", true);             // 12
    {
        RouteSpec r = vpn("/routing-rules", "features/routing/RoutingRulesPage.qml", true); // 13
        r.holder = QStringLiteral("RoutingRulesCubit");
        r.holderStart = QStringLiteral("load");
        t << r;
    }
    {
        RouteSpec r = vpn("/deposit", "features/wallet/DepositPage.qml", false);      // 14
        r.args = {text("network", "network")};
        t << r;
    }
    {
        RouteSpec r = vpn("/withdraw", "features/wallet/WithdrawPage.qml", false);    // 15
        r.sharedHolder = QStringLiteral("WalletCubit");
        t << r;
    }
    t << vpn("/address-book", "features/wallet/address_book/AddressBookPage.qml", false); // 16
    {
        RouteSpec r = vpn("/token-history", "features/wallet/TokenHistoryPage.qml", false); // 17
        r.args = {text("token", "token", QStringLiteral("USDT"))};
        t << r;
    }
    t << plain("/diagnostics", "features/diagnostics/DiagnosticsPage.qml");           // 18
    t << plain("/notifications", "features/notification/NotificationPage.qml");       // 19
    {
        RouteSpec r = plain("/subscription", "features/premium/SubscriptionPage.qml"); // 20
        r.holder = QStringLiteral("PremiumCubit");
        t << r;
    }
    t << vpn("/order-history", "features/premium/OrderHistoryPage.qml", false);       // 21
    {
        RouteSpec r = vpn("/checkout-pending", "features/premium/CheckoutPendingPage.qml", false); // 22
        r.holder = QStringLiteral("CheckoutCubit");
        r.args = {text("order", "order")};
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/subscribe", "features/staking/SubscribePackagePage.qml", true); // 23
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/confirm-billing", "shared/billing/ConfirmBillingPage.qml", true); // 24
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/subscribe-success", "features/staking/SubscribeSuccessPage.qml", true); // 25
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/package", "features/staking/PackageDetailPage.qml", true); // 26
        r.args = {integer("id", "id")};
        r.holder = QStringLiteral("PackageDetailCubit");
        r.holderStart = QStringLiteral("load");
        t << r;
    }
    t << vpn("/staking/expired", "features/staking/ExpiredPackagesPage.qml", true);   // 27
    {
        RouteSpec r = vpn("/staking/redeem", "features/staking/redemption/PledgeRedemptionPage.qml", true); // 28
        r.args = {integer("id", "id")};
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/redeem-success", "features/staking/redemption/RedemptionSuccessPage.qml", true); // 29
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/renew", "features/staking/RenewPackagePage.qml", true); // 30
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/renew-success", "features/staking/RenewSuccessPage.qml", true); // 31
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/transfer", "features/staking/transfer/TransferPage.qml", true); // 32
        r.holder = QStringLiteral("TransferCubit");
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/transfer-success", "features/staking/transfer/TransferSuccessPage.qml", true); // 33
        r.extraRequired = true;
        t << r;
    }
    {
        RouteSpec r = vpn("/staking/history", "features/staking/HistoricalReturnsPage.qml", true); // 34
        r.args = {integer("packageId", "packageId"), text("packageNo", "packageNo")};
        r.holder = QStringLiteral("HistoricalReturnsCubit");
        r.holderStart = QStringLiteral("loadInitial");
        t << r;
    }
    {
        RouteSpec r = vpn("/trailmark", "features/trailmark/TrailmarkPage.qml", true); // 35
        r.sharedHolder = QStringLiteral("TrailmarkCubit");
        r.sharedHolderStart = QStringLiteral("load");
        r.secondSharedHolder = QStringLiteral("ProfileCubit");
        t << r;
    }
    {
        RouteSpec r = vpn("/trailmark/store", "features/trailmark/PointsStorePage.qml", true); // 36
        r.sharedHolder = QStringLiteral("TrailmarkCubit");
        r.sharedHolderStart = QStringLiteral("load");
        t << r;
    }
    {
        RouteSpec r = vpn("/trailmark/history", "features/trailmark/RewardHistoryPage.qml", true); // 37
        r.sharedHolder = QStringLiteral("TrailmarkCubit");
        r.sharedHolderStart = QStringLiteral("load");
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

QString placeholderPage()
{
    return page("features/app/PlaceholderPage.qml");
}

} // namespace RouteTable
