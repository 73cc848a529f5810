#include "features/wallet/deposit_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "features/wallet/wallet_view_logic.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>

DepositCubit::DepositCubit(std::shared_ptr<WalletRepository> repository, std::optional<QString> preferredNetwork,
                           QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_preferred(std::move(preferredNetwork))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool DepositCubit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT textsChanged();
    return QObject::eventFilter(watched, event);
}

void DepositCubit::emitState(DepositState next)
{
    const bool failuresChanged = next.tokensFailure != state().tokensFailure ||
                                 next.networksFailure != state().networksFailure ||
                                 next.depositFailure != state().depositFailure;
    if (!m_state.publish(std::move(next)))
        return;
    Q_EMIT stateChanged();
    if (failuresChanged)
        Q_EMIT textsChanged();
}

void DepositCubit::start()
{
    guardedTask(fetchPaymentTokens(), "deposit tokens");
    guardedTask(fetchNetworks(), "deposit networks");
}

void DepositCubit::retryTokens()
{
    guardedTask(fetchPaymentTokens(), "deposit tokens");
}

void DepositCubit::retryNetworks()
{
    guardedTask(fetchNetworks(), "deposit networks");
}

QCoro::Task<> DepositCubit::fetchPaymentTokens()
{
    QPointer<DepositCubit> self(this);
    auto repository = m_repository;
    DepositState loading = state();
    loading.tokensLoading = true;
    loading.tokensFailure.reset();
    emitState(std::move(loading));
    const auto result = co_await repository->getPaymentTokens();
    if (!self)
        co_return;
    DepositState next = state();
    next.tokensLoading = false;
    if (!result) {
        next.tokensFailure = result.error();
        emitState(std::move(next));
        co_return;
    }
    QList<PaymentToken> offered;
    for (const PaymentToken &t : result->tokens) {
        if (t.depositEnabled.value_or(false))
            offered << t;
    }
    if (offered.isEmpty())
        offered = result->tokens;
    next.tokens = offered;
    if (!next.selectedToken && !next.tokens.isEmpty())
        next.selectedToken = next.tokens.first();
    filterNetworksByToken(std::move(next));
}

QCoro::Task<> DepositCubit::fetchNetworks()
{
    QPointer<DepositCubit> self(this);
    auto repository = m_repository;
    DepositState loading = state();
    loading.networksLoading = true;
    loading.networksFailure.reset();
    emitState(std::move(loading));
    const auto result = co_await repository->getNetworks();
    if (!self)
        co_return;
    DepositState next = state();
    next.networksLoading = false;
    if (!result) {
        next.networksFailure = result.error();
        emitState(std::move(next));
        co_return;
    }
    next.allNetworks = result->networks;
    filterNetworksByToken(std::move(next));
}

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

void DepositCubit::filterNetworksByToken(DepositState next)
{
    QList<NetworkInfo> offered;
    if (!next.selectedToken) {
        offered = next.allNetworks;
    } else {
        QSet<QString> ids;
        for (const TokenNetworkInfo &n : next.selectedToken->networks) {
            if (n.network)
                ids.insert(*n.network);
        }
        for (const NetworkInfo &n : next.allNetworks) {
            if (n.network && ids.contains(*n.network))
                offered << n;
        }
    }
    std::optional<NetworkInfo> choice;
    if (next.selectedNetwork) {
        for (const NetworkInfo &n : offered) {
            if (n.network == next.selectedNetwork->network)
                choice = n;
        }
    }
    if (!choice)
        choice = resolveInitialNetwork(offered);
    next.networks = offered;
    next.selectedNetwork = choice;
    emitState(std::move(next));
    if (state().selectedNetwork)
        requestAddress();
}

void DepositCubit::requestAddress()
{
    const DepositState &s = state();
    const QString network = s.selectedNetwork ? s.selectedNetwork->network.value_or(QString()) : QString();
    const QString token = s.selectedToken ? s.selectedToken->symbol.value_or(QString()).toUpper() : QString();
    guardedTask(fetchDepositInfo(network, token), "deposit address");
}

QCoro::Task<> DepositCubit::fetchDepositInfo(QString network, QString token)
{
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

void DepositCubit::selectToken(int index)
{
    if (index < 0 || index >= state().tokens.size())
        return;
    DepositState next = state();
    const PaymentToken &token = next.tokens[index];
    if (next.selectedToken && token.symbol == next.selectedToken->symbol)
        return;
    next.selectedToken = token;
    next.selectedNetwork.reset();
    next.deposit.reset();
    // An address answer under way belongs to the old token: it must not land under the new one.
    ++m_depositRequest;
    next.depositLoading = false;
    filterNetworksByToken(std::move(next));
}

void DepositCubit::selectNetwork(int index)
{
    if (index < 0 || index >= state().networks.size())
        return;
    DepositState next = state();
    next.selectedNetwork = next.networks[index];
    emitState(std::move(next));
    requestAddress();
}

QString DepositCubit::tokensFailureText() const
{
    return state().tokensFailure ? describeFailure(*state().tokensFailure) : QString();
}

QString DepositCubit::networksFailureText() const
{
    return state().networksFailure ? describeFailure(*state().networksFailure) : QString();
}

QString DepositCubit::depositFailureText() const
{
    return state().depositFailure ? describeFailure(*state().depositFailure) : QString();
}

QVariantList DepositCubit::tokens() const
{
    QVariantList out;
    const std::optional<PaymentToken> &selected = state().selectedToken;
    for (const PaymentToken &t : state().tokens) {
        const QString icon = t.iconUrl.value_or(QString());
        out << QVariantMap{{QStringLiteral("symbol"), t.symbol.value_or(QString())},
                           {QStringLiteral("title"), t.symbol.value_or(QString()).toUpper()},
                           {QStringLiteral("subtitle"), t.displayName.value_or(QString())},
                           {QStringLiteral("iconUrl"), WalletView::isWebAddress(icon) ? icon : QString()},
                           {QStringLiteral("selected"), selected && t.symbol == selected->symbol}};
    }
    return out;
}

QString DepositCubit::selectedSymbol() const
{
    const std::optional<PaymentToken> &selected = state().selectedToken;
    if (!selected || !selected->symbol)
        return QStringLiteral("USDT");
    return selected->symbol->toUpper();
}

QString DepositCubit::selectedIconUrl() const
{
    const QString icon = state().selectedToken ? state().selectedToken->iconUrl.value_or(QString()) : QString();
    return WalletView::isWebAddress(icon) ? icon : QString();
}

QVariantList DepositCubit::networks() const
{
    QVariantList out;
    const std::optional<NetworkInfo> &selected = state().selectedNetwork;
    for (const NetworkInfo &n : state().networks) {
        out << QVariantMap{{QStringLiteral("label"), WalletView::depositNetworkLabel(n.network, n.name)},
                           {QStringLiteral("selected"), selected && n.network == selected->network}};
    }
    return out;
}

QString DepositCubit::networkLabel() const
{
    const std::optional<NetworkInfo> &selected = state().selectedNetwork;
    return selected ? WalletView::depositNetworkLabel(selected->network, selected->name) : QString();
}

QString DepositCubit::noticeToken() const
{
    if (state().deposit && state().deposit->token)
        return state().deposit->token->toUpper();
    return selectedSymbol();
}

QString DepositCubit::shareLabel() const
{
    return state().selectedNetwork ? networkLabel() : selectedSymbol();
}
