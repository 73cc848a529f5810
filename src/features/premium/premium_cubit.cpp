/*
 * Loads plans and payment methods, holds them with the user's choices in one PremiumState, and
 * derives the texts QML shows from it. A change starts from a copy of the state, usually next(),
 * and goes through publish(), which raises stateChanged(). The getters compute their values from
 * the current state on each call. The pending checkout and the crypto refusal live in the storage;
 * the state carries copies, taken in loadPlans() and refreshed by the methods that deal with them.
 */
#include "features/premium/premium_cubit.h"

#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_repository.h"
#include "features/premium/token_format_source.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
const QString kUsdt = QStringLiteral("USDT");

bool isCrypto(const PaymentMethod &m)
{
    return m.key.toLower() == QLatin1String("glimora");
}
} // namespace

PremiumCubit::PremiumCubit(PremiumRepository &repository, PendingCheckoutStorage &storage,
                           const TokenFormatSource &tokens, QObject *parent)
    : QObject(parent), m_repository(repository), m_storage(storage), m_tokens(tokens)
{
}

void PremiumCubit::publish(PremiumState next)
{
    // After close() the state is frozen, whichever method tries to change it.
    if (m_closed)
        return;
    // The signal is raised only when the holder reports that it took the new state.
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

PremiumState PremiumCubit::next() const
{
    PremiumState s = state();
    s.errorMessage.reset();
    s.planLoadFailed = false;
    return s;
}

QCoro::Task<> PremiumCubit::loadPlans()
{
    // The cubit may be destroyed during either wait; this guard lives in the coroutine's frame, so
    // it can be checked before a member is touched.
    QPointer<PremiumCubit> self(this);
    const std::optional<PendingCheckout> pending = m_storage.read();
    PremiumState s = next();
    s.loading = true;
    s.cryptoHidden = m_storage.cryptoHidden();
    s.hasPendingCheckout = pending.has_value();
    s.pendingOutTradeNo = pending ? pending->outTradeNo : QString();
    publish(s);

    const Result<MembershipPlansResponse> plans = co_await m_repository.getPlans();
    if (!self || m_closed)
        co_return;
    std::optional<PaymentMethod> cryptoMethod = state().cryptoMethod;
    bool cryptoSelected = state().cryptoSelected;

    const Result<PaymentMethodsResponse> methods = co_await m_repository.getPaymentMethods();
    if (!self || m_closed)
        co_return;
    // If the methods cannot be loaded, the crypto method and choice read above are kept.
    if (methods) {
        cryptoMethod.reset();
        for (const PaymentMethod &m : methods->methods)
            if (isCrypto(m)) {
                cryptoMethod = m;
                break;
            }
        // Points into `methods`, which lives until the coroutine ends.
        const PaymentMethod *byDefault = nullptr;
        for (const PaymentMethod &m : methods->methods)
            if (m.isDefault) {
                byDefault = &m;
                break;
            }
        // Without a flagged default the first method counts as the default; an empty list leaves
        // none.
        if (!byDefault && !methods->methods.isEmpty())
            byDefault = &methods->methods.first();
        // Crypto is preselected only when the default itself is crypto: with a default card and
        // crypto second, it is offered but not chosen.
        cryptoSelected = byDefault && isCrypto(*byDefault) && cryptoMethod && !m_storage.cryptoHidden();
    }

    // Read again after the waits, so a plan picked meanwhile is not undone by the older copy `s`.
    PremiumState done = state();
    done.loading = false;
    done.cryptoMethod = cryptoMethod;
    done.cryptoSelected = cryptoSelected;
    if (plans) {
        done.plans = plans->plans;
        done.errorMessage.reset();
        done.planLoadFailed = false;
    } else {
        // The plans already in the state stay, so a failed reload does not empty the list.
        done.errorMessage = plans.error().message;
        done.planLoadFailed = true;
    }
    publish(done);
}

void PremiumCubit::load()
{
    // The guard is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while the lambda object is gone once this statement ends.
    [](QPointer<PremiumCubit> self) -> QCoro::Task<> {
        if (self)
            co_await self->loadPlans();
    }(this);
}

void PremiumCubit::selectPlan(int index)
{
    PremiumState s = next();
    // Stored unchecked; selectedPlan() gives null for an index outside the list, and the getters
    // below handle that.
    s.selectedPlanIndex = index;
    publish(s);
}

void PremiumCubit::selectCryptoMethod()
{
    PremiumState s = next();
    s.cryptoSelected = true;
    publish(s);
}

void PremiumCubit::refreshPendingCheckout()
{
    const std::optional<PendingCheckout> pending = m_storage.read();
    PremiumState s = next();
    s.hasPendingCheckout = pending.has_value();
    s.pendingOutTradeNo = pending ? pending->outTradeNo : QString();
    publish(s);
}

void PremiumCubit::markCryptoUnavailable()
{
    // Kept in the storage as well, so that a later loadPlans() does not offer crypto again.
    m_storage.setCryptoHidden(true);
    PremiumState s = next();
    s.cryptoHidden = true;
    s.cryptoSelected = false;
    publish(s);
}

QVariantList PremiumCubit::planCells() const
{
    QVariantList out;
    for (const MembershipPlan &p : state().plans) {
        const money::Decimal v = p.priceUsdt();
        QVariantMap cell;
        cell.insert(QStringLiteral("id"), p.id);
        cell.insert(QStringLiteral("label"), p.duration);
        // Without a positive USDT price the plan's own price text is shown as it came, and the
        // unit stays empty.
        cell.insert(QStringLiteral("price"), v > 0 ? TokenAmounts::format(m_tokens, kUsdt, v) : p.price);
        cell.insert(QStringLiteral("unit"), v > 0 ? kUsdt : QString());
        out.append(cell);
    }
    return out;
}

QString PremiumCubit::selectedPlanId() const
{
    const MembershipPlan *p = state().selectedPlan();
    return p ? p->id : QString();
}

QString PremiumCubit::selectedPlanLabel() const
{
    const MembershipPlan *p = state().selectedPlan();
    return p ? p->duration : QString();
}

QString PremiumCubit::selectedPriceUsdt() const
{
    const MembershipPlan *p = state().selectedPlan();
    return TokenAmounts::format(m_tokens, kUsdt, p ? p->priceUsdt() : money::Decimal());
}

QString PremiumCubit::selectedPriceCeil() const
{
    const MembershipPlan *p = state().selectedPlan();
    return TokenAmounts::formatCeil(m_tokens, QString(), p ? p->priceUsdt() : money::Decimal());
}

int PremiumCubit::monthsOf(qint64 durationDays)
{
    const double months = std::round(double(durationDays) / 30.0); // halves away from zero
    // Clamped before the cast, so a huge count cannot overflow int, and the result is never 0 for
    // the division per month. 45 days give 1.5 and so 2 months, 365 give 12, 0 gives 1 and 5000
    // gives 120.
    return int(std::clamp(months, 1.0, 120.0));
}

QString PremiumCubit::perMonthUsdt() const
{
    const MembershipPlan *p = state().selectedPlan();
    if (!p)
        return QString();
    return TokenAmounts::formatShare(m_tokens, kUsdt, p->priceUsdt(), monthsOf(p->durationDays));
}

QString PremiumCubit::savings() const
{
    const MembershipPlan *p = state().selectedPlan();
    return p ? p->savings.value_or(QString()) : QString();
}

QString PremiumCubit::cryptoDisplayName() const
{
    return state().cryptoMethod ? state().cryptoMethod->displayName : QString();
}

QString PremiumCubit::cryptoIconUrl() const
{
    // The method's own icon comes first; a missing method or an empty address falls back to the
    // USDT token's icon.
    if (state().cryptoMethod && !state().cryptoMethod->iconUrl.isEmpty())
        return state().cryptoMethod->iconUrl;
    return m_tokens.iconUrlOf(kUsdt);
}

QString PremiumCubit::cryptoSymbol() const
{
    const QString name = cryptoDisplayName();
    return name.isEmpty() ? kUsdt : name;
}
