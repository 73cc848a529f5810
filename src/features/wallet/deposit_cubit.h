#pragma once

#include "core/state/state_holder.h"
#include "features/wallet/wallet_repository.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <optional>

struct DepositState final {
    QList<PaymentToken> tokens; // the tokens open for deposit
    std::optional<PaymentToken> selectedToken;
    bool tokensLoading = true;
    std::optional<Failure> tokensFailure;
    QList<NetworkInfo> allNetworks;
    QList<NetworkInfo> networks; // those of allNetworks the chosen token offers
    std::optional<NetworkInfo> selectedNetwork;
    bool networksLoading = true;
    std::optional<Failure> networksFailure;
    std::optional<DepositInfoResponse> deposit; // the chosen pair's address
    bool depositLoading = false;
    std::optional<Failure> depositFailure;

    bool operator==(const DepositState &) const = default;
};

// The deposit screen's state: deposit tokens and networks (loaded side by side, settling after
// whichever answers last), the chosen pair and its deposit address. Every address request is
// tagged; an answer for a pair no longer chosen is dropped, so one network's address never shows
// under another's label.
class DepositCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by WalletScreens")
    Q_DISABLE_COPY_MOVE(DepositCubit)
    Q_PROPERTY(bool tokensLoading READ tokensLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasTokensFailure READ hasTokensFailure NOTIFY stateChanged)
    Q_PROPERTY(QString tokensFailureText READ tokensFailureText NOTIFY textsChanged)
    Q_PROPERTY(QVariantList tokens READ tokens NOTIFY stateChanged)
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString selectedIconUrl READ selectedIconUrl NOTIFY stateChanged)
    Q_PROPERTY(bool networksLoading READ networksLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasNetworksFailure READ hasNetworksFailure NOTIFY stateChanged)
    Q_PROPERTY(QString networksFailureText READ networksFailureText NOTIFY textsChanged)
    Q_PROPERTY(QVariantList networks READ networks NOTIFY stateChanged)
    Q_PROPERTY(bool hasNetwork READ hasNetwork NOTIFY stateChanged)
    Q_PROPERTY(QString networkLabel READ networkLabel NOTIFY stateChanged)
    Q_PROPERTY(bool networkSelectable READ networkSelectable NOTIFY stateChanged)
    Q_PROPERTY(bool depositLoading READ depositLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasDepositFailure READ hasDepositFailure NOTIFY stateChanged)
    Q_PROPERTY(QString depositFailureText READ depositFailureText NOTIFY textsChanged)
    Q_PROPERTY(bool hasDeposit READ hasDeposit NOTIFY stateChanged)
    Q_PROPERTY(QString address READ address NOTIFY stateChanged)
    Q_PROPERTY(QString noticeToken READ noticeToken NOTIFY stateChanged)
    Q_PROPERTY(QString shareLabel READ shareLabel NOTIFY stateChanged)
public:
    DepositCubit(std::shared_ptr<WalletRepository> repository, std::optional<QString> preferredNetwork,
                 QObject *parent = nullptr);

    QCoro::Task<> fetchPaymentTokens();
    QCoro::Task<> fetchNetworks();
    QCoro::Task<> fetchDepositInfo(QString network, QString token);

    Q_INVOKABLE void start();
    Q_INVOKABLE void retryTokens();
    Q_INVOKABLE void retryNetworks();
    Q_INVOKABLE void selectToken(int index);
    Q_INVOKABLE void selectNetwork(int index);

    const DepositState &state() const { return m_state.get(); }
    bool tokensLoading() const { return state().tokensLoading; }
    bool hasTokensFailure() const { return state().tokensFailure.has_value(); }
    QString tokensFailureText() const;
    QVariantList tokens() const;
    QString selectedSymbol() const;
    QString selectedIconUrl() const;
    bool networksLoading() const { return state().networksLoading; }
    bool hasNetworksFailure() const { return state().networksFailure.has_value(); }
    QString networksFailureText() const;
    QVariantList networks() const;
    bool hasNetwork() const { return state().selectedNetwork.has_value(); }
    QString networkLabel() const;
    bool networkSelectable() const { return state().networks.size() >= 2; }
    bool depositLoading() const { return state().depositLoading; }
    bool hasDepositFailure() const { return state().depositFailure.has_value(); }
    QString depositFailureText() const;
    bool hasDeposit() const { return state().deposit.has_value(); }
    QString address() const { return state().deposit ? state().deposit->address.value_or(QString()) : QString(); }
    QString noticeToken() const;
    QString shareLabel() const; // the network's label, else the token symbol

Q_SIGNALS:
    void stateChanged();
    void textsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Offers the networks of `next`'s token, keeps or picks the network, publishes, and asks for
    // the chosen pair's address.
    void filterNetworksByToken(DepositState next);
    std::optional<NetworkInfo> resolveInitialNetwork(const QList<NetworkInfo> &list) const;
    void requestAddress();
    void emitState(DepositState next);

    std::shared_ptr<WalletRepository> m_repository;
    std::optional<QString> m_preferred;
    StateHolder<DepositState> m_state;
    quint64 m_depositRequest = 0;
};
