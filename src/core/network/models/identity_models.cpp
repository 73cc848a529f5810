/*
 * Reads the linked sign-in identities, one IdentityDto per entry of the list, together with the
 * two account flags, which count as false when absent.
 */
#include "core/network/models/identity_models.h"

#include "core/network/models/session_models.h"
#include "core/utils/json_reader.h"

IdentityDto IdentityDto::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "identity");
    IdentityDto d;
    // Without a provider the entry is kept with an empty name, whereas a missing email stays
    // distinguishable as no value.
    d.provider = f.text(QStringLiteral("provider"), QString());
    d.email = f.text(QStringLiteral("email"));
    if (auto linked = f.text(QStringLiteral("linked_at")))
        d.linkedAt = parseServerDateTime(*linked); // a text that is no date only loses the date
    return d;
}

IdentitiesResponse IdentitiesResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "identities");
    IdentitiesResponse r;
    r.identities = f.list<IdentityDto>(QStringLiteral("identities"), &IdentityDto::fromJson);
    r.hasPassword = f.flag(QStringLiteral("has_password"), false);
    r.hasPrivateKey = f.flag(QStringLiteral("has_private_key"), false);
    return r;
}
