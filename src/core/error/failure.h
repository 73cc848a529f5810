#pragma once

#include <QMetaType>
#include <QString>
#include <limits>
#include <optional>

// The client's one error model: a repository answers with a value or one of these four kinds.
struct Failure final {
    enum class Kind { Server, Auth, Network, Unexpected };

    Kind kind = Kind::Unexpected;
    std::optional<QString> message;
    std::optional<int> code; // Server only: envelope code, or HTTP status when the body has none

    static Failure server(std::optional<QString> message = std::nullopt, std::optional<int> code = std::nullopt)
    {
        return {Kind::Server, std::move(message), code};
    }
    // An envelope code is read as 64 bits; one beyond int is kept out of `code` rather than cut.
    static Failure server(std::optional<QString> message, qint64 code)
    {
        const bool fits = code >= std::numeric_limits<int>::min() && code <= std::numeric_limits<int>::max();
        return {Kind::Server, std::move(message), fits ? std::optional<int>(int(code)) : std::nullopt};
    }
    static Failure auth() { return {Kind::Auth, std::nullopt, std::nullopt}; }
    static Failure network() { return {Kind::Network, std::nullopt, std::nullopt}; }
    static Failure unexpected(const QString &message) { return {Kind::Unexpected, message, std::nullopt}; }

    bool isServer() const { return kind == Kind::Server; }
    bool isAuth() const { return kind == Kind::Auth; }
    bool isNetwork() const { return kind == Kind::Network; }
    bool isUnexpected() const { return kind == Kind::Unexpected; }

    // Diagnostic form only, e.g. "AuthFailure(null)".
    QString toString() const
    {
        static const char *names[] = {"ServerFailure", "AuthFailure", "NetworkFailure", "UnexpectedFailure"};
        return QStringLiteral("%1(%2)").arg(QLatin1String(names[int(kind)]), message.value_or(QStringLiteral("null")));
    }

    bool operator==(const Failure &) const = default;
};

Q_DECLARE_METATYPE(Failure)
