// Placeholder replaced below once the rules are in.
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
