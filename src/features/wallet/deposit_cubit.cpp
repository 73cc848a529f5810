/*
 * Picks the token and network for a deposit and fetches the address that belongs to the pair. List
 * answers and token choices both run through settle, which narrows the networks, publishes the
 * choice and then requests the address from the published pair. The choice lives in the base class
 * and the address in m_state, so the two are published separately. m_depositRequest ties them
 * together: an answer is applied only while its number is still the latest.
 */
#include "features/wallet/deposit_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "features/wallet/wallet_view_logic.h"
#include "shared/holder_texts.h"

#include <QPointer>

DepositCubit::DepositCubit(std::shared_ptr<WalletRepository> repository, std::optional<QString> preferredNetwork,
                           QObject *parent)
    : TokenNetworkPicker(std::move(repository), Side::Deposit, parent), m_preferred(std::move(preferredNetwork))
{
}

void DepositCubit::emitState(DepositState next)
{
    publishState(this, m_state, std::move(next), &DepositState::depositFailure);
}

void DepositCubit::start()
{
    loadLists();
}

// The route's network wins only if the list contains it; otherwise the first entry is taken, and
// an empty list gives no network.
std::optional<NetworkInfo> DepositCubit::resolveInitialNetwork(const QList<NetworkInfo> &list) const
{
    if (list.isEmpty())
        return std::nullopt;
    if (m_preferred && !m_preferred->isEmpty()) {
        for (const NetworkInfo &n : list) {
            if (n.network == m_preferred)
                return n;
        }
    }
    return list.first();
}

void DepositCubit::listArrived(TokenNetworkChoice next)
{
    settle(std::move(next));
}

// The two lists may arrive in either order. With the networks first, no token is chosen yet, so a
// network can be picked but the request ends on the empty symbol. With the tokens first, there are
// no networks to offer, so nothing is requested until they come.
void DepositCubit::settle(TokenNetworkChoice next)
{
    next.offerNetworksOfToken();
    std::optional<NetworkInfo> choice = next.offered(next.network);
    if (!choice)
        choice = resolveInitialNetwork(next.networks);
    next.network = choice;
    publishChoice(std::move(next));
    if (this->choice().network)
        requestAddress();
}

void DepositCubit::tokenChosen(TokenNetworkChoice next)
{
    // An address answer under way belongs to the old token: it must not land under the new one.
    ++m_depositRequest;
    // Loading is lowered here because the dropped answer will not do it, and settle starts no new
    // request when the token offers no network. If request 4 was running, the number is now 5, so
    // answer 4 is ignored either way.
    DepositState cleared = state();
    cleared.deposit.reset();
    cleared.depositLoading = false;
    emitState(std::move(cleared));
    settle(std::move(next));
}

void DepositCubit::networkChosen(TokenNetworkChoice next)
{
    publishChoice(std::move(next));
    requestAddress();
}

void DepositCubit::requestAddress()
{
    const TokenNetworkChoice &c = choice();
    const QString network = c.network ? c.network->network.value_or(QString()) : QString();
    const QString token = c.token ? c.token->symbol.value_or(QString()).toUpper() : QString();
    guardedTask(fetchDepositInfo(network, token), "deposit address");
}

QCoro::Task<> DepositCubit::fetchDepositInfo(QString network, QString token)
{
    // Returns before taking a number, so an incomplete pair leaves a running request in force.
    if (network.isEmpty() || token.isEmpty())
        co_return;
    QPointer<DepositCubit> self(this);
    auto repository = m_repository;
    const quint64 request = ++m_depositRequest;
    DepositState loading = state();
    loading.depositLoading = true;
    loading.depositFailure.reset();
    loading.deposit.reset();
    emitState(std::move(loading));
    const auto result = co_await repository->getDepositInfo(network, token);
    // self is tested first, since m_depositRequest is a member and the object may be gone after
    // the wait.
    if (!self || request != m_depositRequest)
        co_return;
    DepositState next = state();
    next.depositLoading = false;
    if (result)
        next.deposit = *result;
    else
        next.depositFailure = result.error();
    emitState(std::move(next));
}

QString DepositCubit::depositFailureText() const
{
    return state().depositFailure ? describeFailure(*state().depositFailure) : QString();
}

QString DepositCubit::selectedSymbol() const
{
    const std::optional<PaymentToken> &selected = choice().token;
    if (!selected || !selected->symbol)
        return QStringLiteral("USDT");
    return selected->symbol->toUpper();
}

QString DepositCubit::selectedIconUrl() const
{
    const QString icon = choice().token ? choice().token->iconUrl.value_or(QString()) : QString();
    return WalletView::isWebAddress(icon) ? icon : QString();
}

QString DepositCubit::networkOptionLabel(const NetworkInfo &network) const
{
    return WalletView::depositNetworkLabel(network.network, network.name);
}

QString DepositCubit::networkLabel() const
{
    const std::optional<NetworkInfo> &selected = choice().network;
    return selected ? networkOptionLabel(*selected) : QString();
}

QString DepositCubit::noticeToken() const
{
    if (state().deposit && state().deposit->token)
        return state().deposit->token->toUpper();
    return selectedSymbol();
}

QString DepositCubit::shareLabel() const
{
    return choice().network ? networkLabel() : selectedSymbol();
}
