/*
 * Counts the mounted checkout pages and remembers the newest.
 */
#include "features/premium/checkout_screen_tracker.h"

#include "features/premium/checkout_cubit.h"

#include <algorithm>

void CheckoutScreenTracker::attach(CheckoutCubit *cubit)
{
    ++m_showing;
    m_active = cubit;
    Q_EMIT showingCountChanged();
}

void CheckoutScreenTracker::detach(CheckoutCubit *cubit)
{
    m_showing = std::max(0, m_showing - 1);
    // An older page leaving must not clear the newer page's pointer.
    if (m_active == cubit)
        m_active = nullptr;
    Q_EMIT showingCountChanged();
}

void CheckoutScreenTracker::pollNowIfShowing()
{
    if (m_active)
        m_active->requestPoll();
}
