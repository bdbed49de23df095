// The launch log's window on a log of 10,000 lines (about the size at which it is rotated),
// paired round by round with reading the same file into memory: the window reads it too,
// so what it adds to that read (the rows parsed, kept and shown) is the ratio.
#include "config_editor/LaunchLogView.h"
#include "fake_platform.h"
#include "paired.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 10000;

// A log as runs write it: groups of twenty items, a failure or a skip now and then, paths
// and outcomes of the usual lengths.
fs::path WriteLog() {
  const fs::path folder =
      fs::temp_directory_path() / ("zarventa-log-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::path log = folder / "launch.log";
  std::ofstream out(log, std::ios::binary);
  out << "# Zarventa launch log. Fields, separated by tabs: time, run, group, item, what, "
         "outcome.\n";
  for (int n = 0; n < kLines; ++n) {
    const std::string outcome = n % 17 == 0   ? "failed: no such file or folder, and no such "
                                                "program on PATH"
                                : n % 11 == 0 ? "skipped: outside its time band"
                                              : "started pid " + std::to_string(4000 + n);
    out << "2026-12-17 08:" << (10 + n / 1000 % 50) << ":" << (10 + n % 50) << "\tstart\tGroup "
        << n / 20 << "\tItem " << n << "\t/usr/bin/program-" << n % 97
        << " --option value\\tquoted\t" << outcome << "\n";
  }
  return log;
}

template <class Body> double Timed(Body &&body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Shown and painted, without the pauses of a test's wait.
void Shown(QWidget &window) {
  window.show();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    if (std::chrono::steady_clock::now() > deadline)
      std::abort();
    QApplication::processEvents();
  }
  QApplication::processEvents();
}

enum Contender { Ours, FileRead };

void BM_LogViewShownAgainstFileRead(benchmark::State &state) {
  const fs::path log = WriteLog();
  zarventa::testing::FakePlatform platform;
  auto measure = [&](int contender) {
    if (contender == Ours)
      return Timed([&] {
        TFrmLaunchLog view(nullptr, platform, log.string());
        Shown(view);
      });
    return Timed([&] {
      std::ifstream in(log, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      benchmark::DoNotOptimize(bytes.data());
    });
  };
  // Fonts and styles are made once per program.
  measure(Ours);
  zarventa::bench::Rounds shown(2);
  for (auto _ : state) {
    shown.Run(measure);
    state.SetIterationTime(shown.Last(Ours));
  }
  shown.ReportRatio(state, Ours, FileRead);
  state.counters["lines"] = kLines;
  state.counters["log_KiB"] = static_cast<double>(fs::file_size(log)) / 1024.0;
  fs::remove_all(log.parent_path());
}

BENCHMARK(BM_LogViewShownAgainstFileRead)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
