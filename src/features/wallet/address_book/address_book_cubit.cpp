#include "features/wallet/address_book/address_book_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

AddressBookCubit::AddressBookCubit(std::shared_ptr<WalletRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool AddressBookCubit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT textsChanged();
    return QObject::eventFilter(watched, event);
}

void AddressBookCubit::emitState(AddressBookState next)
{
    if (m_closed)
        return;
    const bool failureChanged = next.failure != state().failure;
    if (!m_state.publish(std::move(next)))
        return;
    Q_EMIT stateChanged();
    if (failureChanged)
        Q_EMIT textsChanged();
}

QCoro::Task<> AddressBookCubit::loadAddresses()
{
    if (m_closed)
        co_return;
    QPointer<AddressBookCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;
    emitState(state().copyWith({.isLoading = true, .clearFailure = true}));
    const auto result = co_await repository->getAddresses();
    if (!self || m_closed || session != m_session)
        co_return;
    if (!result)
        emitState(state().copyWith({.isLoading = false, .failure = result.error()}));
    else
        emitState(state().copyWith({.addresses = result->addresses, .isLoading = false}));
}

QCoro::Task<bool> AddressBookCubit::createAddress(QString address, QString label, QString network, QString token)
{
    if (m_closed)
        co_return false;
    QPointer<AddressBookCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;
    emitState(state().copyWith({.isSubmitting = true, .clearFailure = true}));
    // Named, not braced inside the co_await: GCC 12 destroys such a temporary twice.
    CreateAddressRequest request{std::move(address), std::move(label), std::move(network), std::move(token)};
    const auto result = co_await repository->createAddress(std::move(request));
    if (!self || m_closed || session != m_session)
        co_return false;
    const Result<Unit> outcome = result ? Result<Unit>(Unit{}) : Result<Unit>(fail(result.error()));
    co_return finishMutation(outcome);
}

QCoro::Task<bool> AddressBookCubit::updateAddress(qint64 id, QString address, QString label, QString network,
                                                  QString token)
{
    if (m_closed)
        co_return false;
    QPointer<AddressBookCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;
    emitState(state().copyWith({.isSubmitting = true, .clearFailure = true}));
    UpdateAddressRequest request{std::move(address), std::move(label), std::move(network), std::move(token)};
    const auto result = co_await repository->updateAddress(id, std::move(request));
    if (!self || m_closed || session != m_session)
        co_return false;
    const Result<Unit> outcome = result ? Result<Unit>(Unit{}) : Result<Unit>(fail(result.error()));
    co_return finishMutation(outcome);
}

QCoro::Task<bool> AddressBookCubit::deleteAddress(qint64 id)
{
    if (m_closed)
        co_return false;
    QPointer<AddressBookCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;
    emitState(state().copyWith({.isSubmitting = true, .clearFailure = true}));
    const auto result = co_await repository->deleteAddress(id);
    if (!self || m_closed || session != m_session)
        co_return false;
    co_return finishMutation(result);
}

bool AddressBookCubit::finishMutation(const Result<Unit> &result)
{
    if (!result) {
        emitState(state().copyWith({.isSubmitting = false, .failure = result.error()}));
        return false;
    }
    emitState(state().copyWith({.isSubmitting = false}));
    // The service's list after the change, not the entry it returned. Not awaited: the caller
    // resumes with the load already under way.
    guardedTask(loadAddresses(), "address book reload");
    return true;
}

QList<WithdrawAddress> AddressBookCubit::filterByNetwork(const std::optional<QString> &network) const
{
    if (!network || network->isEmpty())
        return state().addresses;
    QList<WithdrawAddress> out;
    const QString wanted = network->toLower();
    for (const WithdrawAddress &a : state().addresses)
        if (a.network && a.network->toLower() == wanted)
            out.append(a);
    return out;
}

void AddressBookCubit::reload()
{
    guardedTask(loadAddresses(), "address book load");
}

QString AddressBookCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}
