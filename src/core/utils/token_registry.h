#pragma once

#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/network/models/wallet_dto.h"

#include <QJSEngine>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

// The app-wide copy of the service's supported tokens, for formatting amounts by each token's
// decimals and for token logos. Empty until the first successful token-list fetch (every amount
// then uses 4 decimals); every later successful fetch replaces the whole list, also with an empty
// one. Only the wallet repository writes it.
class TokenRegistry final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(TokenRegistry)
public:
    // No default constructor: QML would make an empty registry of its own instead of asking create().
    explicit TokenRegistry(QObject *parent) : QObject(parent) {}

    static TokenRegistry *create(QQmlEngine *, QJSEngine *) { return registrySingleton<TokenRegistry>(); }

    const QList<PaymentToken> &tokens() const { return m_tokens; }
    void setTokens(QList<PaymentToken> tokens);

    // Lookups match the symbol case-insensitively; the empty symbol finds nothing.
    std::optional<QString> iconUrl(const QString &symbol) const;
    std::optional<int> decimals(const QString &symbol) const;

    // For views, which pass amounts as their exact text: a decimal text of the service (a balance,
    // a price) shown with the token's decimals, and the logo address or "" when unknown. Both
    // change when the token list is replaced (tokensChanged), so bindings that call them follow.
    Q_INVOKABLE QString formatAmount(const QString &symbol, const QString &amount) const;
    Q_INVOKABLE QString iconUrlOf(const QString &symbol) const { return iconUrl(symbol).value_or(QString()); }

Q_SIGNALS:
    void tokensChanged();

private:
    const PaymentToken *find(const QString &symbol) const;

    QList<PaymentToken> m_tokens;
};
