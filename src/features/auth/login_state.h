#pragma once

#include "core/error/failure.h"
#include "core/network/models/auth_user.h"
#include "features/auth/auth_validation.h"

#include <optional>

enum class LoginStatus { initial, loading, success, error };
enum class LoginMethod { email, google };

// One sign-in attempt as the screen sees it; built whole for every change.
struct LoginState {
    LoginStatus status = LoginStatus::initial;
    std::optional<AuthUser> user;
    MaybeValidationError validationError;
    std::optional<Failure> failure;
    std::optional<LoginMethod> method;
    // Set with `error` when the Google account's e-mail already has a password account; empty when
    // that e-mail could not be read from the token.
    std::optional<QString> linkExistingEmail;

    static LoginState loading(LoginMethod m) { return {LoginStatus::loading, {}, {}, {}, m, {}}; }
    static LoginState succeeded(AuthUser u) { return {LoginStatus::success, std::move(u), {}, {}, {}, {}}; }
    static LoginState invalid(AuthValidationError e) { return {LoginStatus::error, {}, e, {}, {}, {}}; }
    static LoginState failed(Failure f) { return {LoginStatus::error, {}, {}, std::move(f), {}, {}}; }
    static LoginState linkExisting(QString email) { return {LoginStatus::error, {}, {}, {}, {}, std::move(email)}; }

    // The user counts by id only.
    bool operator==(const LoginState &o) const
    {
        const auto uid = [](const std::optional<AuthUser> &u) {
            return u ? std::optional<qint64>(u->id) : std::nullopt;
        };
        return status == o.status && uid(user) == uid(o.user) && validationError == o.validationError &&
               failure == o.failure && method == o.method && linkExistingEmail == o.linkExistingEmail;
    }
};
