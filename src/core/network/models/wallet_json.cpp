/*
 * Hands answer bodies to the JSON parser as a view, blank ones excepted.
 */
#include "core/network/models/wallet_json.h"

namespace WalletJson {

Value parseBody(const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        return Value::object();
    return Value::parse(std::string_view(body.constData(), size_t(body.size())));
}

} // namespace WalletJson
