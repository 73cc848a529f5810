/*
 * Loads and changes the saved addresses through the repository and publishes each step as a new
 * state. Create, update and delete wrap their request in a callable and hand it to one shared
 * coroutine, which publishes the submitting flag, awaits the call and passes the outcome on. A
 * success starts a fresh load, a failure is stored in the state. Closing makes later results go
 * unpublished.
 */
#include "features/wallet/address_book/address_book_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "shared/holder_texts.h"

#include <QPointer>

AddressBookCubit::AddressBookCubit(std::shared_ptr<WalletRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
    LanguageChangeRelay::follow(this);
}

void AddressBookCubit::emitState(AddressBookState next)
{
    if (!m_closed)
        publishState(this, m_state, std::move(next), &AddressBookState::failure);
}

QCoro::Task<> AddressBookCubit::loadAddresses()
{
    if (m_closed)
        co_return;
    // The object can be destroyed while the request is pending, so `self` is tested first after
    // the wait, before any member is read.
    QPointer<AddressBookCubit> self(this);
    const quint64 session = m_session;
    // The coroutine's own shared pointer keeps the repository alive until the request ends, even
    // if this object goes first.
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
    CreateAddressRequest request{std::move(address), std::move(label), std::move(network), std::move(token)};
    // The lambda is mutable because it moves the request out of its capture, so it can be called
    // only once.
    return mutate([request = std::move(request)](WalletRepository &repository) mutable {
        return repository.createAddress(std::move(request));
    });
}

QCoro::Task<bool> AddressBookCubit::updateAddress(qint64 id, QString address, QString label, QString network,
                                                  QString token)
{
    UpdateAddressRequest request{std::move(address), std::move(label), std::move(network), std::move(token)};
    return mutate([id, request = std::move(request)](WalletRepository &repository) mutable {
        return repository.updateAddress(id, std::move(request));
    });
}

QCoro::Task<bool> AddressBookCubit::deleteAddress(qint64 id)
{
    return mutate([id](WalletRepository &repository) { return repository.deleteAddress(id); });
}

// `call` is taken by value so that the callable and the request inside it live in the coroutine's
// frame across the wait.
template <typename Call> QCoro::Task<bool> AddressBookCubit::mutate(Call call)
{
    if (m_closed)
        co_return false;
    QPointer<AddressBookCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;
    emitState(state().copyWith({.isSubmitting = true, .clearFailure = true}));
    const auto result = co_await call(*repository);
    if (!self || m_closed || session != m_session)
        co_return false;
    // The repository's calls may succeed with different value types; only success or the error
    // matters here, so both are reduced to Result<Unit>.
    co_return finishMutation(result ? Result<Unit>(Unit{}) : Result<Unit>(fail(result.error())));
}

bool AddressBookCubit::finishMutation(const Result<Unit> &result)
{
    if (!result) {
        emitState(state().copyWith({.isSubmitting = false, .failure = result.error()}));
        return false;
    }
    // Submitting ends before the reload begins. The answer stays true even if that reload fails;
    // its error then shows up in the state.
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
    // Entries without a network never match a given one; "TRC20" and "trc20" do match each other.
    for (const WithdrawAddress &a : state().addresses)
        if (a.network && a.network->toLower() == wanted)
            out.append(a);
    return out;
}

void AddressBookCubit::reload()
{
    guardedTask(loadAddresses(), "address book load");
}

// The sentence is built from the stored failure at each call, not kept, so a later read can come
// out in another language; empty without a failure.
QString AddressBookCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}
