#pragma once

#include "features/wallet/address_book/address_book_cubit.h"

#include <QObject>
#include <QQmlEngine>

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
};
