#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// What the home shell needs to resume an interrupted checkout, filled by the premium area's
// composition. The shell works without it (nothing to resume).
struct CheckoutResumeSource {
    std::function<std::optional<QString>()> pendingOrder;   // stored order number, if any
    std::function<std::optional<QString>()> dismissedOrder; // the order put off with "Later" this run
    std::function<int()> screensShowing;                    // checkout-pending pages mounted
    std::function<QCoro::Task<>(QString location)> pushAndWait;
};
