#pragma once
// Statistics the benchmarks report beside Google Benchmark's own.
#include <algorithm>
#include <vector>

namespace bench {

// Other processes only ever add time: the fastest run is the steadiest figure.
inline double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

}  // namespace bench
