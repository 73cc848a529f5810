/*
 * Keeps entries in a hash and journals each write and removal that succeeds, by key and without
 * the value. Read, write and remove first ask shouldFail(), so an injected failure leaves both the
 * entries and the journal as they were.
 */
#include "platform/secure_store_memory.h"

bool InMemorySecureStore::shouldFail()
{
    // The one-shot flag is used up by the next operation even while m_failing is set.
    if (m_failNext) {
        m_failNext = false;
        return true;
    }
    return m_failing;
}

QCoro::Task<StoreResult<std::optional<QString>>> InMemorySecureStore::read(QString key)
{
    if (shouldFail())
        co_return std::unexpected(SecureStoreError{QStringLiteral("store unavailable")});
    const auto it = entries.constFind(key);
    if (it == entries.cend())
        co_return std::optional<QString>();
    co_return std::optional<QString>(*it);
}

QCoro::Task<StoreResult<void>> InMemorySecureStore::write(QString key, QString value)
{
    if (shouldFail())
        co_return std::unexpected(SecureStoreError{QStringLiteral("store unavailable")});
    entries.insert(key, value);
    journal.append(QStringLiteral("write ") + key);
    co_return StoreResult<void>();
}

QCoro::Task<StoreResult<void>> InMemorySecureStore::remove(QString key)
{
    if (shouldFail())
        co_return std::unexpected(SecureStoreError{QStringLiteral("store unavailable")});
    entries.remove(key);
    journal.append(QStringLiteral("remove ") + key);
    co_return StoreResult<void>();
}
