#include "app/wallet_screens.h"

#include "core/di/registry.h"

AddressBookCubit *WalletScreens::addressBook(QObject *owner)
{
    auto cubit = di().create<AddressBookCubit>();
    cubit->setParent(owner);
    AddressBookCubit *raw = cubit.release();
    QQmlEngine::setObjectOwnership(raw, QQmlEngine::CppOwnership);
    raw->reload();
    return raw;
}
