#pragma once

#include "platform/secure_store.h"

#include <QHash>
#include <QStringList>

// An in-memory store for tests: it can be told to fail every operation, or only the next one, and
// records the order of writes and deletions.
class InMemorySecureStore final : public SecureStore {
public:
    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override;
    QCoro::Task<StoreResult<void>> write(QString key, QString value) override;
    QCoro::Task<StoreResult<void>> remove(QString key) override;
    QCoro::Task<bool> keepsSecrets() override { co_return secretStore; }
    QCoro::Task<void> discardLeftovers() override
    {
        journal.append(QStringLiteral("discard leftovers"));
        co_return;
    }

    void setFailing(bool failing) { m_failing = failing; }
    void failNext() { m_failNext = true; }

    bool secretStore = true; // false: behave like the file of our own, unfit for a password
    QHash<QString, QString> entries;
    QStringList journal; // "write <key>" / "remove <key>", in order

private:
    bool shouldFail();

    bool m_failing = false;
    bool m_failNext = false;
};
