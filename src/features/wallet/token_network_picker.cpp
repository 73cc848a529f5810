/*
 * Loads the token and network lists, keeps the chosen pair and serves both as rows for the
 * screens. Each list goes through fetchList, which marks it loading, waits, and either publishes a
 * failure or hands the updated choice to listArrived. User choices take a similar path:
 * selectToken and selectNetwork change a copy and pass it to tokenChosen or networkChosen. In
 * those hooks nothing is published here, so the subclass has to call publishChoice for the new
 * choice to take effect.
 */
#include "features/wallet/token_network_picker.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "features/wallet/wallet_view_logic.h"
#include "shared/holder_texts.h"

#include <QPointer>
#include <QSet>

#include <tuple>

void TokenNetworkChoice::offerNetworksOfToken()
{
    if (!token) {
        networks = allNetworks;
        return;
    }
    QSet<QString> ids;
    for (const TokenNetworkInfo &n : token->networks) {
        if (n.network)
            ids.insert(*n.network);
    }
    // Walks allNetworks rather than the token's own list, so the result keeps the service's order
    // and its full entries. If all holds A, B, C and the token names C, A, the offer is A, C; a
    // network missing from either side is left out.
    networks.clear();
    for (const NetworkInfo &n : allNetworks) {
        if (n.network && ids.contains(*n.network))
            networks << n;
    }
}

std::optional<NetworkInfo> TokenNetworkChoice::offered(const std::optional<NetworkInfo> &wanted) const
{
    std::optional<NetworkInfo> found;
    if (!wanted)
        return found;
    // The loop runs to the end, so among entries with the same identifier the last one is
    // returned.
    for (const NetworkInfo &n : networks) {
        if (n.network == wanted->network)
            found = n;
    }
    return found;
}

TokenNetworkPicker::TokenNetworkPicker(std::shared_ptr<WalletRepository> repository, Side side, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_side(side)
{
    LanguageChangeRelay::follow(this);
}

void TokenNetworkPicker::publishChoice(TokenNetworkChoice next)
{
    // The two failures are what the texts notified by textsChanged are made from, so they are
    // named apart from the rest of the choice.
    publishState(this, m_choice, std::move(next),
                 [](const TokenNetworkChoice &c) { return std::tie(c.tokensFailure, c.networksFailure); });
}

void TokenNetworkPicker::loadLists()
{
    retryTokens();
    retryNetworks();
}

void TokenNetworkPicker::retryTokens()
{
    guardedTask(fetchPaymentTokens(), m_side == Side::Deposit ? "deposit tokens" : "withdraw tokens");
}

void TokenNetworkPicker::retryNetworks()
{
    guardedTask(fetchNetworks(), m_side == Side::Deposit ? "deposit networks" : "withdraw networks");
}

QList<PaymentToken> TokenNetworkPicker::openTokens(const QList<PaymentToken> &all) const
{
    QList<PaymentToken> open;
    for (const PaymentToken &t : all) {
        // A token whose flag is absent counts as closed.
        if ((m_side == Side::Deposit ? t.depositEnabled : t.withdrawEnabled).value_or(false))
            open << t;
    }
    // For a deposit, three tokens that are all closed are all offered; for a withdrawal the same
    // three give an empty list.
    if (open.isEmpty() && m_side == Side::Deposit)
        return all;
    return open;
}

template <typename Ask, typename Take>
QCoro::Task<> TokenNetworkPicker::fetchList(Ask ask, bool TokenNetworkChoice::*loading,
                                            std::optional<Failure> TokenNetworkChoice::*failure, Take take)
{
    QPointer<TokenNetworkPicker> self(this);
    auto repository = m_repository;
    TokenNetworkChoice asking = choice();
    asking.*loading = true;
    (asking.*failure).reset();
    publishChoice(std::move(asking));
    const auto result = co_await ask(*repository);
    if (!self)
        co_return;
    // Both lists are fetched at once into the same choice, so it must be read again after the
    // wait. Using the copy made before it would erase the other list if that one arrived
    // meanwhile, and set its loading flag again.
    TokenNetworkChoice next = choice();
    next.*loading = false;
    if (!result) {
        // Only the failure and the loading flag change; a list loaded earlier stays available.
        next.*failure = result.error();
        publishChoice(std::move(next));
        co_return;
    }
    take(next, *result);
    // The lowered loading flag is still unpublished at this point and reaches the screen only when
    // listArrived publishes next.
    listArrived(std::move(next));
}

QCoro::Task<> TokenNetworkPicker::fetchPaymentTokens()
{
    return fetchList([](WalletRepository &repository) { return repository.getPaymentTokens(); },
                     &TokenNetworkChoice::tokensLoading, &TokenNetworkChoice::tokensFailure,
                     [this](TokenNetworkChoice &next, const auto &answer) {
                         next.tokens = openTokens(answer.tokens);
                         // A deposit token already chosen survives a reload of the list; the first
                         // is taken only when there is none. A withdrawal is settled by itself
                         // only with exactly one open token: with two or more, next.token stays as
                         // it was, empty or chosen.
                         if (m_side == Side::Deposit && !next.token && !next.tokens.isEmpty())
                             next.token = next.tokens.first();
                         if (m_side == Side::Withdraw && next.tokens.size() == 1)
                             next.token = next.tokens.first();
                     });
}

QCoro::Task<> TokenNetworkPicker::fetchNetworks()
{
    return fetchList([](WalletRepository &repository) { return repository.getNetworks(); },
                     &TokenNetworkChoice::networksLoading, &TokenNetworkChoice::networksFailure,
                     [](TokenNetworkChoice &next, const auto &answer) { next.allNetworks = answer.networks; });
}

void TokenNetworkPicker::selectToken(int index)
{
    if (index < 0 || index >= choice().tokens.size())
        return;
    const PaymentToken &token = choice().tokens[index];
    if (m_side == Side::Deposit && choice().token && token.symbol == choice().token->symbol)
        return; // already chosen: its address stays
    if (m_side == Side::Withdraw && !token.withdrawEnabled.value_or(false))
        return;
    // Copies the choice before changing it, since token refers into the published list.
    TokenNetworkChoice next = choice();
    next.token = token;
    // The old network may not be offered by the new token. For a deposit, settle then finds
    // nothing to keep and picks again, starting from the preferred network.
    next.network.reset();
    tokenChosen(std::move(next));
}

void TokenNetworkPicker::selectNetwork(int index)
{
    // The index counts within the offered networks, the same list that networks() turns into rows,
    // and not within allNetworks.
    if (index < 0 || index >= choice().networks.size())
        return;
    TokenNetworkChoice next = choice();
    next.network = next.networks[index];
    networkChosen(std::move(next));
}

QString TokenNetworkPicker::tokensFailureText() const
{
    return choice().tokensFailure ? describeFailure(*choice().tokensFailure) : QString();
}

QString TokenNetworkPicker::networksFailureText() const
{
    return choice().networksFailure ? describeFailure(*choice().networksFailure) : QString();
}

QVariantList TokenNetworkPicker::tokens() const
{
    QVariantList out;
    const std::optional<PaymentToken> &selected = choice().token;
    for (const PaymentToken &t : choice().tokens) {
        const QString icon = t.iconUrl.value_or(QString());
        // The symbol is passed on as the service spells it and only the title is upper-cased; the
        // selected row is found by the unchanged symbol.
        out << QVariantMap{{QStringLiteral("symbol"), t.symbol.value_or(QString())},
                           {QStringLiteral("title"), t.symbol.value_or(QString()).toUpper()},
                           {QStringLiteral("subtitle"), t.displayName.value_or(QString())},
                           {QStringLiteral("iconUrl"), WalletView::isWebAddress(icon) ? icon : QString()},
                           {QStringLiteral("selected"), selected && t.symbol == selected->symbol}};
    }
    return out;
}

QVariantList TokenNetworkPicker::networks() const
{
    QVariantList out;
    const std::optional<NetworkInfo> &selected = choice().network;
    for (const NetworkInfo &n : choice().networks) {
        // The label comes from the subclass, while the selected row is matched by identifier, so
        // two networks with equal labels stay distinct.
        out << QVariantMap{{QStringLiteral("label"), networkOptionLabel(n)},
                           {QStringLiteral("id"), n.network.value_or(QString())},
                           {QStringLiteral("selected"), selected && n.network == selected->network}};
    }
    return out;
}
