// Paired measurement: the contenders of a benchmark run one after another within each
// round, the first of them rotated from round to round, so that the machine's swings
// between speeds reach all of them alike. What counts is the ratio within a round,
// reported as its median with the 10th and 90th percentiles (the spread); scripts/bench
// reads these counters into its table.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace zarventa::bench {

// The value below which `share` of the values lie.
inline double Quantile(std::vector<double> values, double share) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

class Rounds {
public:
  explicit Rounds(int contenders) : samples_(static_cast<std::size_t>(contenders)) {}

  // One round: `measure(contender)` for every contender, starting with the next one
  // each round. `measure` gives the contender's figure (seconds, bytes...).
  template <class Measure> void Run(Measure &&measure) {
    const std::size_t count = samples_.size();
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t contender = (first_ + k) % count;
      samples_[contender].push_back(measure(static_cast<int>(contender)));
    }
    first_ = (first_ + 1) % count;
  }

  // A figure measured alongside another Rounds' Run, for the same contender and round.
  void Add(int contender, double figure) {
    samples_[static_cast<std::size_t>(contender)].push_back(figure);
  }

  double Last(int contender) const { return Samples(contender).back(); }

  // Counters for `ours` against `anchor` (both timed in seconds): <prefix>ratio_median,
  // <prefix>ratio_p10, <prefix>ratio_p90, <prefix>anchor_median_ms and
  // <oursPrefix>ours_median_ms.
  void ReportRatio(benchmark::State &state, int ours, int anchor, const std::string &prefix = "",
                   const std::string &oursPrefix = "") const {
    std::vector<double> ratios;
    const std::vector<double> &a = Samples(anchor), &o = Samples(ours);
    for (std::size_t r = 0; r < std::min(a.size(), o.size()); ++r)
      ratios.push_back(o[r] / std::max(a[r], 1e-12));
    state.counters[prefix + "ratio_median"] = Quantile(ratios, 0.5);
    state.counters[prefix + "ratio_p10"] = Quantile(ratios, 0.1);
    state.counters[prefix + "ratio_p90"] = Quantile(ratios, 0.9);
    state.counters[prefix + "anchor_median_ms"] = Quantile(a, 0.5) * 1e3;
    state.counters[oursPrefix + "ours_median_ms"] = Quantile(o, 0.5) * 1e3;
  }

  // Counters for the difference ours - anchor of a figure in bytes, in MiB:
  // <prefix>extra_MiB_median, _p10 and _p90, and both medians.
  void ReportExtraMiB(benchmark::State &state, int ours, int anchor,
                      const std::string &prefix = "") const {
    constexpr double MiB = 1024.0 * 1024.0;
    std::vector<double> extra;
    const std::vector<double> &a = Samples(anchor), &o = Samples(ours);
    for (std::size_t r = 0; r < std::min(a.size(), o.size()); ++r)
      extra.push_back((o[r] - a[r]) / MiB);
    state.counters[prefix + "extra_MiB_median"] = Quantile(extra, 0.5);
    state.counters[prefix + "extra_MiB_p10"] = Quantile(extra, 0.1);
    state.counters[prefix + "extra_MiB_p90"] = Quantile(extra, 0.9);
    state.counters[prefix + "anchor_MiB_median"] = Quantile(a, 0.5) / MiB;
    state.counters["ours_MiB_median"] = Quantile(o, 0.5) / MiB;
  }

  const std::vector<double> &Samples(int contender) const {
    return samples_[static_cast<std::size_t>(contender)];
  }

private:
  std::vector<std::vector<double>> samples_;
  std::size_t first_ = 0;
};

} // namespace zarventa::bench
