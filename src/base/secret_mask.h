#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrl>

// The one place that decides what counts as a secret in logged traffic. Whatever writes a request,
// an answer or a URL to a log goes through here, so a new secret field is added once.
namespace SecretMask {

inline constexpr auto kMask = "***";

// True for a JSON member or query parameter name whose value must never be written. ("token" is
// judged by its value as well: a token symbol such as "USDT" is written, anything else is not.)
[[nodiscard]] bool isSecretKey(const QString &key);

// The value with every secret member (at any depth) replaced by the mask. Numbers stay numbers
// unless the key is secret regardless of type; e-mailed codes are text, the envelope's "code" is a
// number and stays readable.
[[nodiscard]] QJsonValue maskJson(const QJsonValue &value);

// A body for a log line: JSON is masked and written compactly; a form body (a=b&c=d) has its
// secret parameters masked; anything else is summarised by its size, since free text (a tunnel
// configuration, say) can hold keys we cannot find by name.
[[nodiscard]] QString maskBody(const QByteArray &body);

// The URL with secret query parameters masked and any user information removed.
[[nodiscard]] QString maskUrl(const QUrl &url);

} // namespace SecretMask
