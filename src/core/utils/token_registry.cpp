/*
 * Holds one token list and answers questions about a symbol by searching it from the front; an
 * unknown symbol gives no value rather than an error.
 */
#include "core/utils/token_registry.h"

#include "core/utils/wallet_formatter.h"

void TokenRegistry::setTokens(QList<PaymentToken> tokens)
{
    m_tokens = std::move(tokens);
    Q_EMIT tokensChanged();
}

// The pointer refers into m_tokens, so it must not be kept past the next setTokens(). With
// duplicate symbols the first one wins.
const PaymentToken *TokenRegistry::find(const QString &symbol) const
{
    if (symbol.isEmpty())
        return nullptr;
    const QString wanted = symbol.toUpper();
    for (const PaymentToken &t : m_tokens)
        if (t.symbol && t.symbol->toUpper() == wanted)
            return &t;
    return nullptr;
}

std::optional<QString> TokenRegistry::iconUrl(const QString &symbol) const
{
    const PaymentToken *t = find(symbol);
    return t ? t->iconUrl : std::nullopt;
}

std::optional<int> TokenRegistry::decimals(const QString &symbol) const
{
    const PaymentToken *t = find(symbol);
    // Unknown token and token without decimals look the same to the caller: formatAmount() then
    // uses the default of 4.
    if (!t || !t->decimals)
        return std::nullopt;
    // Clamped again by the formatter; this only keeps a huge value from overflowing int.
    return int(std::clamp<qint64>(*t->decimals, -1, 99));
}

QString TokenRegistry::formatAmount(const QString &symbol, const QString &amount) const
{
    return WalletFormat::formatAmount(std::optional<QString>(amount), decimals(symbol));
}
