#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace embedding {

struct EncodableValue;
using EncodableList = std::vector<EncodableValue>;
// Keeps the order in which the pairs were written; keys may be of any kind.
using EncodableMap = std::vector<std::pair<EncodableValue, EncodableValue>>;

// A value that the standard method codec carries: none, bool, 64-bit integer, double, UTF-8 text,
// list or map.
struct EncodableValue
    : std::variant<std::monostate, bool, std::int64_t, double, std::string, EncodableList, EncodableMap> {
    using variant::variant;
    EncodableValue(const char *text) : variant(std::string(text)) {}
    EncodableValue(int number) : variant(std::int64_t(number)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(*this); }
};

} // namespace embedding
