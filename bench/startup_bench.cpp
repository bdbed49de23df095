// Time from process start to the start window mapped on an X display, and the peak memory
// of the window once painted, for Zarventa paired round by round with its floors: a
// dialog with the start window's four standard controls, the same in the start window's
// font, and a bare Qt window of the same size. Starts its own Xvfb; pass the binaries with
// --zarventa=PATH --floor=PATH --floor-controls=PATH --floor-font=PATH.
#include "paired.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

std::string g_zarventa;
std::string g_floor;
std::string g_floorControls;
std::string g_floorFont;
std::string g_appCopy; // Zarventa copied beside a configuration file of its own
Display *g_display = nullptr;

pid_t Spawn(const std::string &program) {
  pid_t pid = 0;
  char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
    return -1;
  return pid;
}

// Waits for the next top-level window to be mapped.
void WaitForMap() {
  XEvent event;
  for (;;) {
    XNextEvent(g_display, &event);
    if (event.type == MapNotify)
      return;
  }
}

struct Run {
  double seconds = -1; // until the window was mapped; negative when it could not start
  double peakBytes = 0;
  double cpuSeconds = 0; // the processor time it used in all, its idle moment costing none
};

Run StartAndMap(const std::string &program) {
  // Nothing left over from the program before.
  XSync(g_display, True);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Spawn(program);
  if (pid < 0)
    return run;
  WaitForMap();
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Idle a moment so that the peak includes the first paint.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

enum Contender { Ours, Controls, Bare, ControlsInOurFont };

void BM_StartWindowAgainstFloors(benchmark::State &state) {
  const std::string programs[] = {g_appCopy, g_floorControls, g_floor, g_floorFont};
  // The processor time is what the machine's other load disturbs least: it says how much
  // work each start is, where the time to the window also says how long it waited.
  zarventa::bench::Rounds times(4), peaks(4), cpu(4);
  bool failed = false;
  // A round unmeasured first, so that every program starts from a warm file cache.
  for (const std::string &program : programs)
    StartAndMap(program);
  for (auto _ : state) {
    times.Run([&](int contender) {
      const Run run = StartAndMap(programs[contender]);
      failed = failed || run.seconds < 0;
      peaks.Add(contender, run.peakBytes);
      cpu.Add(contender, run.cpuSeconds);
      return run.seconds;
    });
    if (failed) {
      state.SkipWithError("cannot start a program");
      return;
    }
    state.SetIterationTime(times.Last(Ours));
  }
  times.ReportRatio(state, Ours, Controls);
  times.ReportRatio(state, Ours, Bare, "bare_");
  times.ReportRatio(state, Ours, ControlsInOurFont, "font_");
  cpu.ReportRatio(state, Ours, Controls, "cpu_", "cpu_");
  cpu.ReportRatio(state, Ours, ControlsInOurFont, "cpu_font_", "cpu_");
  peaks.ReportExtraMiB(state, Ours, Controls);
  peaks.ReportExtraMiB(state, Ours, Bare, "bare_");
  peaks.ReportExtraMiB(state, Ours, ControlsInOurFont, "font_");
}

BENCHMARK(BM_StartWindowAgainstFloors)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);

// The programs to start, from the command line; false when one is missing.
bool ReadArguments(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--zarventa=", 0) == 0)
      g_zarventa = arg.substr(11);
    else if (arg.rfind("--floor=", 0) == 0)
      g_floor = arg.substr(8);
    else if (arg.rfind("--floor-controls=", 0) == 0)
      g_floorControls = arg.substr(17);
    else if (arg.rfind("--floor-font=", 0) == 0)
      g_floorFont = arg.substr(13);
  }
  return !g_zarventa.empty() && !g_floor.empty() && !g_floorControls.empty() &&
         !g_floorFont.empty();
}

// A display of our own, watched for mapped windows; the Xvfb process, or -1.
pid_t StartDisplay() {
  int fds[2];
  if (pipe(fds) != 0)
    return -1;
  const pid_t xvfb = fork();
  if (xvfb == 0) {
    dup2(fds[1], 3);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           "-noreset", static_cast<char *>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char number[16] = {};
  if (read(fds[0], number, sizeof number - 1) <= 0) {
    std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
    return -1;
  }
  const std::string display = ":" + std::string(number, std::strcspn(number, "\n"));
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");

  g_display = XOpenDisplay(display.c_str());
  if (g_display == nullptr) {
    std::fprintf(stderr, "startup_bench: the virtual display %s does not answer\n",
                 display.c_str());
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return -1;
  }
  XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
  return xvfb;
}

} // namespace

int main(int argc, char **argv) {
  if (!ReadArguments(argc, argv)) {
    std::fprintf(stderr, "usage: startup_bench --zarventa=PATH --floor=PATH --floor-controls=PATH "
                         "--floor-font=PATH\n");
    return 2;
  }
  const pid_t xvfb = StartDisplay();
  if (xvfb < 0)
    return 1;

  // Zarventa waits for the user when its wait is 0; give it a typical configuration.
  const auto dir =
      std::filesystem::temp_directory_path() / ("zarventa-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  g_appCopy = (dir / "Zarventa").string();
  std::filesystem::copy_file(g_zarventa, g_appCopy);
  std::ofstream(dir / "Zarventa.ini")
      << "[Config]\nGrp_Count=2\nStrtGrp=0\nIntval=500\nWait=0\n[GroupName]\n0=Morning\n1=Work\n"
         "2=Evening\n[Group0]\nPrg_Count=1\n1=\"Editor\",\"/usr/bin/true\",\"\",0,00:00,00:00\n";

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  XCloseDisplay(g_display);
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  std::filesystem::remove_all(dir);
  return 0;
}
