#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class OpenedInstaller;

// Checks that an installer was signed by whoever holds the release-signing key: an Ed25519
// signature over the SHA-256 digest of the file (the digest is the signed message, not the file).
class Ed25519UpdateVerifier final {
public:
    // The key is 32 bytes written as base64. Production passes the key fixed at build time; tests
    // pass one they generate.
    explicit Ed25519UpdateVerifier(QString publicKeyBase64);

    // False for any error: empty or malformed signature, a key of the wrong size, an unreadable
    // file, a signature that does not match.
    [[nodiscard]] bool verify(const QString &filePath, const QString &signatureBase64) const;

    // The same check for an opened installer, with the hashing on a worker thread so the window
    // stays responsive while a large file is read.
    [[nodiscard]] QCoro::Task<bool> verifyInBackground(std::shared_ptr<OpenedInstaller> file,
                                                       QString signatureBase64) const;
    // The signature over an already computed SHA-256 digest of the file.
    [[nodiscard]] bool verifyDigest(const QByteArray &digest, const QString &signatureBase64) const;

    // The file's SHA-256, read in blocks so memory stays flat for large installers.
    [[nodiscard]] static std::optional<QByteArray> sha256OfFile(const QString &filePath);
    // The SHA-256 of what `read` yields until it returns 0; a negative return fails the digest.
    [[nodiscard]] static std::optional<QByteArray> sha256Of(const std::function<qint64(char *, qint64)> &read);

private:
    QString m_publicKey;
};

// The key this build trusts.
[[nodiscard]] QString builtInUpdatePublicKey();
