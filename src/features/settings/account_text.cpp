/*
 * Turns a membership's end into a short text, preferring the exact expiry time and falling back to
 * the day count.
 */
#include "features/settings/account_text.h"

#include "core/network/models/session_models.h"

#include <QCoreApplication>

namespace AccountText {

std::optional<QString> formatMembershipRemaining(const MembershipInfo &m, const QDateTime &now)
{
    const QString expires = m.expiresAt.value_or(QString());
    const std::optional<QDateTime> at = expires.isEmpty() ? std::nullopt : parseServerDateTime(expires);
    if (at) {
        const qint64 secs = now.secsTo(*at);
        // A readable expiry decides alone: once it has passed, daysLeft is not consulted.
        if (secs < 0)
            return std::nullopt;
        // For 277200 seconds: 3 days, and 77 hours modulo 24 leaves 5, giving "3d 5h".
        const qint64 days = secs / 86400;
        const qint64 hours = (secs / 3600) % 24;
        const qint64 minutes = (secs / 60) % 60;
        if (days > 0)
            return QCoreApplication::translate("AccountTab", "%1d %2h").arg(days).arg(hours);
        if (hours > 0)
            return QCoreApplication::translate("AccountTab", "%1h %2m").arg(hours).arg(minutes);
        if (minutes > 0)
            return QCoreApplication::translate("AccountTab", "%1m").arg(minutes);
        return std::nullopt;
    }
    // Zero or negative days count as nothing to show.
    if (m.daysLeft && *m.daysLeft >= 1)
        return QCoreApplication::translate("AccountTab", "%1d").arg(*m.daysLeft);
    return std::nullopt;
}

} // namespace AccountText
