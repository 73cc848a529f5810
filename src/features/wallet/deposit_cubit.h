#pragma once

#include "features/wallet/wallet_repository.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <optional>

// The deposit screen's state: deposit tokens and networks (loaded side by side, settling after
// whichever answers last), the chosen pair and its deposit address. Every address request is
// tagged; an answer for a pair no longer chosen is dropped, so one network's address never shows
// under another's label.
class DepositCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by WalletScreens")
    Q_DISABLE_COPY_MOVE(DepositCubit)
    Q_PROPERTY(bool tokensLoading READ tokensLoading NOTIFY changed)
    Q_PROPERTY(bool hasTokensFailure READ hasTokensFailure NOTIFY changed)
    Q_PROPERTY(QString tokensFailureText READ tokensFailureText NOTIFY textsChanged)
    Q_PROPERTY(QVariantList tokens READ tokens NOTIFY changed)
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol NOTIFY changed)
    Q_PROPERTY(QString selectedIconUrl READ selectedIconUrl NOTIFY changed)
    Q_PROPERTY(bool networksLoading READ networksLoading NOTIFY changed)
    Q_PROPERTY(bool hasNetworksFailure READ hasNetworksFailure NOTIFY changed)
    Q_PROPERTY(QString networksFailureText READ networksFailureText NOTIFY textsChanged)
    Q_PROPERTY(QVariantList networks READ networks NOTIFY changed)
    Q_PROPERTY(bool hasNetwork READ hasNetwork NOTIFY changed)
    Q_PROPERTY(QString networkLabel READ networkLabel NOTIFY changed)
    Q_PROPERTY(bool networkSelectable READ networkSelectable NOTIFY changed)
    Q_PROPERTY(bool depositLoading READ depositLoading NOTIFY changed)
    Q_PROPERTY(bool hasDepositFailure READ hasDepositFailure NOTIFY changed)
    Q_PROPERTY(QString depositFailureText READ depositFailureText NOTIFY textsChanged)
    Q_PROPERTY(bool hasDeposit READ hasDeposit NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString noticeToken READ noticeToken NOTIFY changed)
    Q_PROPERTY(QString shareLabel READ shareLabel NOTIFY changed)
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

    bool tokensLoading() const { return m_tokensLoading; }
    bool hasTokensFailure() const { return m_tokensFailure.has_value(); }
    QString tokensFailureText() const;
    QVariantList tokens() const;
    QString selectedSymbol() const;
    QString selectedIconUrl() const;
    bool networksLoading() const { return m_networksLoading; }
    bool hasNetworksFailure() const { return m_networksFailure.has_value(); }
    QString networksFailureText() const;
    QVariantList networks() const;
    bool hasNetwork() const { return m_selectedNetwork.has_value(); }
    QString networkLabel() const;
    bool networkSelectable() const { return m_networks.size() >= 2; }
    bool depositLoading() const { return m_depositLoading; }
    bool hasDepositFailure() const { return m_depositFailure.has_value(); }
    QString depositFailureText() const;
    bool hasDeposit() const { return m_deposit.has_value(); }
    QString address() const { return m_deposit ? m_deposit->address.value_or(QString()) : QString(); }
    QString noticeToken() const;
    QString shareLabel() const; // the network's label, else the token symbol

Q_SIGNALS:
    void changed();
    void textsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filterNetworksByToken();
    std::optional<NetworkInfo> resolveInitialNetwork(const QList<NetworkInfo> &list) const;
    void requestAddress();
    void publish();

    std::shared_ptr<WalletRepository> m_repository;
    std::optional<QString> m_preferred;
    QList<PaymentToken> m_tokens;
    std::optional<PaymentToken> m_selectedToken;
    bool m_tokensLoading = true;
    std::optional<Failure> m_tokensFailure;
    QList<NetworkInfo> m_allNetworks;
    QList<NetworkInfo> m_networks;
    std::optional<NetworkInfo> m_selectedNetwork;
    bool m_networksLoading = true;
    std::optional<Failure> m_networksFailure;
    std::optional<DepositInfoResponse> m_deposit;
    bool m_depositLoading = false;
    std::optional<Failure> m_depositFailure;
    quint64 m_depositRequest = 0;
};
