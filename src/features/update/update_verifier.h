#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

    // The file's SHA-256, read in blocks so memory stays flat for large installers.
    [[nodiscard]] static std::optional<QByteArray> sha256OfFile(const QString &filePath);

private:
    QString m_publicKey;
};

// The key this build trusts.
[[nodiscard]] QString builtInUpdatePublicKey();
