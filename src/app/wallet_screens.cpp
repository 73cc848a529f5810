/*
 * Serves the wallet pages in three ways: it makes page-owned holders and starts them, turns wallet
 * data into plain maps for QML lists, and wraps cubit coroutines as tasks QML can await. The token
 * and network lists are snapshots of the shared WalletCubit's state, so ensureRefData should have
 * completed before they are read; otherwise they show only what was loaded earlier.
 */
#include "app/wallet_screens.h"

#include "app/page_holder.h"
#include "core/di/registry.h"
#include "core/utils/qml_task.h"
#include "core/utils/token_registry.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_view_logic.h"

AddressBookCubit *WalletScreens::addressBook(QObject *owner)
{
    AddressBookCubit *raw = ownedByPage(owner, di().create<AddressBookCubit>());
    raw->reload();
    return raw;
}

TokenHistoryCubit *WalletScreens::tokenHistory(QObject *owner, const QString &token)
{
    auto *raw = ownedByPage(owner, std::make_unique<TokenHistoryCubit>(di().shared<WalletRepository>(),
                                                                       di().shared<TokenRegistry>(), token));
    raw->reload();
    return raw;
}

DepositCubit *WalletScreens::deposit(QObject *owner, const QString &network)
{
    // An empty network string from QML means no choice was made and is passed on as nullopt, so
    // the cubit does not mistake it for a network name.
    auto *raw = ownedByPage(
        owner, std::make_unique<DepositCubit>(di().shared<WalletRepository>(),
                                              network.isEmpty() ? std::nullopt : std::optional<QString>(network)));
    raw->start();
    return raw;
}

WithdrawForm *WalletScreens::withdrawForm(QObject *owner)
{
    auto *raw =
        ownedByPage(owner, std::make_unique<WithdrawForm>(di().shared<WalletRepository>(), di().get<WalletCubit>()));
    raw->start();
    return raw;
}

WithdrawConfirmCubit *WalletScreens::withdrawConfirm(QObject *owner, const WithdrawalRoute &withdrawal)
{
    if (!withdrawal.valid())
        return nullptr; // the form never completed it: nothing can be confirmed or sent
    // The validity check above has to come first, since the optional details are dereferenced
    // here.
    auto *raw = ownedByPage(owner, di().get<WithdrawConfirmFactory>().make(*withdrawal.details));
    if (raw)
        raw->start();
    return raw;
}

QVariantList WalletScreens::addressRows(AddressBookCubit *cubit, const QString &network, const QString &query) const
{
    QVariantList rows;
    if (!cubit)
        return rows;
    // Trimmed and lowercased once, before the loop. A blank query ends up empty and keeps every
    // address of the network.
    const QString q = query.trimmed().toLower();
    for (const WithdrawAddress &a :
         cubit->filterByNetwork(network.isEmpty() ? std::nullopt : std::optional<QString>(network))) {
        // Matches a part of the full address or of the label, ignoring case: "  CoLd " becomes
        // "cold" and finds the label "Cold wallet". An absent address or label simply does not
        // match.
        if (!q.isEmpty()) {
            const bool hit =
                (a.address && a.address->toLower().contains(q)) || (a.label && a.label->toLower().contains(q));
            if (!hit)
                continue;
        }
        // An entry without an id carries an invalid QVariant, which QML sees as undefined, so it
        // cannot be confused with id 0. Absent texts become empty strings.
        rows << QVariantMap{{QStringLiteral("id"), a.id ? QVariant(a.id.value()) : QVariant()},
                            {QStringLiteral("address"), a.address.value_or(QString())},
                            {QStringLiteral("shortAddress"), WalletView::shortenBookAddress(a.address)},
                            {QStringLiteral("label"), a.label.value_or(QString())},
                            {QStringLiteral("network"), a.network.value_or(QString())},
                            {QStringLiteral("token"), a.token.value_or(QString())}};
    }
    return rows;
}

QVariantList WalletScreens::knownTokens() const
{
    QVariantList out;
    for (const PaymentToken &t : di().get<WalletCubit>().state().tokens) {
        // The icon is passed on only when isWebAddress accepts it; any other value becomes an
        // empty string, so QML is not asked to load it.
        const QString icon = t.iconUrl.value_or(QString());
        out << QVariantMap{{QStringLiteral("symbol"), t.symbol.value_or(QString())},
                           {QStringLiteral("title"), t.symbol.value_or(QString()).toUpper()},
                           {QStringLiteral("subtitle"), t.displayName.value_or(QString())},
                           {QStringLiteral("iconUrl"), WalletView::isWebAddress(icon) ? icon : QString()}};
    }
    return out;
}

QVariantList WalletScreens::knownNetworks() const
{
    QVariantList out;
    for (const NetworkInfo &n : di().get<WalletCubit>().state().networks) {
        // The label falls back step by step from the name to the network id to an empty string. A
        // network "abc" without a name gets an empty name but the label "abc".
        out << QVariantMap{{QStringLiteral("id"), n.network.value_or(QString())},
                           {QStringLiteral("name"), n.name.value_or(QString())},
                           {QStringLiteral("label"), n.name.value_or(n.network.value_or(QString()))}};
    }
    return out;
}

QCoro::QmlTask WalletScreens::ensureRefData()
{
    return qmlTask(this, di().get<WalletCubit>().ensureRefData());
}

QCoro::QmlTask WalletScreens::deleteAddress(AddressBookCubit *cubit, qint64 id)
{
    // QML may call this without a holder. It still gets a task to await, one that finishes with
    // false, so the caller needs no special case.
    if (!cubit)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return qmlTask(this, cubit->deleteAddress(id));
}

QCoro::QmlTask WalletScreens::saveAddress(AddressBookCubit *cubit, qint64 id, const QString &address,
                                          const QString &label, const QString &network, const QString &token)
{
    if (!cubit)
        return []() -> QCoro::Task<bool> { co_return false; }();
    // A negative id marks a new entry: -1 creates an address, while 0 and above update the
    // existing one with that id.
    if (id < 0)
        return qmlTask(this, cubit->createAddress(address, label, network, token));
    return qmlTask(this, cubit->updateAddress(id, address, label, network, token));
}
