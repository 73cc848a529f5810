#include "features/auth/auth_routes.h"

#include "core/router/route_table.h"

void registerAuthRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/login", "features/auth/LoginPage.qml").signedOutOnly());
    table.add(RouteSpec::showing("/register", "features/auth/RegisterPage.qml").signedOutOnly());
    table.add(RouteSpec::showing("/forgot-password", "features/auth/ForgotPasswordPage.qml").signedOutOnly());
    // Signed in, the reset page changes the password of the account it is given.
    table.add(RouteSpec::showing("/change-password", "features/auth/ForgotPasswordPage.qml")
                  .withArgs({RouteArg::text("email", "email")}));
}
