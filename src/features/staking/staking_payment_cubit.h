#pragma once

#include "core/money/decimal.h"
#include "core/network/models/wallet_dto.h"
#include "core/state/state_holder.h"
#include "features/staking/staking_navigation.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include <memory>
#include <optional>

class Clock;
class StakingCubit;
class StakingRepository;
class TokenRegistry;
class WalletCubit;

// What a paying staking screen is given: the app-wide wallet and staking holders, the prices, the
// token formats, the clock, and the pages it opens. A screen without navigation shows figures only.
struct StakingPaymentDeps {
    WalletCubit *wallet = nullptr;
    StakingCubit *staking = nullptr;
    std::shared_ptr<StakingRepository> repository;
    TokenRegistry *tokens = nullptr;
    const Clock *clock = nullptr;
    // Shared with the payments under way, which show their receipt after the screen has gone.
    std::shared_ptr<StakingNavigation> navigation;
};

// What a paying screen chose and loaded itself; the balance, tiers and token list it shows are
// read from the app-wide holders.
struct StakingPaymentState final {
    QString symbol = QStringLiteral("USDT"); // the paying token, upper-cased
    QList<PriceItem> prices;
    bool opened = false; // the opening's loads have finished
    bool busy = false;   // a confirmation is open
    int quantity = 1;    // units to buy (the subscribe screen)

    bool operator==(const StakingPaymentState &) const = default;
};

// The part that subscribe and renew share: the chosen payment token, its balance, the tokens that
// may pay, and what one ORVA costs in the chosen token. On open it refreshes the wallet (balance
// and token list) and loads the prices; amounts stay exact decimals throughout.
//
// Another token than ORVA costs ORVA amount × ORVA's USDT price ÷ the token's USDT price (USDT is
// 1); a token whose price is unknown is not offered, and without ORVA's price only ORVA can pay.
class StakingPaymentCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(StakingPaymentCubit)
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString selectedIconUrl READ selectedIconUrl NOTIFY stateChanged)
    Q_PROPERTY(bool isOrvaSelected READ isOrvaSelected NOTIFY stateChanged)
    // The balance (and what the screen needs besides) has loaded since the screen opened.
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    // What the opening could not load, which leaves the screen unable to pay until a retry: the
    // wallet balance, and (renewal only) the tier list that prices the new period.
    Q_PROPERTY(bool balanceFailed READ balanceFailed NOTIFY stateChanged)
    Q_PROPERTY(bool plansFailed READ plansFailed NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY stateChanged)
    // Price of one ORVA in the chosen token; "" when unknown.
    Q_PROPERTY(QString rateText READ rateText NOTIFY stateChanged)
    // One ORVA in USDT; "" when unknown.
    Q_PROPERTY(QString orvaPriceUsdtText READ orvaPriceUsdtText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList tokenOptions READ tokenOptions NOTIFY stateChanged)
    // What the screen asks to pay, in the chosen token; "" when that token's price is unknown.
    Q_PROPERTY(QString totalInTokenText READ totalInTokenText NOTIFY stateChanged)
    Q_PROPERTY(bool insufficient READ insufficient NOTIFY stateChanged)
    Q_PROPERTY(bool priceUnavailable READ priceUnavailable NOTIFY stateChanged)
public:
    StakingPaymentCubit(StakingPaymentDeps deps, QObject *parent = nullptr);
    ~StakingPaymentCubit() override;

    // The refreshes of an opening screen; the factory starts it.
    QCoro::Task<> open();
    Q_INVOKABLE void startOpen();
    // Runs the opening's loads again (nothing while they are under way).
    Q_INVOKABLE void retry();
    // Picks a token by symbol (stored upper-cased).
    Q_INVOKABLE void selectToken(const QString &symbol);

    const StakingPaymentState &state() const { return m_state.get(); }
    QString selectedSymbol() const { return state().symbol; }
    QString selectedIconUrl() const;
    bool isOrvaSelected() const;
    virtual bool ready() const;
    bool balanceFailed() const;
    bool plansFailed() const;
    bool busy() const { return state().busy; }
    QString balanceText() const;
    QString rateText() const;
    QString orvaPriceUsdtText() const;
    // [{symbol, title, subtitle, iconUrl, selected}], purchase-enabled tokens with a known price,
    // by sort order (none counts as 99).
    QVariantList tokenOptions() const;

    // Exact values.
    std::optional<money::Decimal> orvaPriceUsdt() const;
    std::optional<money::Decimal> tokenPriceUsdt(const QString &symbol) const;
    // One ORVA in `symbol`; ORVA itself is 1.
    std::optional<money::Decimal> orvaIn(const QString &symbol) const;
    // An ORVA amount in the chosen token.
    std::optional<money::Decimal> inSelectedToken(const money::Decimal &orva) const;
    money::Decimal balanceOf(const QString &symbol) const;
    money::Decimal selectedBalance() const { return balanceOf(state().symbol); }
    QString fmt(const money::Decimal &v) const; // chosen token
    QString fmtOrva(const money::Decimal &v) const;
    QString fmtFor(const QString &symbol, const money::Decimal &v) const;
    bool opened() const { return state().opened; }

    // The ORVA amount the screen asks to pay (none here: a screen that only formats figures), and
    // whether anything is to be paid at all.
    virtual money::Decimal orvaToPay() const { return {}; }
    virtual bool needsPayment() const { return true; }
    std::optional<money::Decimal> totalInToken() const { return inSelectedToken(orvaToPay()); }
    QString totalInTokenText() const;
    // The chosen token's balance is below the amount, once the balance has loaded.
    bool insufficient() const;
    // The amount cannot be priced in the chosen token.
    bool priceUnavailable() const;
    // The user's sentence for the staking holder's last failure, which it then forgets.
    QString takeStakingFailure() const;

Q_SIGNALS:
    // Also when the wallet, staking or token holders publish, or the language changes: the texts
    // shown here are made from them.
    void stateChanged();

protected:
    virtual bool needsTiers() const { return false; }
    void setBusy(bool busy);
    void emitState(StakingPaymentState next);

    StakingPaymentDeps m_deps;

private:
    StateHolder<StakingPaymentState> m_state;
};
