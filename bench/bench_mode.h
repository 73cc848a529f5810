#pragma once

#include <QtGlobal>

// The test run passes over every benchmark with ORVA_BENCH_SHORT=1 so that one which no longer
// starts or crashes fails it; there a benchmark runs for a few seconds and its figures are only
// printed. Without the variable each runs its full measurement.
namespace BenchMode {

inline bool isShort()
{
    return qEnvironmentVariableIntValue("ORVA_BENCH_SHORT") > 0;
}

// `full` for a measurement, `brief` in the short pass.
template <typename T> T pick(T full, T brief)
{
    return isShort() ? brief : full;
}

} // namespace BenchMode
