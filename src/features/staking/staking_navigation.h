#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

// The two moves a paying staking screen makes: open a page over it and wait until that page is
// gone (the confirm-billing page), and put a page in place of the top one (the receipt in the
// confirm-billing page's place). The app's router makes them; tests record them.
class StakingNavigation {
public:
    virtual ~StakingNavigation() = default;
    virtual QCoro::Task<QVariant> push(QString location, QVariant extra) = 0;
    virtual void replaceTop(QString location, QVariant extra) = 0;
};
