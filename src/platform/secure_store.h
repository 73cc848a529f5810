#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <expected>
#include <memory>
#include <optional>

struct SecureStoreError {
    QString message;
};

template <typename T> using StoreResult = std::expected<T, SecureStoreError>;

// The signed-in user's secure credential store: text values by key. Every operation reports the
// store's own errors; an absent key reads as nothing and deletes without error.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) = 0;
    virtual QCoro::Task<StoreResult<void>> write(QString key, QString value) = 0;
    virtual QCoro::Task<StoreResult<void>> remove(QString key) = 0;

    // Whether this is a real secret store of the system, fit for a password. A file of our own is
    // not: it keeps tokens, never a password.
    virtual QCoro::Task<bool> keepsSecrets() { co_return true; }
    // Deletes what the store kept aside (a damaged file), at the end of a session.
    virtual QCoro::Task<void> discardLeftovers() { co_return; }
    // False when what is written cannot be kept (a credential file the client may not read or
    // replace); a store of the system answers for itself on each call.
    virtual QCoro::Task<bool> canSave() { co_return true; }

    // The store of this platform: the credential manager on Windows; on other systems the desktop's
    // secret service when one answers, else a file only the user can read.
    static std::shared_ptr<SecureStore> createDefault();
};

// A store in one JSON file: the folder is made 0700 and the file 0600, so only the user (and the
// administrator) can read it. Used where no secret service answers.
class FileSecureStore final : public SecureStore {
public:
    explicit FileSecureStore(QString folder);

    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override;
    QCoro::Task<StoreResult<void>> write(QString key, QString value) override;
    QCoro::Task<StoreResult<void>> remove(QString key) override;
    QCoro::Task<bool> keepsSecrets() override { co_return false; }
    QCoro::Task<void> discardLeftovers() override;
    QCoro::Task<bool> canSave() override;

    QString filePath() const;
    QString damagedFilePath() const;

private:
    StoreResult<QVariantMap> load() const;
    StoreResult<void> save(const QVariantMap &entries) const;

    QString m_folder;
};
