#include "core/network/models/record_fields.h"

#include "core/money/number_text.h"

#include <cmath>

namespace WalletJson {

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
    // A double carries most amounts exactly; one it would change (more than 17 significant
    // digits, or beyond a double's range such as 1e-350) is written as its exact text, which
    // every reader of these records takes as the same amount.
    const double number = d->toDouble();
    if (std::isfinite(number) && money::Decimal::parse(money::numberText(number)) == *d)
        return Json(number);
    return Json(d->toNumberText().toStdString());
}

} // namespace WalletJson
