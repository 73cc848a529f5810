/*
 * Turns an order's status, amount and failure into the text and colour a view shows, keeping no
 * state of its own. Statuses match exactly, case included, so "PENDING" keeps its raw text and
 * takes the secondary text colour.
 */
#include "features/premium/premium_texts.h"

#include "core/error/failure_helpers.h"
#include "features/premium/order_history_cubit.h"
#include "shared/theme.h"

QString PremiumTexts::statusLabel(const QString &status, const QString &)
{
    if (status == QLatin1String("pending"))
        return tr("Pending");
    if (status == QLatin1String("completed"))
        return tr("Completed");
    if (status == QLatin1String("cancelled"))
        return tr("Cancelled");
    if (status == QLatin1String("refunded"))
        return tr("Refunded");
    return status;
}

QColor PremiumTexts::statusColor(const QString &status)
{
    if (status == QLatin1String("pending"))
        return Theme::warning();
    if (status == QLatin1String("completed"))
        return Theme::accent();
    if (status == QLatin1String("cancelled"))
        return Theme::textTertiary();
    if (status == QLatin1String("refunded"))
        return Theme::cyan();
    return Theme::textSecondary();
}

QString PremiumTexts::orderAmount(bool isAdminGrant, const QString &amount, const QString &token, const QString &)
{
    if (isAdminGrant)
        return tr("Free");
    // "9.99" with token "ABC" gives "9.99 ABC"; without a token there is no trailing space.
    return token.isEmpty() ? amount : amount + QLatin1Char(' ') + token;
}

QString PremiumTexts::describeFailure(OrderHistoryCubit *cubit, bool hasFailure, const QString &)
{
    // The caller's flag can be out of step with the cubit, so the failure itself is checked before
    // it is dereferenced.
    if (!hasFailure || !cubit || !cubit->failure())
        return QString();
    // The leading :: is needed: the bare name would find this class's own method.
    return ::describeFailure(*cubit->failure());
}
