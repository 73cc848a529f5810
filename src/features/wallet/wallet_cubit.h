#pragma once

#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/money/decimal.h"
#include "core/state/state_holder.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/wallet_state.h"

#include <QCoroTask>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

#include <memory>

// The app-wide holder of the user's wallet (one per run, from the registry). Wallet screens, the
// premium flow and staking read its state; premium and staking call refresh() after moving tokens.
//
// C++ users read state() (balance via BalanceResponse::getToken, tokens, networks, prices) and
// listen to stateChanged(). available(symbol) gives a token's spendable amount exactly.
class WalletCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(WalletCubit)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY stateChanged)
    Q_PROPERTY(bool refDataLoaded READ refDataLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(QString totalAssetsUsdt READ totalAssetsUsdt NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    // The failure's sentence in the active language; follows a language switch.
    Q_PROPERTY(QString failureText READ failureText NOTIFY textsChanged)
public:
    explicit WalletCubit(std::shared_ptr<WalletRepository> repository, QObject *parent = nullptr);
    ~WalletCubit() override;

    static WalletCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<WalletCubit>(); }

    const WalletState &state() const { return m_state.get(); }

    // Loads tokens, networks and prices together, until they have loaded completely once; each
    // answer that arrives replaces its list, a failed one keeps it. Never fails.
    QCoro::Task<> ensureRefData();
    // Reloads the balance and page 1 of the history. Only the newest of overlapping calls
    // publishes; a failure lands in state().failure and keeps the old values. Never fails.
    QCoro::Task<> refresh();
    // Back to the initial state, dropping every answer still under way. Call it when the
    // signed-in user ends (sign-out, session expiry, account deletion).
    Q_INVOKABLE void reset();
    // No more publications (the holder is never closed in the app; tests close it).
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

    // The same operations for views and callbacks: started, not awaited.
    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void startEnsureRefData();

    // A token's spendable amount ("available" of its balance row), exact; 0 when unknown or
    // unreadable.
    money::Decimal available(const QString &symbol) const;
    // The same as text for views ("0" when unknown).
    Q_INVOKABLE QString availableText(const QString &symbol) const { return available(symbol).toString(); }

    bool isLoading() const { return state().isLoading; }
    bool hasBalance() const { return state().balance.has_value(); }
    bool refDataLoaded() const { return state().refDataLoaded; }
    bool hasMore() const { return state().hasMore; }
    QString totalAssetsUsdt() const;
    bool hasFailure() const { return state().failure.has_value(); }
    QString failureText() const;

    // Whether a history page means more pages exist.
    [[nodiscard]] static bool pageHasMore(const TransactionsResponse &page);

Q_SIGNALS:
    void stateChanged();
    void textsChanged();

private:
    void emitState(WalletState next);

    std::shared_ptr<WalletRepository> m_repository;
    StateHolder<WalletState> m_state;
    quint64 m_refreshGeneration = 0;
    quint64 m_session = 0; // bumped by reset: answers of an earlier session are dropped
    bool m_closed = false;
};
