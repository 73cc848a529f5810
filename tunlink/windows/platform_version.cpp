/*
 * Builds the version text from "at least" probes, asked from newest to oldest because a newer
 * system also passes the older thresholds. Version 6.3 fails 10.0 but passes 6.2, so it gives "8".
 */
#include "platform_version.h"

#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tunlink {

std::string platformVersionText(const WindowsVersionAtLeast &atLeast)
{
    std::ostringstream text;
    text << "Windows ";
    if (atLeast(10, 0))
        text << "10+";
    else if (atLeast(6, 2))
        text << "8";
    else if (atLeast(6, 1))
        text << "7";
    return text.str();
}

bool systemVersionAtLeast(unsigned major, unsigned minor)
{
#ifdef _WIN32
    OSVERSIONINFOEXW wanted{};
    wanted.dwOSVersionInfoSize = sizeof(wanted);
    wanted.dwMajorVersion = major;
    wanted.dwMinorVersion = minor;
    wanted.wServicePackMajor = 0;
    DWORDLONG mask = 0;
    // Each field is compared as greater or equal, but the minor version counts only when the major
    // ones are equal; that is how 10.0 satisfies 6.2.
    mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    return VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask) != FALSE;
#else
    (void)major;
    (void)minor;
    return false;
#endif
}

} // namespace tunlink
