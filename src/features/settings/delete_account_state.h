#pragma once

#include "core/error/failure.h"
#include "features/auth/auth_validation.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace DeleteStep {
Q_NAMESPACE
QML_ELEMENT
enum Value { Confirm, Otp };
Q_ENUM_NS(Value)
} // namespace DeleteStep

// The account-deletion screen's state. Copies keep step, loading and deleted unless given, and
// replace the validation error and the failure (none unless given).
struct DeleteAccountState {
    DeleteStep::Value step = DeleteStep::Confirm;
    bool loading = false;
    bool deleted = false;
    std::optional<AuthValidationError> validationError;
    std::optional<Failure> failure;

    bool operator==(const DeleteAccountState &) const = default;

    DeleteAccountState withErrors(std::optional<AuthValidationError> v = std::nullopt,
                                  std::optional<Failure> f = std::nullopt) const
    {
        DeleteAccountState s = *this;
        s.validationError = v;
        s.failure = std::move(f);
        return s;
    }
};
