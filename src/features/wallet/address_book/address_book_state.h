#pragma once

#include "core/error/failure.h"
#include "core/network/models/wallet_dto.h"

#include <QList>

#include <optional>

// One open address book: the saved entries in the service's order, and what is running.
struct AddressBookState final {
    QList<WithdrawAddress> addresses;
    bool isLoading = false;         // a list load is running
    bool isSubmitting = false;      // a create, update or delete is running
    std::optional<Failure> failure; // of the last failed operation; kept until clearFailure

    bool operator==(const AddressBookState &) const = default;

    struct Changes {
        std::optional<QList<WithdrawAddress>> addresses{};
        std::optional<bool> isLoading{};
        std::optional<bool> isSubmitting{};
        std::optional<Failure> failure{};
        bool clearFailure = false; // wins over `failure`
    };

    [[nodiscard]] AddressBookState copyWith(Changes c) const
    {
        AddressBookState s = *this;
        if (c.addresses)
            s.addresses = std::move(*c.addresses);
        if (c.isLoading)
            s.isLoading = *c.isLoading;
        if (c.isSubmitting)
            s.isSubmitting = *c.isSubmitting;
        if (c.clearFailure)
            s.failure.reset();
        else if (c.failure)
            s.failure = std::move(c.failure);
        return s;
    }
};
