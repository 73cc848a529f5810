#pragma once

#include "core/state/state_holder.h"
#include "features/wallet/token_network_picker.h"
#include "features/wallet/wallet_repository.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <optional>

struct DepositState final {
    std::optional<DepositInfoResponse> deposit; // the chosen pair's address
    bool depositLoading = false;
    std::optional<Failure> depositFailure;

    bool operator==(const DepositState &) const = default;
};

// The deposit screen's state: deposit tokens and networks (the shared picker's) with the route's
// network preferred, and the chosen pair's deposit address. Every address request is tagged; an
// answer for a pair no longer chosen is dropped, so one network's address never shows under
// another's label.
class DepositCubit final : public TokenNetworkPicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by WalletScreens")
    Q_DISABLE_COPY_MOVE(DepositCubit)
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString selectedIconUrl READ selectedIconUrl NOTIFY stateChanged)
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

    QCoro::Task<> fetchDepositInfo(QString network, QString token);

    Q_INVOKABLE void start();

    const DepositState &state() const { return m_state.get(); }
    QString selectedSymbol() const;
    QString selectedIconUrl() const;
    QString networkLabel() const;
    bool networkSelectable() const { return choice().networks.size() >= 2; }
    bool depositLoading() const { return state().depositLoading; }
    bool hasDepositFailure() const { return state().depositFailure.has_value(); }
    QString depositFailureText() const;
    bool hasDeposit() const { return state().deposit.has_value(); }
    QString address() const { return state().deposit ? state().deposit->address.value_or(QString()) : QString(); }
    QString noticeToken() const;
    QString shareLabel() const; // the network's label, else the token symbol

protected:
    void listArrived(TokenNetworkChoice next) override;
    void tokenChosen(TokenNetworkChoice next) override;
    void networkChosen(TokenNetworkChoice next) override;
    QString networkOptionLabel(const NetworkInfo &network) const override;

private:
    // Offers the networks of `next`'s token, keeps or picks the network, publishes, and asks for
    // the chosen pair's address.
    void settle(TokenNetworkChoice next);
    std::optional<NetworkInfo> resolveInitialNetwork(const QList<NetworkInfo> &list) const;
    void requestAddress();
    void emitState(DepositState next);

    std::optional<QString> m_preferred;
    StateHolder<DepositState> m_state;
    quint64 m_depositRequest = 0;
};
