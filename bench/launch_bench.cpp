// The launch step's own cost, each with its peer in the same run: an executable started
// through LaunchItem against a bare posix_spawn of the same program, paired round by round,
// and a document opened through our MIME lookup against xdg-open with the same fixture
// association.
#include "launch/launch_run.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"

#include "paired.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using zarventa::LinuxPlatform;
using zarventa::XdgIndex;

constexpr const char *kProgram = "/usr/bin/true";

// A fixture XDG tree in which text/plain opens with a desktop entry running kProgram.
struct Fixture {
  std::string root, documentFolder, document;

  Fixture() {
    std::string pattern = (fs::temp_directory_path() / "zarventa-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      std::abort();
    root = pattern;
    for (const char *dir : {"config", "etc-xdg", "data/applications", "sys", "docs"})
      fs::create_directories(root + "/" + dir);
    fs::create_directory_symlink("/usr/share/mime", root + "/sys/mime");
    std::ofstream(root + "/config/mimeapps.list")
        << "[Default Applications]\ntext/plain=zv-bench-viewer.desktop\n";
    std::ofstream(root + "/data/applications/zv-bench-viewer.desktop")
        << "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" << kProgram
        << " %f\nMimeType=text/plain;\n";
    documentFolder = root + "/docs/";
    document = documentFolder + "notes.txt";
    std::ofstream(document) << "a plain text document\n";

    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/etc-xdg").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root + "/sys").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    // xdg-open asks the MIME associations only when it believes a display is there.
    setenv("DISPLAY", ":0", 1);
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Fixture *fixture = nullptr;

// Launched programs are our children and are reaped outside the timed part, so that
// thousands of launches leave no zombies behind.
void ReapFinished() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}
void ReapAll() {
  while (waitpid(-1, nullptr, 0) > 0) {
  }
}

double ChildrenCpuMs() {
  rusage ru{};
  getrusage(RUSAGE_CHILDREN, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

// CPU time of the processes a benchmark started (the launched programs included, as
// they are reaped here), per iteration.
void ReportChildrenCpu(benchmark::State &state, double before) {
  state.counters["children_cpu_ms"] = benchmark::Counter(
      (ChildrenCpuMs() - before) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
}

enum Contender { Ours, Bare };

// Each round launches the program once through LaunchItem and once with a bare
// posix_spawn, in rotated order; each child is reaped, outside the timed part, before the
// next launch. The time reported is ours; the counters give the median of the per-round
// ratio ours / bare with its spread, and both medians.
void BM_Executable_LaunchItemAgainstBarePosixSpawn(benchmark::State &state) {
  const XdgIndex index;
  LinuxPlatform platform(index);
  char *argv[] = {const_cast<char *>(kProgram), nullptr};
  const double cpuBefore = ChildrenCpuMs();
  auto measure = [&](int contender) {
    const auto start = std::chrono::steady_clock::now();
    if (contender == Ours) {
      zarventa::LaunchItem(platform, kProgram, "");
    } else {
      pid_t pid;
      if (posix_spawn(&pid, kProgram, nullptr, nullptr, argv, environ) != 0)
        state.SkipWithError("posix_spawn failed");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReapAll();
    return seconds;
  };
  zarventa::bench::Rounds rounds(2);
  for (auto _ : state) {
    rounds.Run(measure);
    state.SetIterationTime(rounds.Last(Ours));
  }
  ReportChildrenCpu(state, cpuBefore);
  rounds.ReportRatio(state, Ours, Bare);
}

void BM_Document_OurMimeLookup(benchmark::State &state) {
  const XdgIndex index;
  index.DefaultApplicationFor("text/plain"); // read once per program, as in a run
  LinuxPlatform platform(index);
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    zarventa::LaunchItem(platform, fixture->document, "");
    state.PauseTiming();
    ReapFinished();
    state.ResumeTiming();
  }
  ReapAll();
  ReportChildrenCpu(state, cpuBefore);
}

void BM_Document_OurMimeLookupWithIndexBuild(benchmark::State &state) {
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    const XdgIndex index;
    LinuxPlatform platform(index);
    zarventa::LaunchItem(platform, fixture->document, "");
    state.PauseTiming();
    ReapFinished();
    state.ResumeTiming();
  }
  ReapAll();
  ReportChildrenCpu(state, cpuBefore);
}

// xdg-open returns once the application it started has ended; here that is kProgram,
// which ends at once, so its time is xdg-open's own.
void BM_Document_XdgOpen(benchmark::State &state) {
  std::string xdgOpen = "/usr/bin/xdg-open";
  if (!fs::exists(xdgOpen)) {
    state.SkipWithError("xdg-open is not installed");
    return;
  }
  char *argv[] = {xdgOpen.data(), fixture->document.data(), nullptr};
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    pid_t pid;
    int status = 0;
    if (posix_spawn(&pid, xdgOpen.c_str(), nullptr, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("xdg-open failed");
  }
  ReapAll();
  ReportChildrenCpu(state, cpuBefore);
}

BENCHMARK(BM_Executable_LaunchItemAgainstBarePosixSpawn)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Document_OurMimeLookup)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Document_OurMimeLookupWithIndexBuild)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Document_XdgOpen)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(8);

} // namespace

int main(int argc, char **argv) {
  Fixture f;
  fixture = &f;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReapAll();
  return 0;
}
