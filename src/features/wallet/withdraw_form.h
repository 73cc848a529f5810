#pragma once

#include "core/money/decimal.h"
#include "features/wallet/token_network_picker.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/wallet_route_values.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <memory>
#include <optional>

class WalletCubit;

// The withdraw screen's form. Every amount test, sum and difference is exact (money::Decimal):
// the send rule, the warnings, the red "available" row and Max agree with each other. A fee
// estimate in another token than the withdrawal keeps its own symbol and takes no part in Max,
// Remaining, Total deduction, the balance warning or the send rule. Each estimate request is
// numbered and only the newest one's answer is applied; choosing another token or network retires
// the one under way. Tokens and networks load and are chosen through the shared picker.
class WithdrawForm final : public TokenNetworkPicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by WalletScreens")
    Q_DISABLE_COPY_MOVE(WithdrawForm)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY stateChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY stateChanged)
    Q_PROPERTY(QString tokenIconUrl READ tokenIconUrl NOTIFY stateChanged)
    Q_PROPERTY(int networkCount READ networkCount NOTIFY stateChanged)
    Q_PROPERTY(QString networkName READ networkName NOTIFY stateChanged)
    Q_PROPERTY(QString networkId READ networkId NOTIFY stateChanged)
    Q_PROPERTY(bool networkAutoDetected READ networkAutoDetected NOTIFY stateChanged)
    Q_PROPERTY(QString address READ address NOTIFY stateChanged)
    Q_PROPERTY(bool hasAddressError READ hasAddressError NOTIFY stateChanged)
    Q_PROPERTY(QString addressErrorName READ addressErrorName NOTIFY stateChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY stateChanged)
    Q_PROPERTY(QString minimumText READ minimumText NOTIFY stateChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY stateChanged)
    Q_PROPERTY(bool availableHighlighted READ availableHighlighted NOTIFY stateChanged)
    Q_PROPERTY(bool showRemaining READ showRemaining NOTIFY stateChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY stateChanged)
    Q_PROPERTY(bool minimumWarning READ minimumWarning NOTIFY stateChanged)
    Q_PROPERTY(bool balanceWarning READ balanceWarning NOTIFY stateChanged)
    Q_PROPERTY(QString neededText READ neededText NOTIFY stateChanged)
    Q_PROPERTY(QString amountReceivedText READ amountReceivedText NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool feeLoading READ feeLoading NOTIFY stateChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY stateChanged)
    Q_PROPERTY(QString feeSymbol READ feeSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool showTotal READ showTotal NOTIFY stateChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY stateChanged)
    Q_PROPERTY(bool saveToAddressBook READ saveToAddressBook WRITE setSaveToAddressBook NOTIFY stateChanged)
public:
    static constexpr int debounceMs = 500;

    WithdrawForm(std::shared_ptr<WalletRepository> repository, WalletCubit &wallet, QObject *parent = nullptr);

    QCoro::Task<> fetchEstimateFee();
    QCoro::Task<> fillMaxAmount();

    Q_INVOKABLE void start();
    // Every change of the address field, and a picked address-book entry.
    Q_INVOKABLE void setAddress(const QString &text);
    // Every edit of the amount field, under the shared amount rule (AmountInput): an edit with
    // anything but digits and one separator is refused (false) and the form keeps its text; a comma
    // becomes a point. The view writes amountText back into its field after each call.
    Q_INVOKABLE bool setAmount(const QString &text);
    Q_INVOKABLE void startMax();
    // The confirmation step's withdrawal; not valid when nothing is to be confirmed.
    Q_INVOKABLE WithdrawalRoute send() const;

    bool hasToken() const { return choice().token.has_value(); }
    QString symbol() const;
    QString tokenIconUrl() const;
    int networkCount() const { return int(choice().networks.size()); }
    QString networkName() const { return choice().network ? choice().network->name.value_or(QString()) : QString(); }
    QString networkId() const { return choice().network ? choice().network->network.value_or(QString()) : QString(); }
    bool networkAutoDetected() const { return m_autoDetected; }
    QString address() const { return m_address; }
    bool hasAddressError() const { return m_addressError.has_value() && !m_address.trimmed().isEmpty(); }
    QString addressErrorName() const { return m_addressError.value_or(QString()); }
    QString amountText() const { return m_amountText; }
    QString minimumText() const;
    QString availableText() const;
    bool availableHighlighted() const;
    bool showRemaining() const { return amount() > 0; }
    QString remainingText() const;
    bool minimumWarning() const;
    bool balanceWarning() const;
    QString neededText() const;
    QString amountReceivedText() const { return formatCrypto(amount()); }
    bool ready() const;
    bool feeLoading() const { return m_feeLoading; }
    QString feeText() const;
    QString feeSymbol() const;
    bool showTotal() const { return ready() && feeInToken() > 0; }
    QString totalText() const { return formatCrypto(amount() + feeInToken()); }
    bool canSend() const;
    bool saveToAddressBook() const { return m_save; }
    void setSaveToAddressBook(bool save);

    // Exact derived values.
    money::Decimal amount() const;
    money::Decimal minimum() const;
    money::Decimal available() const;
    // The fee as it counts against the withdrawn token: 0 when the estimate names another token.
    money::Decimal feeInToken() const;
    bool feeIsOtherToken() const;
    QString formatCrypto(const money::Decimal &x) const;
    std::optional<int> tokenDecimals() const;
    bool estimatePending() const { return m_debounce.isActive(); }

protected:
    void listArrived(TokenNetworkChoice next) override;
    void tokenChosen(TokenNetworkChoice next) override;
    void networkChosen(TokenNetworkChoice next) override;
    QString networkOptionLabel(const NetworkInfo &network) const override;

private:
    // Offers the networks of `next`'s token; a chosen network the token lacks is dropped (and its
    // estimate retired), and an only network is chosen.
    void narrowNetworks(TokenNetworkChoice &next);
    void publish();
    void validateAddress();
    void scheduleEstimateFee();
    void retireEstimate();
    std::optional<TokenNetworkInfo> tokenNetworkEntry() const;
    QString normalizedAmount() const;
    void applyEstimate(quint64 request, const Result<EstimateFeeResponse> &result);

    WalletCubit *m_wallet;
    QString m_address;
    QString m_amountText;
    bool m_autoDetected = false;
    std::optional<QString> m_addressError; // the network's name when the address is invalid
    std::optional<EstimateFeeResponse> m_estimate;
    bool m_feeLoading = false;
    quint64 m_estimateRequest = 0;
    QTimer m_debounce;
    bool m_save = true;
};
