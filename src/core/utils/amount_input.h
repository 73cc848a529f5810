#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What an amount field accepts while the user types: ASCII digits and at most one decimal
// separator ("." or ","), nothing else, so no sign, blank, exponent or second separator ever
// reaches the decimal reader (which would read "1.5e-7" as a tiny amount with more fraction digits
// than the field allows). Every amount field uses this one rule.
namespace AmountInput {

// The edit as the field keeps it (a "," becomes "."), or none when the edit is refused. With
// `maxFractionDigits`, an edit with more digits after the separator is refused too.
[[nodiscard]] std::optional<QString> accept(QStringView text, std::optional<int> maxFractionDigits = std::nullopt);

// The text a field shows after an edit: the accepted edit, else `previous` unchanged.
[[nodiscard]] QString filter(const QString &previous, QStringView next,
                             std::optional<int> maxFractionDigits = std::nullopt);

} // namespace AmountInput
