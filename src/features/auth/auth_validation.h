#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

class LanguageManager;

// Why an account form value, or a holder's state, was refused before anything went to the service.
// The screens show the text under a field or in an error toast.
enum class AuthValidationError {
    emailAndPasswordRequired,
    emailRequired,
    invalidEmail,
    passwordLength,
    passwordUppercase,
    passwordLowercase,
    passwordDigit,
    passwordSpecial,
    nicknameLength,
    nicknameFormat,
    inviteCodeFormat,
    passwordRequired,
    passwordsDoNotMatch,
    allFieldsRequired,
    restartRegistration,
    invalidState,
    codeRequired,
    codeIncomplete,
};

using MaybeValidationError = std::optional<AuthValidationError>;

// Pure checks shared by the screens and the holders; each returns the first error found.
namespace AuthRules {
QString normalizeEmail(const QString &text);
bool isValidEmail(const QString &text);
MaybeValidationError validateEmailField(const QString &text);
MaybeValidationError validatePassword(const QString &text);
MaybeValidationError validateNewPassword(const QString &text);
MaybeValidationError validateConfirmPassword(const QString &confirmation, const QString &password);
MaybeValidationError validateCodeField(const QString &text);
MaybeValidationError validateNickname(const QString &text);
MaybeValidationError validateInviteCode(const QString &text);
// What a 6-digit code field keeps of typed or pasted text: its first six digits.
QString sanitizeCode(const QString &text);
} // namespace AuthRules

// The same rules and the errors' texts for the views. Validators answer -1 for "no error", else the
// error's value, which `text` turns into the user text of the active language.
class AuthValidation final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Changes with the language; a binding that shows errorText passes it along so that the text
    // follows a language switch at once (its value is not used).
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit AuthValidation(LanguageManager &languages, QObject *parent = nullptr);
    static AuthValidation *create(QQmlEngine *, QJSEngine *);
    int revision() const { return m_revision; }

    static QString text(AuthValidationError error);
    static int code(MaybeValidationError error) { return error ? int(*error) : -1; }

    Q_INVOKABLE QString errorText(int error, int revision = 0) const;
    Q_INVOKABLE QString normalizeEmail(const QString &text) const { return AuthRules::normalizeEmail(text); }
    Q_INVOKABLE int validateEmailField(const QString &text) const;
    Q_INVOKABLE int validatePassword(const QString &text) const;
    Q_INVOKABLE int validateNewPassword(const QString &text) const;
    Q_INVOKABLE int validateConfirmPassword(const QString &confirmation, const QString &password) const;
    Q_INVOKABLE int validateCodeField(const QString &text) const;
    Q_INVOKABLE int validateNickname(const QString &text) const;
    Q_INVOKABLE int validateInviteCode(const QString &text) const;
    Q_INVOKABLE QString sanitizeCode(const QString &text) const { return AuthRules::sanitizeCode(text); }
    // The error of a field that is re-checked while typing: none for an empty text.
    Q_INVOKABLE int passwordRequiredIfEmpty(const QString &text) const;

Q_SIGNALS:
    void revisionChanged();

private:
    int m_revision = 0;
};
