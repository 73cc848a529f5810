#pragma once

#include <QString>

namespace money {

// A real number as request bodies and stored texts carry it: the shortest decimal text that reads
// back as the same double, always with a fraction part ("10.0", "0.25"), in exponent form below
// 1e-6 or from 1e21 in magnitude ("1e-7", "1.5e+21"). NaN and infinities give "NaN", "Infinity"
// and "-Infinity". (The general JSON number writer pads exponents, "1e-07", which the service's
// number form does not.)
[[nodiscard]] QString numberText(double value);

} // namespace money
