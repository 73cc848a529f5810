#include "core/network/models/record_fields.h"

namespace WalletJson {

Dec decimalOf(const Value *v)
{
    if (!v || v->is_null())
        return std::nullopt;
    if (v->is_number())
        return money::Decimal::parse(anyValueText(*v));
    if (v->is_string())
        return money::Decimal::parse(QString::fromStdString(v->text()).trimmed());
    return std::nullopt;
}

Json decimalJson(const Dec &d)
{
    if (!d)
        return Json(nullptr);
    if (d->scale() == 0) {
        bool ok = false;
        const qint64 whole = d->toString().toLongLong(&ok);
        if (ok)
            return Json(whole);
    }
    return Json(d->toDouble());
}

} // namespace WalletJson
