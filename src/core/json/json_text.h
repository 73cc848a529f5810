#pragma once

#include <string_view>

// The lexical rules of JSON text that every reader and writer of the client shares: the exact-number
// tree, the order-keeping tree and the record writers scan numbers and escapes through these, so a
// number or an escape cannot be read one way in one place and another way in the next.
namespace JsonText {

// A number at the start of a text, by JSON's grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
struct Number {
    const char *end = nullptr;       // one past the number; nullptr when no number starts there
    const char *digits = nullptr;    // the first digit, after a minus sign
    const char *digitsEnd = nullptr; // one past the integer digits
    bool negative = false;
    bool integer = false; // neither a fraction part nor an exponent ("8", not "8.0" or "8e0")

    explicit operator bool() const { return end != nullptr; }
};

// Scans one number at `p`, stopping at the first byte that cannot continue it ("01" is the number
// 0 followed by a 1, which the caller refuses as text after a value).
[[nodiscard]] Number scanNumber(const char *p, const char *end);

// The value of a JSON escape's letter (the 'n' of "\n" gives '\n'); 0 for 'u' and for letters that
// are no escape.
[[nodiscard]] char unescaped(char letter);

// The escape a JSON writer puts for a byte: the short forms for quote, backslash, \b \f \n \r \t,
// \u00XX for the other control characters; empty when the byte stands as it is. `spare` holds the
// \u00XX form.
[[nodiscard]] std::string_view escapeOf(unsigned char byte, char (&spare)[7]);

// 0..15 for a hexadecimal digit, -1 for anything else.
[[nodiscard]] inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Appends `bytes` (UTF-8) to `out` with every byte that needs it escaped; `out` is any container
// with append(const char *, size).
template <typename Out> void appendEscaped(Out &out, std::string_view bytes)
{
    char spare[7];
    const char *run = bytes.data();
    const char *const end = bytes.data() + bytes.size();
    for (const char *p = run; p != end; ++p) {
        const std::string_view e = escapeOf(static_cast<unsigned char>(*p), spare);
        if (e.empty())
            continue;
        out.append(run, decltype(out.size())(p - run));
        out.append(e.data(), decltype(out.size())(e.size()));
        run = p + 1;
    }
    out.append(run, decltype(out.size())(end - run));
}

} // namespace JsonText
