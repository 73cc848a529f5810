#pragma once

#include "core/state/state_holder.h"
#include "features/wallet/wallet_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <optional>

// What a deposit or a withdrawal is made in: the tokens open for it, the networks, the chosen
// pair, and each list's loading state and failure.
struct TokenNetworkChoice final {
    QList<PaymentToken> tokens; // those open for this side
    std::optional<PaymentToken> token;
    bool tokensLoading = true;
    std::optional<Failure> tokensFailure;
    QList<NetworkInfo> allNetworks;
    QList<NetworkInfo> networks; // those of allNetworks the chosen token offers; all without a token
    std::optional<NetworkInfo> network;
    bool networksLoading = true;
    std::optional<Failure> networksFailure;

    bool operator==(const TokenNetworkChoice &) const = default;

    // Offers the networks of the chosen token (every network while none is chosen).
    void offerNetworksOfToken();
    // The offered network with `wanted`'s identifier, if any.
    std::optional<NetworkInfo> offered(const std::optional<NetworkInfo> &wanted) const;
};

// The part the deposit and withdraw screens share: both load the tokens and the networks side by
// side (the choice settles after whichever answers last), offer the tokens open for their side,
// then the networks of the chosen token, and show each list's loading state and failure with a
// retry. The screens' token and network rows (widgets/TokenNetworkRow.qml) read a holder through
// this type; what follows a choice (an address to show, a fee to estimate) is the holder's.
class TokenNetworkPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the deposit and withdraw holders are the pickers")
    Q_DISABLE_COPY_MOVE(TokenNetworkPicker)
    Q_PROPERTY(bool tokensLoading READ tokensLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasTokensFailure READ hasTokensFailure NOTIFY stateChanged)
    Q_PROPERTY(QString tokensFailureText READ tokensFailureText NOTIFY textsChanged)
    Q_PROPERTY(QVariantList tokens READ tokens NOTIFY stateChanged)
    Q_PROPERTY(bool networksLoading READ networksLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasNetworksFailure READ hasNetworksFailure NOTIFY stateChanged)
    Q_PROPERTY(QString networksFailureText READ networksFailureText NOTIFY textsChanged)
    Q_PROPERTY(QVariantList networks READ networks NOTIFY stateChanged)
    Q_PROPERTY(bool hasNetwork READ hasNetwork NOTIFY stateChanged)
public:
    // Which tokens are open and which one is chosen by itself: for a deposit those that take
    // deposits (every token when none does) and the first; for a withdrawal those that can be
    // withdrawn, and the only one.
    enum class Side { Deposit, Withdraw };

    QCoro::Task<> fetchPaymentTokens();
    QCoro::Task<> fetchNetworks();

    Q_INVOKABLE void retryTokens();
    Q_INVOKABLE void retryNetworks();
    Q_INVOKABLE void selectToken(int index);
    Q_INVOKABLE void selectNetwork(int index);

    const TokenNetworkChoice &choice() const { return m_choice.get(); }
    bool tokensLoading() const { return choice().tokensLoading; }
    bool hasTokensFailure() const { return choice().tokensFailure.has_value(); }
    QString tokensFailureText() const;
    // The token sheet's rows: symbol, title, subtitle, iconUrl (web addresses only), selected.
    QVariantList tokens() const;
    bool networksLoading() const { return choice().networksLoading; }
    bool hasNetworksFailure() const { return choice().networksFailure.has_value(); }
    QString networksFailureText() const;
    // The network sheet's rows: label, id, selected.
    QVariantList networks() const;
    bool hasNetwork() const { return choice().network.has_value(); }

Q_SIGNALS:
    void stateChanged();
    void textsChanged();

protected:
    TokenNetworkPicker(std::shared_ptr<WalletRepository> repository, Side side, QObject *parent);

    // Asks for both lists at once.
    void loadLists();
    void publishChoice(TokenNetworkChoice next);

    // A list arrived: `next` holds it, and the token chosen by itself if any. The holder offers
    // the networks, settles the network and publishes.
    virtual void listArrived(TokenNetworkChoice next) = 0;
    // The user chose a token (`next` has it, and no network yet) or a network.
    virtual void tokenChosen(TokenNetworkChoice next) = 0;
    virtual void networkChosen(TokenNetworkChoice next) = 0;
    // How a network reads in its sheet.
    virtual QString networkOptionLabel(const NetworkInfo &network) const = 0;

    std::shared_ptr<WalletRepository> m_repository;

private:
    QList<PaymentToken> openTokens(const QList<PaymentToken> &all) const;
    // Asks for one list (`ask`), showing it loading meanwhile; a failure is kept for the row, an
    // answer goes into the choice through `take` and settles it.
    template <typename Ask, typename Take>
    QCoro::Task<> fetchList(Ask ask, bool TokenNetworkChoice::*loading,
                            std::optional<Failure> TokenNetworkChoice::*failure, Take take);

    Side m_side;
    StateHolder<TokenNetworkChoice> m_choice;
};
