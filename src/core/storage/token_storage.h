#pragma once

#include "platform/secure_store.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class Preferences;

struct SavedCredentials {
    QString email;
    QString password;
    bool operator==(const SavedCredentials &) const = default;
};

// The signed-in user's tokens and, when asked to remember them, the e-mail and password. Everything
// lives in the secure store only, never in preferences or a log; a password only in a real secret
// store of the system, never in a file of ours. Errors of the store
// are passed to the caller, except for hasToken, whose callers (start-up, the gate, consent, the
// router) treat an unreadable store as being signed out.
class TokenStorage final {
public:
    explicit TokenStorage(std::shared_ptr<SecureStore> store);

    // Tokens belong to the service origin (scheme, host, port) that issued them. `current` is the
    // origin this run talks to, stored beside every new pair of tokens; `unrecorded` is the one
    // assumed for tokens stored before origins were recorded (the configured default address, not
    // a developer override). Empty: origins are neither recorded nor checked.
    void setOrigins(QString current, QString unrecorded);
    QString origin() const { return m_origin; }
    // "scheme://host:port" of an address, lower-cased, the scheme's default port filled in; empty
    // for a text that is not an absolute http(s) address.
    [[nodiscard]] static QString originOf(const QString &url);
    // Deletes stored tokens that another origin issued, before any request could carry them. true
    // when tokens were deleted. When the deletion fails, the tokens are withheld from every reader
    // for this run all the same and the error is returned.
    QCoro::Task<StoreResult<bool>> dropTokensOfOtherOrigin();

    QCoro::Task<StoreResult<std::optional<QString>>> readAccess();
    QCoro::Task<StoreResult<std::optional<QString>>> readRefresh();
    // True when a non-empty access token is stored; an error of the store counts as none.
    QCoro::Task<bool> hasToken();
    // Without a refresh token the stored one stays.
    QCoro::Task<StoreResult<void>> saveTokens(QString access, std::optional<QString> refresh = std::nullopt);
    // Deletes the access and the refresh token and ends the session epoch; the remembered
    // credentials stay. Sign-out, session expiry and account deletion all end a session here.
    QCoro::Task<StoreResult<void>> clearTokens();

    // Raised whenever a session ends. Work that started in one epoch (a token renewal) stores
    // nothing once it is over.
    quint64 sessionEpoch() const { return m_epoch; }
    // Stores renewed tokens only while `epoch` is still the current one. False when the session
    // ended before or while they were written; what was written then is taken back.
    QCoro::Task<StoreResult<bool>> saveRenewedTokens(quint64 epoch, QString access, std::optional<QString> refresh);
    QCoro::Task<StoreResult<void>> clear() { return clearTokens(); }

    // The password only goes to a real secret store of the system; elsewhere only the e-mail.
    QCoro::Task<StoreResult<void>> saveCredentials(QString email, QString password);
    // The remembered e-mail, with the password when one is kept (else empty); nothing without an
    // e-mail.
    QCoro::Task<StoreResult<std::optional<SavedCredentials>>> readSavedCredentials();
    QCoro::Task<StoreResult<void>> clearCredentials();

    // On the first start of an installation whose preferences were never written, wipes what an
    // earlier installation left in the secure store. Marks the check done in either case, except
    // when the preferences exist but cannot be read: then nothing is wiped nor written.
    QCoro::Task<StoreResult<void>> clearIfFreshInstall(Preferences &preferences);

    static inline const QString kAccessKey = QStringLiteral("auth_access_token");
    static inline const QString kRefreshKey = QStringLiteral("auth_refresh_token");
    static inline const QString kOriginKey = QStringLiteral("auth_token_origin");
    static inline const QString kEmailKey = QStringLiteral("saved_email");
    static inline const QString kPasswordKey = QStringLiteral("saved_password");
    static inline const QString kLegacyAccessKey = QStringLiteral("access_token");
    static inline const QString kLegacyRefreshKey = QStringLiteral("refresh_token");

private:
    std::shared_ptr<SecureStore> m_store;
    quint64 m_epoch = 0;
    QString m_origin;
    QString m_unrecordedOrigin;
    // Tokens of another origin that could not be deleted: nobody reads them in this run.
    bool m_withheld = false;
};
