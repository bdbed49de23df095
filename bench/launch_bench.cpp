// The launch step's own cost, each paired round by round with its peer in the same run: an
// executable started through LaunchItem against a bare posix_spawn of the same program, a
// group of 100 items run against 100 bare spawns, and a document opened through our MIME
// lookup against xdg-open and gio open with the same fixture association.
#include "launch/launch_run.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"
#include "session/launch_log.h"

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
#include <vector>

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

// A group of 100 items, each running the program, through the start run (its file read,
// every item's band checked, no pause between launches) against 100 bare posix_spawns of
// the same program. The children are reaped outside the timed part.
void BM_GroupOf100AgainstBarePosixSpawns(benchmark::State &state) {
  constexpr int kItems = 100;
  zarventa::Configuration config;
  config.GrpCount = 0;
  zarventa::SavedGroup &group = config.Groups.emplace_back();
  group.Name = "Hundred";
  for (int i = 0; i < kItems; ++i)
    group.Items.push_back({"Item " + std::to_string(i), kProgram, "", "0", "00:00", "00:00"});
  const std::string ini = fixture->root + "/group.ini";
  if (!zarventa::SaveConfiguration(ini, config).ok) {
    state.SkipWithError("the group's file could not be written");
    return;
  }
  const XdgIndex index;
  LinuxPlatform platform(index);
  // As at login, the run writes its launch log.
  zarventa::LaunchLog log(fixture->root + "/launch.log", "start", group.Name);
  char *argv[] = {const_cast<char *>(kProgram), nullptr};
  auto measure = [&](int contender) {
    const auto start = std::chrono::steady_clock::now();
    if (contender == Ours) {
      zarventa::RunStartGroup(platform, ini, 0, 0, log);
    } else {
      for (int i = 0; i < kItems; ++i) {
        pid_t pid;
        if (posix_spawn(&pid, kProgram, nullptr, nullptr, argv, environ) != 0)
          state.SkipWithError("posix_spawn failed");
      }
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
  rounds.ReportRatio(state, Ours, Bare);
}

// xdg-open and gio open run the program for the document from outside, as a
// person's file manager would.
int RunToEnd(std::vector<std::string> command) {
  std::vector<char *> argv;
  argv.reserve(command.size() + 1);
  for (std::string &word : command)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  int status = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
      waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

enum DocumentContender { OurLaunch, OurLaunchWithIndex, XdgOpen, GioOpen };

// One document (text/plain, whose default application is the program) opened through our
// MIME lookup, paired round by round with xdg-open and gio open of the same file with the
// same association. Ours is timed with what the desktop knows already read, as for every
// item of a run after the first, and once more with it read for this one launch.
// xdg-open returns once the program has ended, gio open once it has started it; the
// program ends at once, so both times are their own.
void BM_DocumentAgainstXdgOpenAndGioOpen(benchmark::State &state) {
  if (!fs::exists("/usr/bin/xdg-open") || !fs::exists("/usr/bin/gio")) {
    state.SkipWithError("xdg-open or gio is not installed");
    return;
  }
  const XdgIndex index;
  index.DefaultApplicationFor("text/plain"); // read once per program, as in a run
  LinuxPlatform platform(index);
  bool ok = true;
  auto measure = [&](int contender) {
    const auto start = std::chrono::steady_clock::now();
    switch (contender) {
    case OurLaunch:
      zarventa::LaunchItem(platform, fixture->document, "");
      break;
    case OurLaunchWithIndex: {
      const XdgIndex fresh;
      LinuxPlatform once(fresh);
      zarventa::LaunchItem(once, fixture->document, "");
      break;
    }
    case XdgOpen:
      ok = RunToEnd({"/usr/bin/xdg-open", fixture->document}) == 0 && ok;
      break;
    default:
      ok = RunToEnd({"/usr/bin/gio", "open", fixture->document}) == 0 && ok;
      break;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReapAll();
    return seconds;
  };
  zarventa::bench::Rounds rounds(4);
  for (auto _ : state) {
    rounds.Run(measure);
    state.SetIterationTime(rounds.Last(OurLaunch));
  }
  if (!ok)
    state.SkipWithError("xdg-open or gio open failed");
  rounds.ReportRatio(state, OurLaunch, XdgOpen);
  rounds.ReportRatio(state, OurLaunch, GioOpen, "gio_");
  rounds.ReportRatio(state, OurLaunchWithIndex, XdgOpen, "index_", "index_");
}

BENCHMARK(BM_Executable_LaunchItemAgainstBarePosixSpawn)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupOf100AgainstBarePosixSpawns)
    ->Iterations(31)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentAgainstXdgOpenAndGioOpen)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
