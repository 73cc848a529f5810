// gcc's trace-cmp also reports comparisons of floating-point values, for which libFuzzer has no
// hooks; they carry nothing it could use, so they are accepted and dropped.
extern "C" {
void __sanitizer_cov_trace_cmpf(float, float)
{
}
void __sanitizer_cov_trace_cmpd(double, double)
{
}
}
