#include "features/update/update_verifier.h"

#include "features/update/installer_file.h"

#include <QCoroFuture>
#include <QFile>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <openssl/evp.h>
#include <sodium.h>

#include <memory>

namespace {

constexpr qint64 kReadBlock = 1 << 20;

// Strict base64: a text with characters outside the alphabet is rejected instead of skipped.
std::optional<QByteArray> decodeBase64(const QString &text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace

QString builtInUpdatePublicKey()
{
#ifdef ORVA_UPDATE_PUBLIC_KEY
    return QStringLiteral(ORVA_UPDATE_PUBLIC_KEY);
#else
    return {};
#endif
}

Ed25519UpdateVerifier::Ed25519UpdateVerifier(QString publicKeyBase64) : m_publicKey(std::move(publicKeyBase64))
{
    // Safe to call repeatedly; needed once before any other libsodium call. A failure leaves every
    // verification false, which is the safe answer.
    if (sodium_init() < 0)
        m_publicKey.clear();
}

std::optional<QByteArray> Ed25519UpdateVerifier::sha256OfFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return sha256Of([&file](char *data, qint64 size) { return file.read(data, size); });
}

std::optional<QByteArray> Ed25519UpdateVerifier::sha256Of(const std::function<qint64(char *, qint64)> &read)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    // Large reads keep the per-call overhead of the file system and the digest small next to the
    // hashing itself; the block is reused, so memory stays flat whatever the file's size.
    std::unique_ptr<char[]> block(new char[kReadBlock]);
    for (;;) {
        const qint64 n = read(block.get(), kReadBlock);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), block.get(), size_t(n)) != 1)
            return std::nullopt;
    }
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(digest.data()), &size) != 1)
        return std::nullopt;
    digest.resize(int(size));
    return digest;
}

bool Ed25519UpdateVerifier::verify(const QString &filePath, const QString &signatureBase64) const
{
    if (signatureBase64.trimmed().isEmpty())
        return false;
    const auto digest = sha256OfFile(filePath);
    return digest && verifyDigest(*digest, signatureBase64);
}

bool Ed25519UpdateVerifier::verifyDigest(const QByteArray &digest, const QString &signatureBase64) const
{
    if (signatureBase64.trimmed().isEmpty() || digest.isEmpty())
        return false;
    const auto key = decodeBase64(m_publicKey);
    const auto signature = decodeBase64(signatureBase64);
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES || !signature || signature->size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature->constData()),
                                       reinterpret_cast<const unsigned char *>(digest.constData()),
                                       size_t(digest.size()),
                                       reinterpret_cast<const unsigned char *>(key->constData())) == 0;
}

QCoro::Task<bool> Ed25519UpdateVerifier::verifyInBackground(std::shared_ptr<OpenedInstaller> file,
                                                            QString signatureBase64) const
{
    if (!file || signatureBase64.trimmed().isEmpty())
        co_return false;
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    // The worker gets its own copies: nothing it reads can go away while it runs, whoever awaits.
    QThreadPool::globalInstance()->start([verifier = *this, file, signatureBase64, promise] {
        const std::optional<QByteArray> digest = file->sha256();
        promise->addResult(digest && verifier.verifyDigest(*digest, signatureBase64));
        promise->finish();
    });
    co_return co_await future;
}
