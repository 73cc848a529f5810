/*
 * Fills the route table with the settings area's pages, pairing each address with its QML file and
 * adding an argument, background or redirect option where a page needs one.
 */
#include "features/settings/settings_routes.h"

#include "core/router/route_table.h"

void registerSettingsRoutes(RouteTable &table)
{
    // The argument name matches the "email" query key that SettingsCubit::locationWithEmail
    // writes, so the two have to change together.
    table.add(RouteSpec::showing("/delete-account", "features/settings/DeleteAccountPage.qml")
                  .withArgs({RouteArg::text("email", "email", QString())}));
    table.add(RouteSpec::showing("/settings", "features/settings/SettingsPage.qml").onBackground());
    table.add(RouteSpec::showing("/devices", "features/settings/devices/DevicesPage.qml").onBackground());
    // Linked accounts are reached from the settings page, not by address.
    table.add(RouteSpec::showing("/linked-accounts", "features/settings/identities/LinkedAccountsPage.qml")
                  .onBackground()
                  .redirectedTo("/settings"));
    table.add(RouteSpec::showing("/about", "features/settings/AboutPage.qml").onBackground());
    table.add(RouteSpec::showing("/proxy-info", "features/settings/ProxyInfoPage.qml").onBackground());
}
