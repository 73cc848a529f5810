/*
 * Builds the random tokens, the proof pair and the encoded parameters for the authorization and
 * token requests. The address query and the form body share one encoder, so both escape names and
 * values alike. No state is kept between calls.
 */
#include "features/auth/google_sign_in_pkce.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

#include <vector>

namespace GoogleOAuthPieces {

QString randomUrlSafeToken(int byteCount)
{
    // Rounds up to whole 32-bit words: 9 bytes need (9 + 3) / 4 = 3 words, and only the first 9 of
    // their 12 bytes are used, giving 12 characters.
    std::vector<quint32> words((size_t(byteCount) + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), byteCount);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString challengeFor(const QString &verifier)
{
    // The hash covers the verifier's text, not the random bytes behind it, because the server sees
    // only the text.
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

PkcePair generatePkcePair()
{
    PkcePair p;
    // 64 bytes become 86 characters, within the 43 to 128 that PKCE allows.
    p.verifier = randomUrlSafeToken(64);
    p.challenge = challengeFor(p.verifier);
    return p;
}

QString loopbackRedirectUri(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(port);
}

namespace {
QByteArray joinEncoded(const QList<std::pair<QString, QString>> &members)
{
    QByteArray out;
    for (const auto &[k, v] : members) {
        if (!out.isEmpty())
            out += '&';
        // Escaping both sides keeps an '&' or '=' inside a value from splitting it; a space
        // becomes %20.
        out += QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
    }
    return out;
}
} // namespace

QUrl buildGoogleAuthUri(const QString &authorizationEndpoint, const QString &clientId, const QString &challenge,
                        quint16 port, const QString &state)
{
    QUrl url(authorizationEndpoint);
    const QByteArray query = joinEncoded({
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("redirect_uri"), loopbackRedirectUri(port)},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("scope"), QStringLiteral("openid email profile")},
        {QStringLiteral("code_challenge"), challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), state},
        {QStringLiteral("prompt"), QStringLiteral("select_account")},
    });
    // Replaces any query the endpoint already has. The text is already escaped, and strict mode
    // takes it without correcting it.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QByteArray formBody(const QList<std::pair<QString, QString>> &members)
{
    return joinEncoded(members);
}

} // namespace GoogleOAuthPieces
