/*
 * Scans JSON numbers and maps escapes between their letters and bytes. Both directions read one
 * table, so an escape that is written is also one that is read.
 */
#include "core/json/json_text.h"

namespace JsonText {

namespace {
bool digit(char c)
{
    return c >= '0' && c <= '9';
}

const char *skipDigits(const char *p, const char *end)
{
    while (p != end && digit(*p))
        ++p;
    return p;
}
} // namespace

Number scanNumber(const char *p, const char *end)
{
    Number n;
    n.negative = p != end && *p == '-';
    if (n.negative)
        ++p;
    // end is still null here, so the result tests false even though negative may be set.
    if (p == end || !digit(*p))
        return n;
    n.digits = p;
    p = *p == '0' ? p + 1 : skipDigits(p, end);
    n.digitsEnd = p;
    n.integer = true;
    if (p != end && *p == '.') {
        n.integer = false;
        ++p;
        // A point without a digit spoils the whole number: "1." gives no number rather than 1 with
        // a rest.
        if (p == end || !digit(*p))
            return Number{};
        p = skipDigits(p, end);
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        n.integer = false;
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !digit(*p))
            return Number{};
        p = skipDigits(p, end);
    }
    n.end = p;
    return n;
}

// The one table of JSON's short escapes, read in both directions.
namespace {
constexpr char kShort[][2] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                              {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
} // namespace

char unescaped(char letter)
{
    for (const auto &e : kShort)
        if (e[0] == letter)
            return e[1];
    return 0;
}

std::string_view escapeOf(unsigned char byte, char (&spare)[7])
{
    // Bytes from 0x80 up leave here too, so multi-byte UTF-8 is written unescaped.
    if (byte >= 0x20 && byte != '"' && byte != '\\')
        return {};
    for (const auto &e : kShort) {
        // '/' may stand as it is; it is only read escaped.
        if (e[1] == char(byte) && e[0] != '/') {
            // The returned view points into spare, so the next call with the same buffer
            // overwrites it.
            spare[0] = '\\';
            spare[1] = e[0];
            return {spare, 2};
        }
    }
    static constexpr char hex[] = "0123456789abcdef";
    spare[0] = '\\';
    spare[1] = 'u';
    spare[2] = '0';
    spare[3] = '0';
    spare[4] = hex[byte >> 4];
    spare[5] = hex[byte & 0xF];
    return {spare, 6};
}

} // namespace JsonText
