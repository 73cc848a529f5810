/*
 * Holds everything the subscription screen shows as one value that can be copied and compared. The
 * selection is an index into the plan list and is resolved on demand by selectedPlan(), so the two
 * may disagree for a while without harm.
 */
#pragma once

#include "core/network/models/premium_dto.h"

#include <QList>
#include <QString>

#include <optional>

struct PremiumState {
    bool loading = false;
    QList<MembershipPlan> plans;
    int selectedPlanIndex = 0;
    std::optional<QString> errorMessage;
    bool planLoadFailed = false; // a failure without a message still counts as a failure
    bool cryptoSelected = false;
    bool cryptoHidden = false;
    std::optional<PaymentMethod> cryptoMethod;
    bool hasPendingCheckout = false;
    QString pendingOutTradeNo;

    const MembershipPlan *selectedPlan() const
    {
        // Null for an index outside the list: index 3 after a reload with two plans selects
        // nothing, as does 0 with no plans. The pointer leads into `plans` and must not be kept
        // beyond this state or a change of the list.
        return selectedPlanIndex >= 0 && selectedPlanIndex < plans.size() ? &plans[selectedPlanIndex] : nullptr;
    }
    bool cryptoAvailable() const { return cryptoMethod.has_value() && !cryptoHidden; }

    // Compares field by field, so a member added to the struct must be added here too, or states
    // that differ only in it count as equal.
    bool operator==(const PremiumState &o) const
    {
        auto planKey = [](const MembershipPlan &p) {
            return std::tuple(p.id, p.duration, p.durationDays, p.price, p.savings);
        };
        if (plans.size() != o.plans.size())
            return false;
        for (qsizetype i = 0; i < plans.size(); ++i)
            if (planKey(plans[i]) != planKey(o.plans[i]))
                return false;
        auto methodKey = [](const std::optional<PaymentMethod> &m) {
            // The leading flag keeps an absent method distinct from one whose texts are all empty.
            return m ? std::tuple(true, m->key, m->displayName, m->iconUrl, m->isDefault)
                     : std::tuple(false, QString(), QString(), QString(), false);
        };
        return loading == o.loading && selectedPlanIndex == o.selectedPlanIndex && errorMessage == o.errorMessage &&
               planLoadFailed == o.planLoadFailed && cryptoSelected == o.cryptoSelected &&
               cryptoHidden == o.cryptoHidden && methodKey(cryptoMethod) == methodKey(o.cryptoMethod) &&
               hasPendingCheckout == o.hasPendingCheckout && pendingOutTradeNo == o.pendingOutTradeNo;
    }
};
