#include "features/update/update_verifier.h"

#include <QFile>

#include <openssl/evp.h>
#include <sodium.h>

#include <memory>

namespace {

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
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), block.constData(), size_t(n)) != 1)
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
    const auto key = decodeBase64(m_publicKey);
    const auto signature = decodeBase64(signatureBase64);
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES || !signature || signature->size() != crypto_sign_BYTES)
        return false;
    const auto digest = sha256OfFile(filePath);
    if (!digest)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature->constData()),
                                       reinterpret_cast<const unsigned char *>(digest->constData()),
                                       size_t(digest->size()),
                                       reinterpret_cast<const unsigned char *>(key->constData())) == 0;
}
