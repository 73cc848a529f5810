#pragma once

#include <functional>
#include <string>

namespace tunlink {

// Whether the running Windows is at least major.minor (service pack 0).
using WindowsVersionAtLeast = std::function<bool(unsigned major, unsigned minor)>;

// "Windows " followed by "10+", "8" or "7" for the first of 10.0, 6.2 and 6.1 that the probe confirms,
// or by nothing at all on anything older.
[[nodiscard]] std::string platformVersionText(const WindowsVersionAtLeast &atLeast);

// The operating system's own answer; always false off Windows.
bool systemVersionAtLeast(unsigned major, unsigned minor);

} // namespace tunlink
