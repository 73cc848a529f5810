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

void DepositCubit::publish()
{
    Q_EMIT changed();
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
    m_tokensLoading = true;
    m_tokensFailure.reset();
    publish();
    const auto result = co_await repository->getPaymentTokens();
    if (!self)
        co_return;
    m_tokensLoading = false;
    if (!result) {
        m_tokensFailure = result.error();
        publish();
        co_return;
    }
    QList<PaymentToken> offered;
    for (const PaymentToken &t : result->tokens) {
        if (t.depositEnabled.value_or(false))
            offered << t;
    }
    if (offered.isEmpty())
        offered = result->tokens;
    m_tokens = offered;
    if (!m_selectedToken && !m_tokens.isEmpty())
        m_selectedToken = m_tokens.first();
    filterNetworksByToken();
}

QCoro::Task<> DepositCubit::fetchNetworks()
{
    QPointer<DepositCubit> self(this);
    auto repository = m_repository;
    m_networksLoading = true;
    m_networksFailure.reset();
    publish();
    const auto result = co_await repository->getNetworks();
    if (!self)
        co_return;
    m_networksLoading = false;
    if (!result) {
        m_networksFailure = result.error();
        publish();
        co_return;
    }
    m_allNetworks = result->networks;
    filterNetworksByToken();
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

void DepositCubit::filterNetworksByToken()
{
    QList<NetworkInfo> offered;
    if (!m_selectedToken) {
        offered = m_allNetworks;
    } else {
        QSet<QString> ids;
        for (const TokenNetworkInfo &n : m_selectedToken->networks) {
            if (n.network)
                ids.insert(*n.network);
        }
        for (const NetworkInfo &n : m_allNetworks) {
            if (n.network && ids.contains(*n.network))
                offered << n;
        }
    }
    std::optional<NetworkInfo> choice;
    if (m_selectedNetwork) {
        for (const NetworkInfo &n : offered) {
            if (n.network == m_selectedNetwork->network)
                choice = n;
        }
    }
    if (!choice)
        choice = resolveInitialNetwork(offered);
    m_networks = offered;
    m_selectedNetwork = choice;
    publish();
    if (m_selectedNetwork)
        requestAddress();
}

void DepositCubit::requestAddress()
{
    const QString network = m_selectedNetwork ? m_selectedNetwork->network.value_or(QString()) : QString();
    const QString token = m_selectedToken ? m_selectedToken->symbol.value_or(QString()).toUpper() : QString();
    guardedTask(fetchDepositInfo(network, token), "deposit address");
}

QCoro::Task<> DepositCubit::fetchDepositInfo(QString network, QString token)
{
    if (network.isEmpty() || token.isEmpty())
        co_return;
    QPointer<DepositCubit> self(this);
    auto repository = m_repository;
    const quint64 request = ++m_depositRequest;
    m_depositLoading = true;
    m_depositFailure.reset();
    m_deposit.reset();
    publish();
    const auto result = co_await repository->getDepositInfo(network, token);
    if (!self || request != m_depositRequest)
        co_return;
    m_depositLoading = false;
    if (result)
        m_deposit = *result;
    else
        m_depositFailure = result.error();
    publish();
}

void DepositCubit::selectToken(int index)
{
    if (index < 0 || index >= m_tokens.size())
        return;
    const PaymentToken &token = m_tokens[index];
    if (m_selectedToken && token.symbol == m_selectedToken->symbol)
        return;
    m_selectedToken = token;
    m_selectedNetwork.reset();
    m_deposit.reset();
    // An address answer under way belongs to the old token: it must not land under the new one.
    ++m_depositRequest;
    m_depositLoading = false;
    filterNetworksByToken();
}

void DepositCubit::selectNetwork(int index)
{
    if (index < 0 || index >= m_networks.size())
        return;
    m_selectedNetwork = m_networks[index];
    publish();
    requestAddress();
}

QString DepositCubit::tokensFailureText() const
{
    return m_tokensFailure ? describeFailure(*m_tokensFailure) : QString();
}

QString DepositCubit::networksFailureText() const
{
    return m_networksFailure ? describeFailure(*m_networksFailure) : QString();
}

QString DepositCubit::depositFailureText() const
{
    return m_depositFailure ? describeFailure(*m_depositFailure) : QString();
}

QVariantList DepositCubit::tokens() const
{
    QVariantList out;
    for (const PaymentToken &t : m_tokens) {
        const QString icon = t.iconUrl.value_or(QString());
        out << QVariantMap{{QStringLiteral("symbol"), t.symbol.value_or(QString())},
                           {QStringLiteral("title"), t.symbol.value_or(QString()).toUpper()},
                           {QStringLiteral("subtitle"), t.displayName.value_or(QString())},
                           {QStringLiteral("iconUrl"), WalletView::isWebAddress(icon) ? icon : QString()},
                           {QStringLiteral("selected"), m_selectedToken && t.symbol == m_selectedToken->symbol}};
    }
    return out;
}

QString DepositCubit::selectedSymbol() const
{
    if (!m_selectedToken || !m_selectedToken->symbol)
        return QStringLiteral("USDT");
    return m_selectedToken->symbol->toUpper();
}

QString DepositCubit::selectedIconUrl() const
{
    const QString icon = m_selectedToken ? m_selectedToken->iconUrl.value_or(QString()) : QString();
    return WalletView::isWebAddress(icon) ? icon : QString();
}

QVariantList DepositCubit::networks() const
{
    QVariantList out;
    for (const NetworkInfo &n : m_networks) {
        out << QVariantMap{{QStringLiteral("label"), WalletView::depositNetworkLabel(n.network, n.name)},
                           {QStringLiteral("selected"), m_selectedNetwork && n.network == m_selectedNetwork->network}};
    }
    return out;
}

QString DepositCubit::networkLabel() const
{
    return m_selectedNetwork ? WalletView::depositNetworkLabel(m_selectedNetwork->network, m_selectedNetwork->name)
                             : QString();
}

QString DepositCubit::noticeToken() const
{
    if (m_deposit && m_deposit->token)
        return m_deposit->token->toUpper();
    return selectedSymbol();
}

QString DepositCubit::shareLabel() const
{
    return m_selectedNetwork ? networkLabel() : selectedSymbol();
}
