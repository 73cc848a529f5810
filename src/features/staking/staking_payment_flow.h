#pragma once

#include "features/staking/staking_cubit.h"
#include "features/staking/staking_navigation.h"
#include "features/staking/staking_payment_cubit.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// The user's sentence for a payment that failed: the staking holder's failure, else a general one.
inline QString stakingPaymentFailureText(const QPointer<StakingPaymentCubit> &screen)
{
    const QString text = screen ? screen->takeStakingFailure() : QString();
    return text.isEmpty() ? QCoreApplication::translate("StakingPackages", "Something went wrong. Please try again.")
                          : text;
}

// The payment the confirm-billing page runs for a paying screen (buying, renewing). A failure
// throws the user's sentence, which that page shows. A success shows the receipt `receipt` makes
// at `receiptLocation` in that page's place, unless the paying screen has gone meanwhile (there is
// nothing left to show it over). Not tied to the screen's life: everything it needs is copied in.
template <typename Response>
QCoro::Task<void> payAndShowReceipt(QPointer<StakingPaymentCubit> screen, QPointer<StakingCubit> staking,
                                    std::shared_ptr<StakingNavigation> navigation, QString receiptLocation,
                                    std::function<QCoro::Task<std::optional<Response>>(StakingCubit &)> pay,
                                    std::function<QObject *(StakingPaymentCubit &, const Response &)> receipt)
{
    if (!staking)
        throw std::runtime_error(stakingPaymentFailureText(nullptr).toStdString());
    const std::optional<Response> result = co_await pay(*staking);
    if (!result)
        throw std::runtime_error(stakingPaymentFailureText(screen).toStdString());
    if (!screen)
        co_return;
    QObject *info = receipt(*screen, *result);
    QJSEngine::setObjectOwnership(info, QJSEngine::CppOwnership);
    navigation->replaceTop(receiptLocation, QVariant::fromValue(info));
}
