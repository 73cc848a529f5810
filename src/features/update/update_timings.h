#pragma once

#include <chrono>

// The fixed waits of the updater: the product's values by default, short ones in tests.
struct UpdateTimings {
    std::chrono::milliseconds feedTimeout{45000};    // whole feed request
    std::chrono::milliseconds receiveTimeout{45000}; // silence between data, feed and installer
    std::chrono::milliseconds connectTimeout{45000};
    std::chrono::milliseconds autoCheckPeriod{std::chrono::hours(6)};
    std::chrono::milliseconds recheckThrottle{std::chrono::hours(24)};
};
