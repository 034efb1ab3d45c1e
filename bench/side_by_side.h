#pragma once
// Figures measured beside their baseline in one run: each round times the
// measured thing and its baseline back to back, so a machine busy with other
// work slows both alike; medians of the rounds are reported with their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct SideBySide {
  std::vector<double> ours, baseline;  // seconds, one per round

  void Add(double oursSeconds, double baselineSeconds) {
    ours.push_back(oursSeconds);
    baseline.push_back(baselineSeconds);
  }
  // Counters in milliseconds: our median, the baseline's and ours / baseline.
  void Report(benchmark::State& state, const std::string& baselineName) const {
    const double a = Median(ours), b = Median(baseline);
    state.counters["ours_ms"] = a * 1e3;
    state.counters[baselineName + "_ms"] = b * 1e3;
    state.counters["ratio"] = b > 0 ? a / b : 0;
  }
};

}  // namespace bench
