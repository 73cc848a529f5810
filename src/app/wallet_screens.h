#pragma once

#include "features/wallet/address_book/address_book_cubit.h"
#include "features/wallet/deposit_cubit.h"
#include "features/wallet/token_history_cubit.h"
#include "features/wallet/withdraw_confirm_cubit.h"
#include "features/wallet/withdraw_form.h"

#include <QCoroQmlTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

// Makes the wallet's per-screen holders from the registry's pieces; each closes with its page.
class WalletScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(WalletScreens)
public:
    explicit WalletScreens(QObject *parent = nullptr) : QObject(parent) {}

    // A new address book for the page `owner`, which owns and closes it; its first load is started.
    Q_INVOKABLE AddressBookCubit *addressBook(QObject *owner);
    Q_INVOKABLE TokenHistoryCubit *tokenHistory(QObject *owner, const QString &token);
    Q_INVOKABLE DepositCubit *deposit(QObject *owner, const QString &network);
    Q_INVOKABLE WithdrawForm *withdrawForm(QObject *owner);
    // `withdrawal` is what WithdrawForm::send() returned; one that is not valid gives no holder.
    Q_INVOKABLE WithdrawConfirmCubit *withdrawConfirm(QObject *owner, const WithdrawalRoute &withdrawal);
    // The address book rows the page shows: `network` filter (ignoring case), then the query over
    // label and address; each row {id, address, shortAddress, label, network, token}.
    Q_INVOKABLE QVariantList addressRows(AddressBookCubit *cubit, const QString &network, const QString &query) const;
    // The wallet's known tokens and networks for the entry dialog.
    Q_INVOKABLE QVariantList knownTokens() const;
    Q_INVOKABLE QVariantList knownNetworks() const;
    // Awaitable from QML (.then): the wallet's reference data, and the address book's changes
    // (each resolves with true on success; the holder's failure says why otherwise). `id` < 0 adds.
    Q_INVOKABLE QCoro::QmlTask ensureRefData();
    Q_INVOKABLE QCoro::QmlTask deleteAddress(AddressBookCubit *cubit, qint64 id);
    Q_INVOKABLE QCoro::QmlTask saveAddress(AddressBookCubit *cubit, qint64 id, const QString &address,
                                           const QString &label, const QString &network, const QString &token);
};
