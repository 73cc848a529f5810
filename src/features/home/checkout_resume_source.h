#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// What the home shell needs to resume an interrupted checkout, implemented over the premium area's
// storage and page tracker by the composition root. The shell works without it (nothing to resume).
class CheckoutResumeSource {
public:
    virtual ~CheckoutResumeSource() = default;

    // The stored order number, if any.
    [[nodiscard]] virtual std::optional<QString> pendingOrder() const = 0;
    // The order put off with "Later" this run.
    [[nodiscard]] virtual std::optional<QString> dismissedOrder() const = 0;
    // How many checkout-pending pages are mounted.
    [[nodiscard]] virtual int screensShowing() const = 0;
    // Pushes a route and completes when it is popped.
    virtual QCoro::Task<> pushAndWait(QString location) = 0;

protected:
    CheckoutResumeSource() = default;
    CheckoutResumeSource(const CheckoutResumeSource &) = default;
    CheckoutResumeSource &operator=(const CheckoutResumeSource &) = default;
};
