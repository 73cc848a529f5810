#pragma once

#include "core/state/state_holder.h"
#include "features/wallet/address_book/address_book_state.h"
#include "features/wallet/wallet_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <memory>

// The saved withdrawal addresses of one open address book (made per screen; the entry dialog
// shares its screen's instance). After every successful change the whole list is read again, so
// it always shows the service's order and content.
class AddressBookCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by the wallet's screen factory")
    Q_DISABLE_COPY_MOVE(AddressBookCubit)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    // The failure's sentence in the active language; follows a language switch.
    Q_PROPERTY(QString failureText READ failureText NOTIFY textsChanged)
public:
    explicit AddressBookCubit(std::shared_ptr<WalletRepository> repository, QObject *parent = nullptr);

    const AddressBookState &state() const { return m_state.get(); }

    QCoro::Task<> loadAddresses();
    // Each returns true on success; after false, state().failure says why.
    QCoro::Task<bool> createAddress(QString address, QString label, QString network, QString token);
    // Sends all four values; the screen limits editing to the label.
    QCoro::Task<bool> updateAddress(qint64 id, QString address, QString label, QString network, QString token);
    QCoro::Task<bool> deleteAddress(qint64 id);
    // Entries whose network equals `network` ignoring case, in the current order; an absent or
    // empty network gives every entry.
    QList<WithdrawAddress> filterByNetwork(const std::optional<QString> &network) const;

    // No more publications; operations after this do nothing (mutations answer false).
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }
    Q_INVOKABLE void reload();

    bool isLoading() const { return state().isLoading; }
    bool isSubmitting() const { return state().isSubmitting; }
    int count() const { return int(state().addresses.size()); }
    bool hasFailure() const { return state().failure.has_value(); }
    QString failureText() const;

Q_SIGNALS:
    void stateChanged();
    void textsChanged();

private:
    void emitState(AddressBookState next);
    // Runs one change of the book (`call` asks the repository) as submitting; a success reads the
    // list again. False when it failed or the book closed meanwhile.
    template <typename Call> QCoro::Task<bool> mutate(Call call);
    bool finishMutation(const Result<Unit> &result);

    std::shared_ptr<WalletRepository> m_repository;
    StateHolder<AddressBookState> m_state;
    quint64 m_session = 0;
    bool m_closed = false;
};
