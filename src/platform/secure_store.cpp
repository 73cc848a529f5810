/*
 * Stores credentials by key, in the desktop's keychain or in a JSON file with user-only
 * permissions. Windows goes straight to the keychain; elsewhere the first call probes it, and the
 * verdict then holds for the life of the store object. The file store keeps nothing in memory:
 * each read, write or removal loads the whole file, and changes replace it whole. Failures travel
 * as StoreResult errors, while a missing entry is a normal empty answer.
 */
#include "platform/secure_store.h"

#include "base/logging.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

namespace {

// Part of the identity of each keychain entry: with another name, entries already stored are no
// longer found.
const QString kService = QStringLiteral("ORVA VPN");
const QString kFileName = QStringLiteral("credentials.json");

// The desktop's credential store through QtKeychain: the credential manager on Windows, the secret
// service on Linux.
class KeychainSecureStore final : public SecureStore {
public:
    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override
    {
        auto job = std::make_unique<QKeychain::ReadPasswordJob>(kService);
        // The unique_ptr owns the job, and error() and the text are read after it finishes; with
        // auto-delete on, the job would delete itself as well.
        job->setAutoDelete(false);
        job->setKey(key);
        co_await run(job.get());
        if (job->error() == QKeychain::EntryNotFound)
            co_return std::optional<QString>();
        if (job->error() != QKeychain::NoError)
            co_return std::unexpected(SecureStoreError{job->errorString()});
        co_return std::optional<QString>(job->textData());
    }

    QCoro::Task<StoreResult<void>> write(QString key, QString value) override
    {
        auto job = std::make_unique<QKeychain::WritePasswordJob>(kService);
        job->setAutoDelete(false);
        job->setKey(key);
        job->setTextData(value);
        co_await run(job.get());
        if (job->error() != QKeychain::NoError)
            co_return std::unexpected(SecureStoreError{job->errorString()});
        co_return StoreResult<void>();
    }

    QCoro::Task<StoreResult<void>> remove(QString key) override
    {
        auto job = std::make_unique<QKeychain::DeletePasswordJob>(kService);
        job->setAutoDelete(false);
        job->setKey(key);
        co_await run(job.get());
        // Removing an entry that is not there counts as success, as it does in the file store.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            co_return std::unexpected(SecureStoreError{job->errorString()});
        co_return StoreResult<void>();
    }

    // Whether a store answers at all; a missing entry is an answer.
    QCoro::Task<bool> answers()
    {
        auto job = std::make_unique<QKeychain::ReadPasswordJob>(kService);
        job->setAutoDelete(false);
        // The entry need not exist, since EntryNotFound also proves that a store answered.
        job->setKey(QStringLiteral("orva_store_probe"));
        co_await run(job.get());
        co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    }

private:
    // Starts the job and returns once it has finished; the caller keeps the job alive and reads
    // its error afterwards.
    static QCoro::Task<void> run(QKeychain::Job *job)
    {
        auto done = std::make_shared<bool>(false);
        // Connected before start(), so a job that finishes inside start() is noticed. Waiting for
        // the signal after that would never end.
        QObject::connect(job, &QKeychain::Job::finished, job, [done]() { *done = true; });
        job->start();
        if (!*done)
            co_await qCoro(job, &QKeychain::Job::finished);
    }
};

// Asks the secret service once; when none answers, every later call goes to the file store.
class ProbingSecureStore final : public SecureStore {
public:
    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override
    {
        // The inner co_await picks the store, the outer one runs the call on it. The raw pointer
        // stays valid because m_chosen holds the store and is not replaced once set.
        co_return co_await (co_await chosen())->read(key);
    }
    QCoro::Task<StoreResult<void>> write(QString key, QString value) override
    {
        co_return co_await (co_await chosen())->write(key, value);
    }
    QCoro::Task<StoreResult<void>> remove(QString key) override { co_return co_await (co_await chosen())->remove(key); }
    QCoro::Task<bool> keepsSecrets() override { co_return co_await (co_await chosen())->keepsSecrets(); }
    QCoro::Task<void> discardLeftovers() override { co_await (co_await chosen())->discardLeftovers(); }
    QCoro::Task<bool> canSave() override { co_return co_await (co_await chosen())->canSave(); }

private:
    // Gives the store for this object, probing the keychain on the first call. Calls that arrive
    // during the probe wait on m_probeDone instead of starting a second one.
    QCoro::Task<SecureStore *> chosen()
    {
        if (m_chosen)
            co_return m_chosen.get();
        if (m_probing) {
            // Another call is probing: wait for its verdict.
            co_await m_probeDone;
            co_return m_chosen.get();
        }
        QPromise<void> promise;
        // The future is in place before m_probing is set, so a waiting call never picks up an
        // empty one.
        m_probeDone = promise.future();
        promise.start();
        m_probing = true;
        auto keychain = std::make_shared<KeychainSecureStore>();
        if (co_await keychain->answers()) {
            // Set only after the probe: an earlier assignment would let other calls take the
            // keychain before it had answered.
            m_chosen = keychain;
        } else {
            const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                       .filePath(QStringLiteral("secure"));
            qCInfo(lcPlatform) << "No secret service answered; credentials go to a user-only file";
            m_chosen = std::make_shared<FileSecureStore>(folder);
        }
        m_probing = false;
        // Finishing resumes the waiting calls, which read m_chosen at once, so it has to be set by
        // now.
        promise.finish();
        co_return m_chosen.get();
    }

    std::shared_ptr<SecureStore> m_chosen;
    bool m_probing = false;
    QFuture<void> m_probeDone;
};

} // namespace

std::shared_ptr<SecureStore> SecureStore::createDefault()
{
#ifdef Q_OS_WIN
    return std::make_shared<KeychainSecureStore>();
#else
    return std::make_shared<ProbingSecureStore>();
#endif
}

FileSecureStore::FileSecureStore(QString folder) : m_folder(std::move(folder))
{
}

QString FileSecureStore::filePath() const
{
    return QDir(m_folder).filePath(kFileName);
}

// The one place for a damaged file: write() moves it there, replacing an older one, and
// discardLeftovers() deletes it.
QString FileSecureStore::damagedFilePath() const
{
    return filePath() + QStringLiteral(".damaged");
}

QCoro::Task<void> FileSecureStore::discardLeftovers()
{
    // The damaged file may still hold the ended session's tokens.
    if (QFile::exists(damagedFilePath()) && !QFile::remove(damagedFilePath()))
        qCWarning(lcPlatform) << "The damaged credential file could not be deleted";
    co_return;
}

QCoro::Task<bool> FileSecureStore::canSave()
{
    // The file is replaced through a new file in the folder: both must be usable.
    const QFileInfo file(filePath());
    if (file.exists() && !(file.isFile() && file.isReadable() && file.isWritable()))
        co_return false;
    QFileInfo folder(m_folder);
    // The folder may not exist yet, as save() makes it; the nearest existing ancestor is then the
    // one that must allow it. The root is its own parent, which stops the climb.
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath())
            co_return false;
        folder = QFileInfo(parent);
    }
    // On Unix, creating a file in a folder needs the execute permission as well as write.
    co_return folder.isDir() && folder.isWritable() && folder.isExecutable();
}

// A missing or blank file is an empty store, so a first write works. A file that cannot be opened,
// or whose JSON is broken or not an object, such as [], is an error.
StoreResult<QVariantMap> FileSecureStore::load() const
{
    QFile f(filePath());
    if (!f.exists())
        return QVariantMap();
    if (!f.open(QIODevice::ReadOnly))
        return std::unexpected(SecureStoreError{f.errorString()});
    const QByteArray bytes = f.readAll();
    if (bytes.trimmed().isEmpty())
        return QVariantMap();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::unexpected(SecureStoreError{QStringLiteral("credential file is damaged")});
    return doc.object().toVariantMap();
}

StoreResult<void> FileSecureStore::save(const QVariantMap &entries) const
{
    const QFileDevice::Permissions userOnlyDir =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions userOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QDir().mkpath(m_folder))
        return std::unexpected(SecureStoreError{QStringLiteral("cannot create the credential folder")});
    // Tighten the folder first: the file is briefly written with the default mode before its own
    // permissions are set, and the folder is what keeps other users out meanwhile.
    if (!QFile::setPermissions(m_folder, userOnlyDir))
        return std::unexpected(SecureStoreError{QStringLiteral("cannot protect the credential folder")});
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure before
    // that leaves the earlier credentials whole.
    QSaveFile f(filePath());
    if (!f.open(QIODevice::WriteOnly))
        return std::unexpected(SecureStoreError{f.errorString()});
    // The result needs no check here: QSaveFile remembers a write error and commit() then returns
    // false.
    f.write(QJsonDocument(QJsonObject::fromVariantMap(entries)).toJson(QJsonDocument::Compact));
    if (!f.commit())
        return std::unexpected(SecureStoreError{f.errorString()});
    if (!QFile::setPermissions(filePath(), userOnlyFile))
        return std::unexpected(SecureStoreError{QStringLiteral("cannot protect the credential file")});
    return {};
}

QCoro::Task<StoreResult<std::optional<QString>>> FileSecureStore::read(QString key)
{
    const auto entries = load();
    if (!entries)
        co_return std::unexpected(entries.error());
    const QVariant v = entries->value(key);
    // An entry that is not a string, such as a number, reads as absent rather than as an error.
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        co_return std::optional<QString>();
    co_return std::optional<QString>(v.toString());
}

QCoro::Task<StoreResult<void>> FileSecureStore::write(QString key, QString value)
{
    auto entries = load();
    if (!entries) {
        // A damaged file must not lock the user out for good: keep it aside and start anew.
        const QString aside = damagedFilePath();
        // QFile::rename() does not overwrite, so an older copy has to go first.
        QFile::remove(aside);
        // When the file cannot be moved aside, the load error is returned and nothing is
        // overwritten.
        if (!QFile::exists(filePath()) || !QFile::rename(filePath(), aside))
            co_return std::unexpected(entries.error());
        qCWarning(lcPlatform) << "Credential file was damaged; kept aside and started anew";
        entries = QVariantMap();
    }
    entries->insert(key, value);
    // There is no co_await between load() and save(), so calls made on one thread cannot
    // interleave and lose each other's entries.
    co_return save(*entries);
}

QCoro::Task<StoreResult<void>> FileSecureStore::remove(QString key)
{
    auto entries = load();
    // Unlike write(), a removal does not start anew: it reports the error and leaves the file
    // where it is.
    if (!entries)
        co_return std::unexpected(entries.error());
    // Nothing to remove means nothing to save, so neither the folder nor the file is created for
    // it.
    if (!entries->contains(key))
        co_return StoreResult<void>();
    entries->remove(key);
    co_return save(*entries);
}
