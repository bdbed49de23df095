// Time from process start to the start window mapped on an X display, and the peak memory
// of the window once painted, for Zarventa paired round by round with its floors: a
// dialog with the start window's four standard controls, the same in the start window's
// font, and a bare Qt window of the same size. Also a login run: Zarventa started as the
// login starts it, its countdown and a group of 20 items (programs, documents, one
// missing) with the launch log and the failure notice, from its start to its last launch,
// against a bare process doing the same spawns and pauses. Starts its own Xvfb; pass the
// binaries with --zarventa=PATH --floor=PATH --floor-controls=PATH --floor-font=PATH
// --bare-login=PATH --mark=PATH.
#include "paired.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

std::string g_zarventa;
std::string g_floor;
std::string g_floorControls;
std::string g_floorFont;
std::string g_bareLogin;
std::string g_mark;
std::string g_appCopy; // Zarventa copied beside a configuration file of its own
Display *g_display = nullptr;

pid_t Spawn(const std::string &program, std::vector<std::string> args = {},
            char *const *environment = environ) {
  pid_t pid = 0;
  args.insert(args.begin(), program);
  std::vector<char *> argv;
  argv.reserve(args.size() + 1);
  for (std::string &arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environment) != 0)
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

// The login run's fixture: a folder of its own with Zarventa beside its file, a home whose
// desktop opens text files with a program, a document, the plan the bare process follows,
// the FIFO the last item writes its start to, and the environment both are started in.
class LoginRun {
public:
  static constexpr int kWaitSeconds = 1;
  static constexpr int kPauseMs = 100;

  explicit LoginRun(const std::filesystem::path &dir) : dir_(dir) {
    namespace fs = std::filesystem;
    for (const char *sub :
         {"home/.config", "home/.local/share/applications", "home/.local/state", "sys", "docs"})
      fs::create_directories(dir / sub);
    fs::create_directory_symlink("/usr/share/mime", dir / "sys/mime");
    std::ofstream(dir / "home/.config/mimeapps.list")
        << "[Default Applications]\ntext/plain=zv-bench-viewer.desktop\n";
    std::ofstream(dir / "home/.local/share/applications/zv-bench-viewer.desktop")
        << "[Desktop Entry]\nType=Application\nName=Viewer\nExec=/usr/bin/true %f\n"
           "MimeType=text/plain;\n";
    const std::string document = (dir / "docs/notes.txt").string();
    std::ofstream(document) << "a plain text document\n";
    fifo_ = (dir / "mark.fifo").string();
    ::mkfifo(fifo_.c_str(), 0600);
    // Opened for writing too, so that no writer's close (a mark of the round before that
    // has not yet ended) reads as the end: only a mark's line wakes the poll.
    fifoFd_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    app_ = (dir / "Zarventa").string();
    fs::copy_file(g_zarventa, app_);

    // 20 items: programs, two documents, one missing, the mark last.
    std::ofstream ini(dir / "Zarventa.ini"), plan(dir / "plan.txt");
    ini << "[Config]\nGrp_Count=0\nStrtGrp=0\nIntval=" << kPauseMs << "\nWait=" << kWaitSeconds
        << "\n[GroupName]\n0=Login\n[Group0]\nPrg_Count=20\n";
    for (int i = 1; i <= 20; ++i) {
      std::string path = "/usr/bin/true", planned = "/usr/bin/true";
      if (i == 5 || i == 15) {
        path = document;
        planned = "/usr/bin/true\t" + document;
      } else if (i == 10) {
        path = (dir / "missing/program").string();
        planned = "missing\t" + path;
      } else if (i == 20) {
        path = g_mark;
        planned = g_mark + "\t" + fifo_;
      }
      ini << i << "=\"Item " << i << "\",\"" << path << "\",\"" << (i == 20 ? fifo_ : "")
          << "\",0,00:00,00:00\n";
      plan << planned << "\n";
    }
    for (char **e = environ; *e != nullptr; ++e)
      if (std::strncmp(*e, "XDG_", 4) != 0 && std::strncmp(*e, "HOME=", 5) != 0 &&
          std::strncmp(*e, "DBUS_SESSION_BUS_ADDRESS=", 25) != 0)
        env_.push_back(*e);
    const std::string home = (dir / "home").string();
    env_.push_back("HOME=" + home);
    env_.push_back("XDG_DATA_DIRS=" + (dir / "sys").string());
    env_.push_back("XDG_CONFIG_DIRS=" + (dir / "etc-xdg").string());
    for (std::string &e : env_)
      envp_.push_back(e.data());
    envp_.push_back(nullptr);
  }

  // Seconds from its start to the last item's start, or negative when it did not come.
  ~LoginRun() {
    if (fifoFd_ >= 0)
      ::close(fifoFd_);
  }
  LoginRun(const LoginRun &) = delete;
  LoginRun &operator=(const LoginRun &) = delete;

  double Run(bool bare) {
    const int fifo = fifoFd_;
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = bare ? Spawn(g_bareLogin,
                                   {std::to_string(kWaitSeconds * 1000), std::to_string(kPauseMs),
                                    (dir_ / "plan.txt").string()},
                                   envp_.data())
                           : Spawn(app_, {}, envp_.data());
    double seconds = -1;
    pollfd ready{fifo, POLLIN, 0};
    char line[32] = {};
    if (pid > 0 && fifo >= 0 && ::poll(&ready, 1, 30000) == 1 &&
        ::read(fifo, line, sizeof line - 1) > 0) {
      const double mark = std::strtod(line, nullptr) / 1e9;
      seconds =
          mark - (static_cast<double>(start.tv_sec) + static_cast<double>(start.tv_nsec) / 1e9);
    }
    if (pid > 0) {
      // Its notice and the wait for early ends come after the last launch.
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    return seconds;
  }

private:
  std::filesystem::path dir_;
  std::string fifo_, app_;
  int fifoFd_ = -1;
  std::vector<std::string> env_;
  std::vector<char *> envp_;
};

enum LoginContender { LoginOurs, LoginBare };

void BM_LoginRunAgainstBareProcess(benchmark::State &state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zarventa-login-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  LoginRun login(dir);
  zarventa::bench::Rounds rounds(2);
  // A round unmeasured first, to warm the file cache for both.
  bool failed = login.Run(false) < 0 || login.Run(true) < 0;
  if (failed) {
    state.SkipWithError(
        ("a login run did not reach its last item (see " + dir.string() + ")").c_str());
    return;
  }
  for (auto _ : state) {
    rounds.Run([&](int contender) {
      const double seconds = login.Run(contender == LoginBare);
      failed = failed || seconds < 0;
      return seconds;
    });
    if (failed) {
      state.SkipWithError(
          ("a login run did not reach its last item (see " + dir.string() + ")").c_str());
      return;
      break;
    }
    state.SetIterationTime(rounds.Last(LoginOurs));
  }
  rounds.ReportRatio(state, LoginOurs, LoginBare);
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_LoginRunAgainstBareProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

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
    else if (arg.rfind("--bare-login=", 0) == 0)
      g_bareLogin = arg.substr(13);
    else if (arg.rfind("--mark=", 0) == 0)
      g_mark = arg.substr(7);
  }
  // The login run's items name their programs by absolute paths.
  if (!g_mark.empty())
    g_mark = std::filesystem::absolute(g_mark).string();
  return !g_zarventa.empty() && !g_floor.empty() && !g_floorControls.empty() &&
         !g_floorFont.empty() && !g_bareLogin.empty() && !g_mark.empty();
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
                         "--floor-font=PATH --bare-login=PATH --mark=PATH\n");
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
