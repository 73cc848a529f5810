#pragma once

#include <QString>
#include <QUrl>

// The pieces of the authorization-code flow with PKCE (RFC 7636) that are pure functions.
struct PkcePair {
    QString verifier;
    QString challenge; // base64url(SHA-256(verifier)), method "S256"
};

namespace GoogleOAuthPieces {
// `byteCount` bytes from the system's secure random source, base64url without '='.
QString randomUrlSafeToken(int byteCount);
PkcePair generatePkcePair();
QString challengeFor(const QString &verifier);
// "http://127.0.0.1:<port>", no path and no trailing "/".
QString loopbackRedirectUri(quint16 port);
QUrl buildGoogleAuthUri(const QString &authorizationEndpoint, const QString &clientId, const QString &challenge,
                        quint16 port, const QString &state);
// application/x-www-form-urlencoded body, members in the given order.
QByteArray formBody(const QList<std::pair<QString, QString>> &members);
} // namespace GoogleOAuthPieces
