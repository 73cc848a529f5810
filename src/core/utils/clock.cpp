/*
 * Hands out one shared clock, built on the first call.
 */
#include "core/utils/clock.h"

Clock &Clock::system()
{
    static Clock clock;
    return clock;
}
