/*
 * Checks what a user types into the account forms and words the errors. The functions in AuthRules
 * are pure: they return the first rule broken, or nullopt when the text passes. AuthValidation
 * offers them to views as int codes, which errorText() turns into text in the current language. A
 * language change raises the revision, so that bindings which pass it to errorText() fetch their
 * text again.
 */
#include "features/auth/auth_validation.h"

#include "core/di/qml_singleton.h"

#include "core/language/language_manager.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &emailPattern()
{
    static const QRegularExpression re(
        QStringLiteral("^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
                       "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)+$"));
    return re;
}

// Sets no length limit; validateNickname() checks that before it matches.
const QRegularExpression &nicknamePattern()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z0-9_]+$"));
    return re;
}

const QRegularExpression &invitePattern()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return re;
}

bool hasAny(const QString &text, bool (*pred)(QChar))
{
    for (const QChar c : text)
        if (pred(c))
            return true;
    return false;
}

// ASCII only, here and in the next two: "É" does not meet the uppercase rule.
bool isUpperAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isLowerAscii(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}
bool isDigitAscii(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
// Only the listed characters count. "Abcdefg1-" has the length, both cases and a digit, yet fails
// with passwordSpecial because "-" is not in the list.
bool isSpecial(QChar c)
{
    static const QString specials = QStringLiteral("!@#$%^&*(),.?\":{}|<>");
    return specials.contains(c);
}

} // namespace

namespace AuthRules {

QString normalizeEmail(const QString &text)
{
    QString s = text.trimmed();
    if (s.toLower().startsWith(QLatin1String("mailto:")))
        s = s.mid(7);
    const qsizetype q = s.indexOf(QLatin1Char('?'));
    if (q >= 0)
        s = s.left(q);
    return s.trimmed();
}

bool isValidEmail(const QString &text)
{
    return emailPattern().match(text).hasMatch();
}

// The clean-up is for the check alone and is not handed back: a caller that sends the address has
// to call normalizeEmail() itself. A bare "mailto:" counts as empty.
MaybeValidationError validateEmailField(const QString &text)
{
    const QString e = normalizeEmail(text);
    if (e.isEmpty())
        return AuthValidationError::emailRequired;
    if (!isValidEmail(e))
        return AuthValidationError::invalidEmail;
    return std::nullopt;
}

// The order of the checks decides which error the user sees first: "abc" gives passwordLength,
// "abcdefgh" gives passwordUppercase. The text is not trimmed, so blanks count towards the length.
MaybeValidationError validatePassword(const QString &text)
{
    if (text.isEmpty())
        return AuthValidationError::allFieldsRequired;
    if (text.size() < 8 || text.size() > 64)
        return AuthValidationError::passwordLength;
    if (!hasAny(text, isUpperAscii))
        return AuthValidationError::passwordUppercase;
    if (!hasAny(text, isLowerAscii))
        return AuthValidationError::passwordLowercase;
    if (!hasAny(text, isDigitAscii))
        return AuthValidationError::passwordDigit;
    if (!hasAny(text, isSpecial))
        return AuthValidationError::passwordSpecial;
    return std::nullopt;
}

// Differs from validatePassword() only in the error for an empty text.
MaybeValidationError validateNewPassword(const QString &text)
{
    if (text.isEmpty())
        return AuthValidationError::passwordRequired;
    return validatePassword(text);
}

// Compares only; whether the password itself meets the rules is for validateNewPassword() to say.
MaybeValidationError validateConfirmPassword(const QString &confirmation, const QString &password)
{
    if (confirmation.isEmpty())
        return AuthValidationError::passwordRequired;
    if (confirmation != password)
        return AuthValidationError::passwordsDoNotMatch;
    return std::nullopt;
}

// Checks the length, not the characters; sanitizeCode() is what drops everything but digits.
MaybeValidationError validateCodeField(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return AuthValidationError::codeRequired;
    if (t.size() != 6)
        return AuthValidationError::codeIncomplete;
    return std::nullopt;
}

MaybeValidationError validateNickname(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return AuthValidationError::allFieldsRequired;
    // Measured after trimming, so "  ab  " is too short. Length comes before format: "a!" reports
    // nicknameLength, "ab!" nicknameFormat.
    if (t.size() < 3 || t.size() > 30)
        return AuthValidationError::nicknameLength;
    if (!nicknamePattern().match(t).hasMatch())
        return AuthValidationError::nicknameFormat;
    return std::nullopt;
}

MaybeValidationError validateInviteCode(const QString &text)
{
    const QString t = text.trimmed();
    // The invite code is optional, so blank text passes.
    if (t.isEmpty())
        return std::nullopt;
    if (t.size() < 4 || t.size() > 20 || !invitePattern().match(t).hasMatch())
        return AuthValidationError::inviteCodeFormat;
    return std::nullopt;
}

// Keeps the first six ASCII digits, so a code pasted with separators still works: "12 34-5678"
// gives "123456". Fewer digits come back as they are, and validateCodeField() then reports them.
QString sanitizeCode(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (isDigitAscii(c))
            out.append(c);
        if (out.size() == 6)
            break;
    }
    return out;
}

} // namespace AuthRules

// tr() runs on each call, so the text follows the language in force at that moment and should not
// be cached across a change.
QString AuthValidation::text(AuthValidationError error)
{
    switch (error) {
    case AuthValidationError::emailAndPasswordRequired:
        return tr("Email and password are required");
    case AuthValidationError::emailRequired:
        return tr("Email is required");
    case AuthValidationError::invalidEmail:
        return tr("Enter a valid email");
    case AuthValidationError::passwordLength:
        return tr("Password must be between 8 and 64 characters");
    case AuthValidationError::passwordUppercase:
        return tr("Password must contain an uppercase letter");
    case AuthValidationError::passwordLowercase:
        return tr("Password must contain a lowercase letter");
    case AuthValidationError::passwordDigit:
        return tr("Password must contain a number");
    case AuthValidationError::passwordSpecial:
        return tr("Password must contain a special character");
    case AuthValidationError::nicknameLength:
        return tr("Nickname must be between 3 and 30 characters");
    case AuthValidationError::nicknameFormat:
        return tr("Nickname can only contain letters, numbers, and underscores");
    case AuthValidationError::inviteCodeFormat:
        return tr("Invite code must be 4–20 letters, numbers, or underscores");
    case AuthValidationError::passwordRequired:
        return tr("Password is required");
    case AuthValidationError::passwordsDoNotMatch:
        return tr("Passwords do not match");
    case AuthValidationError::allFieldsRequired:
        return tr("All fields are required");
    case AuthValidationError::restartRegistration:
        return tr("Invalid state, restart registration");
    case AuthValidationError::invalidState:
        return tr("Something went wrong");
    case AuthValidationError::codeRequired:
        return tr("Enter the verification code");
    case AuthValidationError::codeIncomplete:
        return tr("Enter the 6-digit code");
    }
    // Reached only by a value that is no enumerator. With no default label above, compilers can
    // warn about an enumerator that lacks its case.
    return tr("Something went wrong");
}

AuthValidation::AuthValidation(LanguageManager &languages, QObject *parent) : QObject(parent)
{
    // With `this` as context, Qt drops the connection when this object is destroyed.
    connect(&languages, &LanguageManager::languageChanged, this, [this] {
        ++m_revision;
        Q_EMIT revisionChanged();
    });
}

// The revision is not read here. A binding that passes it depends on it, and so is evaluated again
// after a language change.
QString AuthValidation::errorText(int error, int /*revision*/) const
{
    // Codes outside the range, such as -1 for no error, give an empty text. The upper bound relies
    // on codeIncomplete being the last enumerator; one added after it would show nothing until
    // this line is changed.
    if (error < 0 || error > int(AuthValidationError::codeIncomplete))
        return QString();
    return text(AuthValidationError(error));
}

int AuthValidation::validateEmailField(const QString &text) const
{
    return code(AuthRules::validateEmailField(text));
}
int AuthValidation::validatePassword(const QString &text) const
{
    return code(AuthRules::validatePassword(text));
}
int AuthValidation::validateNewPassword(const QString &text) const
{
    return code(AuthRules::validateNewPassword(text));
}
int AuthValidation::validateConfirmPassword(const QString &confirmation, const QString &password) const
{
    return code(AuthRules::validateConfirmPassword(confirmation, password));
}
int AuthValidation::validateCodeField(const QString &text) const
{
    return code(AuthRules::validateCodeField(text));
}
int AuthValidation::validateNickname(const QString &text) const
{
    return code(AuthRules::validateNickname(text));
}
int AuthValidation::validateInviteCode(const QString &text) const
{
    return code(AuthRules::validateInviteCode(text));
}
// For forms that only need a password to be present: no length or character rule applies, and -1
// means no error.
int AuthValidation::passwordRequiredIfEmpty(const QString &text) const
{
    return text.isEmpty() ? int(AuthValidationError::passwordRequired) : -1;
}

AuthValidation *AuthValidation::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<AuthValidation>();
}
