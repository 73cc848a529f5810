/*
 * Writes the package details of a payment receipt as text, once, at construction.
 */
#include "features/staking/staking_receipt.h"

#include "features/staking/staking_figures.h"
#include "features/staking/staking_payment_cubit.h"

// Leaves APY, amount paid and rate empty; a missing or empty number reads "#—", and a missing
// principal is formatted as zero.
StakingReceipt::StakingReceipt(const StakingPaymentCubit &format, const QString &paymentMethod, const Package &package,
                               QObject *parent)
    : QObject(parent), m_symbol(paymentMethod.toUpper()),
      m_packageNo(u'#' + (package.number && !package.number->isEmpty() ? *package.number : QStringLiteral("—"))),
      m_principal(format.fmtOrva(package.principal.value_or(money::Decimal()))),
      m_startDate(StakingFigures::localDate(package.startAt)), m_endDate(StakingFigures::localDate(package.endAt))
{
}
