/*
 * Rewrites JSON, form bodies and URLs so that secret values appear as the mask in log text. A
 * member's name is judged first; the two ambiguous names, "token" and "code", may also need a look
 * at the value. maskBody tries JSON, then a form, and otherwise gives only a size, while maskUrl
 * applies the form rules to a query. Nothing is kept between calls except constant tables, and
 * inputs are left unchanged because the work is done on copies.
 */
#include "base/secret_mask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrlQuery>

namespace SecretMask {

namespace {

// Names that are secret whatever their type.
const QSet<QString> &alwaysSecret()
{
    // Entries must be lower case, because isSecretName lowers the key before the lookup. The
    // joined spellings are needed for camel case: "accessToken" becomes "accesstoken", which the
    // "_token" suffix test would miss.
    static const QSet<QString> names{
        QStringLiteral("access_token"),     QStringLiteral("refresh_token"), QStringLiteral("id_token"),
        QStringLiteral("accesstoken"),      QStringLiteral("refreshtoken"),  QStringLiteral("idtoken"),
        QStringLiteral("subscription_url"), QStringLiteral("vpn_uuid"),      QStringLiteral("uuid"),
        QStringLiteral("code_verifier"),    QStringLiteral("client_secret"), QStringLiteral("secret"),
        QStringLiteral("private_key"),      QStringLiteral("privatekey"),    QStringLiteral("mnemonic"),
        QStringLiteral("authorization"),    QStringLiteral("otp"),           QStringLiteral("verification_code"),
        QStringLiteral("email_code"),       QStringLiteral("verify_code"),   QStringLiteral("auth_code"),
    };
    return names;
}

bool isSecretName(const QString &key)
{
    const QString k = key.toLower();
    if (alwaysSecret().contains(k))
        return true;
    // Catches compound names without listing them: "newPassword" and "device_token" are both
    // secret. A bare "token" does not end in "_token", so it passes here and is left to
    // isSecretValue.
    return k.contains(QLatin1String("password")) || k.contains(QLatin1String("private")) ||
           k.contains(QLatin1String("secret")) || k.endsWith(QLatin1String("_token"));
}

// The wallet, staking and premium calls name a token symbol "token" ("USDT"); elsewhere (the core's
// traffic address) "token" carries a secret. A value shaped like a symbol (a capital letter, then
// capitals and digits, at most 12) stays readable; any other value under that name is masked.
bool isTokenSymbol(const QString &value)
{
    // The pattern alone would accept one letter, so the size test sets the minimum at two: "USDT"
    // passes, while "T", "Usdt" and a 13-character value do not.
    static const QRegularExpression symbol(QStringLiteral("^[A-Z][A-Z0-9]{0,11}$"));
    return value.size() >= 2 && symbol.match(value).hasMatch();
}

bool isSecretValue(const QString &key, const QString &value)
{
    return key.compare(QLatin1String("token"), Qt::CaseInsensitive) == 0 && !isTokenSymbol(value);
}

// "code" is both the envelope's status number and the e-mailed code of the sign-up and reset
// calls; only the text form is a secret.
bool isSecretMember(const QString &key, const QJsonValue &value)
{
    if (isSecretName(key))
        return true;
    // A "token" that is not text cannot be a symbol, so a number, object or array under that name
    // counts as secret.
    if (key.compare(QLatin1String("token"), Qt::CaseInsensitive) == 0)
        return !value.isString() || isSecretValue(key, value.toString());
    return key.compare(QLatin1String("code"), Qt::CaseInsensitive) == 0 && value.isString();
}

// Names and values are decoded only for judging; what is written keeps its original encoding. For
// example, "a=1&pass%77ord=x" becomes "a=1&pass%77ord=***". A piece without "=" has no value to
// hide and is copied as it stands.
QString maskForm(const QByteArray &body)
{
    QStringList parts;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        // "+" must become a space before percent decoding, otherwise an encoded plus ("%2B") would
        // turn into a space too.
        const QString name = QUrl::fromPercentEncoding(QByteArray(key).replace('+', ' '));
        const QString value = eq < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(eq + 1).replace('+', ' '));
        if (eq >= 0 && (isSecretKey(name) || isSecretValue(name, value)))
            parts.append(QString::fromLatin1(key) + QLatin1Char('=') + QString::fromLatin1(kMask));
        else
            parts.append(QString::fromLatin1(pair));
    }
    return parts.join(QLatin1Char('&'));
}

// One character outside the form alphabet rejects the whole body. "a=b&c=d" passes, but
// "PrivateKey = abc" fails on its spaces, so maskBody reports just its size.
bool looksLikeForm(const QByteArray &body)
{
    if (body.isEmpty() || !body.contains('='))
        return false;
    for (char c : body) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '=' ||
                        c == '&' || c == '%' || c == '+' || c == '-' || c == '_' || c == '.' || c == '~' || c == '*';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool isSecretKey(const QString &key)
{
    // Form and query values are all text, so a status number cannot be told from an e-mailed code
    // and "code" counts as secret by name. maskJson uses isSecretMember instead, which leaves a
    // numeric "code" readable.
    return isSecretName(key) || key.compare(QLatin1String("code"), Qt::CaseInsensitive) == 0;
}

QJsonValue maskJson(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonValue v = it.value();
            // A secret member is replaced whole, even if it is an object or array, and is not
            // descended into. Null stays null, so the log still shows that no value was given; an
            // empty string is masked.
            if (isSecretMember(it.key(), v) && !v.isNull())
                it.value() = QString::fromLatin1(kMask);
            else if (v.isObject() || v.isArray())
                it.value() = maskJson(v);
        }
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QJsonValue v = a.at(i);
            // Array elements have no names of their own, so scalars stay readable here; an array
            // under a secret name was already replaced by the caller's object step.
            if (v.isObject() || v.isArray())
                a.replace(i, maskJson(v));
        }
        return a;
    }
    return value;
}

QString maskBody(const QByteArray &body)
{
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return {};
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed, &err);
    if (err.error == QJsonParseError::NoError) {
        // The document is wrapped in a QJsonValue so that objects and arrays share the same
        // recursive walk, then unwrapped again for writing.
        const QJsonValue masked = maskJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
        return QString::fromUtf8(masked.isObject() ? QJsonDocument(masked.toObject()).toJson(QJsonDocument::Compact)
                                                   : QJsonDocument(masked.toArray()).toJson(QJsonDocument::Compact));
    }
    if (looksLikeForm(trimmed))
        return maskForm(trimmed);
    // A bare JSON scalar (a string or number body) carries no member names to judge by.
    return QStringLiteral("<%1 bytes>").arg(body.size());
}

QString maskUrl(const QUrl &url)
{
    QUrl out = url;
    out.setUserInfo(QString());
    if (out.hasQuery()) {
        const QUrlQuery q(out);
        QStringList parts;
        // The item list keeps order and repeated names, so each occurrence is judged separately.
        // Values stay fully encoded, so an "&" inside one cannot split the rebuilt query. A name
        // without a value gains an "=": "?flag" becomes "?flag=".
        for (const auto &[k, v] : q.queryItems(QUrl::FullyEncoded)) {
            const QString name = QUrl::fromPercentEncoding(k.toUtf8());
            const bool secret = isSecretKey(name) || isSecretValue(name, QUrl::fromPercentEncoding(v.toUtf8()));
            parts.append(k + QLatin1Char('=') + (secret ? QString::fromLatin1(kMask) : v));
        }
        out.setQuery(parts.join(QLatin1Char('&')));
    }
    return out.toString();
}

} // namespace SecretMask
