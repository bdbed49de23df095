#include "platform/linux_platform.h"

#include "platform/failure_text.h"
#include "platform/network_state.h"
#include "platform/running_programs.h"
#include "platform/shell_words.h"
#include "platform/spawn.h"
#include "platform/terminal.h"
#include "platform/xdg_folders.h"
#include "platform/xdg_index.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cctype>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace zarventa {

namespace fs = std::filesystem;

namespace {

bool LooksLikeUrl(const std::string &s) {
  return !UrlScheme(s).empty();
}

bool EndsWith(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One line, whatever the file name holds.
void ReportFailure(const std::string &file, const std::string &why) {
  std::string line = "Zarventa: cannot open \"" + file + "\": " + why;
  for (char &c : line)
    if (static_cast<unsigned char>(c) < 0x20)
      c = '?';
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

OpenOutcome OutcomeOf(LaunchPlan plan, int pid) {
  OpenOutcome outcome;
  outcome.kind = plan.document.empty() ? OpenOutcome::Kind::Started : OpenOutcome::Kind::Opened;
  outcome.pid = pid;
  outcome.program = std::move(plan.program);
  outcome.argv = std::move(plan.argv);
  outcome.document = std::move(plan.document);
  outcome.application = std::move(plan.application);
  return outcome;
}

// The path as our folder resolves it, for a program that starts in another folder, where a
// relative path would name another file.
std::string Anchored(const std::string &path) {
  if (path.starts_with('/'))
    return path;
  std::error_code ec;
  const fs::path p = fs::absolute(path, ec);
  return ec ? path : p.string();
}

// The same without "." and ".." steps, as a document is handed to its application.
std::string Absolute(const std::string &path) {
  return fs::path(Anchored(path)).lexically_normal().string();
}

std::vector<std::string> ArgvOf(const std::string &program, const std::string &parameters) {
  std::vector<std::string> argv{program};
  for (std::string &word : SplitShellWords(parameters))
    argv.push_back(std::move(word));
  return argv;
}

LaunchPlan Failure(OpenFailure failure, std::string detail = {}) {
  LaunchPlan plan;
  plan.failure = failure;
  plan.detail = std::move(detail);
  return plan;
}

LaunchPlan Run(std::string program, std::vector<std::string> argv, std::string directory) {
  LaunchPlan plan;
  plan.startup.binary = fs::path(program).filename().string();
  plan.startup.name = plan.startup.binary;
  plan.ownProgram = program;
  plan.program = std::move(program);
  plan.argv = std::move(argv);
  plan.directory = std::move(directory);
  return plan;
}

// A program as named, or found on PATH when it is a bare name.
std::optional<std::string> ProgramOnPath(const std::string &program) {
  if (program.find('/') != std::string::npos)
    return program;
  return FindOnPath(program);
}

LaunchPlan Refused(const ExecRefusal &refusal) {
  LaunchPlan plan = Failure(OpenFailure::RefusedFieldCode);
  plan.cause.refusal = refusal.why == ExecRefusal::Why::UnknownCode ? FieldRefusal::UnknownCode
                       : refusal.why == ExecRefusal::Why::ValueInsideQuotes
                           ? FieldRefusal::ValueInsideQuotes
                           : FieldRefusal::ValueInsideScript;
  plan.cause.fieldCode = refusal.code;
  return plan;
}

LaunchPlan Unusable(const DesktopFile &entry) {
  LaunchPlan plan = Failure(OpenFailure::UnreadableEntry, entry.tryExec);
  plan.cause.entry = entry.fault;
  plan.cause.error = entry.error;
  return plan;
}

LaunchPlan PlanEntry(const DesktopEntry &entry, const std::vector<std::string> &files,
                     const std::string &directory) {
  ExecLine line = ExecArguments(entry, files);
  if (line.refused)
    return Refused(*line.refused);
  std::vector<std::string> argv = std::move(line.argv);
  if (argv.empty())
    return Failure(OpenFailure::EntryNamesNoProgram, entry.FilePath);
  std::optional<std::string> inTerminal;
  if (entry.Terminal) {
    // Without a terminal the program would write its screen into our output and end.
    std::optional<std::vector<std::string>> terminal = TerminalPrefix();
    if (!terminal)
      return Failure(OpenFailure::NoTerminal);
    // The terminal finds the entry's program itself, and says so when it is missing.
    inTerminal = ProgramOnPath(argv.front()).value_or(argv.front());
    argv.insert(argv.begin(), terminal->begin(), terminal->end());
  }
  const std::optional<std::string> program = ProgramOnPath(argv.front());
  if (!program)
    return Failure(OpenFailure::NotOnPath, argv.front() + " (from " + entry.FilePath + ")");
  // The entry's own working folder wins, as a shortcut's does.
  LaunchPlan plan =
      Run(*program, std::move(argv), entry.WorkingDir.empty() ? directory : entry.WorkingDir);
  if (inTerminal)
    plan.ownProgram = std::move(*inTerminal);
  plan.startup.kind = StartupSubject::Kind::Entry;
  plan.startup.notify = entry.StartupNotify;
  if (!entry.Name.empty())
    plan.startup.name = entry.Name;
  plan.startup.icon = entry.Icon;
  return plan;
}

LaunchPlan PlanXdgOpen(const std::string &target, const std::string &directory) {
  const auto xdgOpen = FindOnPath("xdg-open");
  if (!xdgOpen)
    return Failure(OpenFailure::NoApplication);
  LaunchPlan plan = Run(*xdgOpen, {"xdg-open", target}, directory);
  plan.startup.kind = StartupSubject::Kind::HandOver;
  plan.document = target;
  plan.application = *xdgOpen;
  return plan;
}

// A regular file that is no program for us: the default application of its type, else
// xdg-open. Its parameters have no program to go to, as with the shell's "open".
LaunchPlan PlanDocument(const XdgIndex &index, const std::string &file,
                        const std::string &directory) {
  const std::string document = Absolute(file);
  if (const auto app = index.DefaultApplicationFor(index.MimeTypeOf(document))) {
    LaunchPlan plan = PlanEntry(*app, {document}, directory);
    if (plan.failure == OpenFailure::None) {
      plan.document = document;
      plan.application = app->FilePath;
      plan.startup.document = fs::path(document).filename().string();
    }
    return plan;
  }
  return PlanXdgOpen(document, directory);
}

} // namespace

std::string UrlScheme(const std::string &s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0])))
    return {};
  for (std::size_t i = 1; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ':') {
      // One letter before ":" would be a drive, not a scheme.
      if (i < 2)
        return {};
      std::string scheme = s.substr(0, i);
      for (char &letter : scheme)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      return scheme;
    }
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
      return {};
  }
  return {};
}

LinuxPlatform::LinuxPlatform(const XdgIndex &index) : index_(index) {
  KeepChildrenStatus();
}

LinuxPlatform::~LinuxPlatform() {
  delete notifier_.data();
}

LaunchPlan LinuxPlatform::PlanOpen(const std::string &file, const std::string &parameters,
                                   const std::string &directory) const {
  if (file.empty())
    return Failure(OpenFailure::EmptyPath);

  // A bare name is a command, as at a shell prompt; only when PATH has no such program
  // does it name a file in the current folder.
  if (file.find('/') == std::string::npos)
    if (const auto program = FindOnPath(file))
      return Run(*program, ArgvOf(file, parameters), directory);

  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    if (LooksLikeUrl(file))
      return PlanXdgOpen(file, directory);
    return Failure(OpenFailure::NoSuchFile);
  }
  if (S_ISDIR(st.st_mode))
    return PlanXdgOpen(file, directory);
  // A FIFO, a device or a socket: reading it could block or never end.
  if (!S_ISREG(st.st_mode))
    return Failure(OpenFailure::NotRegular);

  // A desktop entry is read, never executed, even when it has an execute bit and a "#!"
  // line. Only a readable entry of another type (a link, say) goes to the desktop to
  // open; an entry that cannot be read, or an application that cannot start, is refused
  // with its reason: the desktop would fail on it less clearly, or start it in spite of
  // what made us refuse it.
  if (EndsWith(file, ".desktop")) {
    const DesktopFile entry = XdgIndex::ReadItemEntry(file);
    if (entry.entry)
      return PlanEntry(*entry.entry, SplitShellWords(parameters), directory);
    if (entry.kind == DesktopFileKind::OtherType)
      return PlanXdgOpen(file, directory);
    return Unusable(entry);
  }

  // A file the kernel will not execute for us is a document: no execute bit at all, one
  // for the group or others only on our own file, a file system mounted noexec (which
  // access reports as EACCES).
  if (::access(file.c_str(), X_OK) != 0)
    return PlanDocument(index_, file, directory);
  return Run(Anchored(file), ArgvOf(file, parameters), directory);
}

Spawned LinuxPlatform::Start(const LaunchPlan &plan, bool testRun) {
  const std::string id =
      WantsStartupNotice(plan.startup, testRun) ? notices_.Begin(plan.startup) : std::string();
  if (id.empty())
    return SpawnDetached(plan.program, plan.argv, plan.directory, ownSession_);
  // Its own and no other program's: our environment stays as it is.
  const std::vector<std::string> environment = EnvironmentWith(environ, "DESKTOP_STARTUP_ID", id);
  const Spawned spawned =
      SpawnDetached(plan.program, plan.argv, plan.directory, ownSession_, &environment);
  if (spawned.error == 0)
    notices_.Started(id, spawned.pid);
  else
    notices_.End(id);
  return spawned;
}

OpenOutcome LinuxPlatform::Open(const LaunchRequest &request) {
  LaunchPlan plan = PlanOpen(request.file, request.parameters, request.directory);
  if (plan.failure == OpenFailure::None) {
    const Spawned spawned = Start(plan, request.testRun);
    if (spawned.error == 0) {
      WatchChildren();
      return OutcomeOf(std::move(plan), spawned.pid);
    }
    plan = Failure(OpenFailure::SpawnError);
    plan.cause.error = spawned.error;
  }
  ReportFailure(request.file, FailureText(plan.failure, plan.detail, plan.cause));
  OpenOutcome failed;
  failed.failure = plan.failure;
  failed.detail = std::move(plan.detail);
  failed.cause = plan.cause;
  return failed;
}

void LinuxPlatform::Sleep(std::uint32_t milliseconds) {
  Pause(std::chrono::milliseconds(milliseconds), false);
}

void LinuxPlatform::WaitForProgramEnd(std::uint32_t milliseconds) {
  Collect();
  Pause(std::chrono::milliseconds(milliseconds), true);
}

std::uint64_t LinuxPlatform::SteadyMilliseconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::vector<ProgramEnd> LinuxPlatform::EndedPrograms() {
  Collect();
  return std::exchange(ended_, {});
}

void LinuxPlatform::WatchChildren() {
  if (notifier_ || QCoreApplication::instance() == nullptr || ChildEndSignal() < 0)
    return;
  // The application owns it: it goes with the application, whichever of the two ends first.
  notifier_ =
      new QSocketNotifier(ChildEndSignal(), QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { Collect(); });
}

void LinuxPlatform::Collect() {
  const std::uint64_t now = SteadyMilliseconds();
  for (const ChildEnd &child : ReapChildren()) {
    const bool signalled = WIFSIGNALED(child.status);
    const int status = signalled ? WTERMSIG(child.status) : WEXITSTATUS(child.status);
    notices_.Ended(child.pid, signalled || status != 0);
    ended_.push_back({child.pid, signalled, status, now});
  }
}

void LinuxPlatform::Pause(std::chrono::milliseconds pause, bool untilEnd) {
  const QDeadlineTimer deadline(pause, Qt::PreciseTimer);
  const auto done = [&] { return deadline.hasExpired() || (untilEnd && !ended_.empty()); };
  // The event loop turns through the pause: a window keeps painting, the network state
  // hears its service, and children are collected as they end.
  bool turning = QCoreApplication::instance() != nullptr;
  while (turning && !done()) {
    QEventLoop loop;
    bool woke = false;
    QTimer::singleShot(
        std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()),
        Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (notifier_)
      QObject::connect(notifier_, &QSocketNotifier::activated, &loop, [&woke, &loop] {
        woke = true;
        loop.quit();
      });
    loop.exec();
    turning = woke; // else the loop ended early: the application is quitting
  }
  // Without an application, or once it is quitting and turns no loop, the pause still
  // lasts, and children are collected as they end.
  while (!done()) {
    pollfd child{ChildEndSignal(), POLLIN, 0};
    if (child.fd < 0) {
      std::this_thread::sleep_for(deadline.remainingTimeAsDuration());
      return;
    }
    if (::poll(&child, 1, static_cast<int>(deadline.remainingTime())) > 0)
      Collect();
  }
}

LocalTime LinuxPlatform::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_wday counts from Sunday.
  return {local.tm_hour, local.tm_min, (local.tm_wday + 6) % 7};
}

bool LinuxPlatform::Online() {
  return onlineProbe_ ? onlineProbe_() : HasDefaultRoute();
}

bool LinuxPlatform::AlreadyRunning(const LaunchRequest &request) {
  const LaunchPlan plan = PlanOpen(request.file, request.parameters, request.directory);
  // A document, folder or URL is handed to an application that may well run already for
  // something else: only a program of the item's own is looked for.
  if (plan.failure != OpenFailure::None || !plan.document.empty() || plan.ownProgram.empty())
    return false;
  // A terminal that runs the entry's program may have any number of other windows open.
  return ProgramRuns(plan.ownProgram);
}

bool LinuxPlatform::FileExists(const std::string &path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LinuxPlatform::ConfigPathExists(const std::string &path) {
  if (path.empty())
    return false;
  if (path.front() == '/')
    return ::access(path.c_str(), F_OK) == 0;
  // Without a home folder there is no configuration folder to find a relative path in.
  const std::string home = XdgConfigHome();
  return !home.empty() && ::access((home + "/" + path).c_str(), F_OK) == 0;
}

std::uint64_t LinuxPlatform::ProcessAgeMilliseconds() {
  // The start time is the 22nd field, counted in clock ticks since boot; the name before
  // it is in parentheses and may hold spaces, so fields are counted after its last ')'.
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos)
    return 0;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  for (int n = 3; n <= 22 && fields >> field; ++n) {
  }
  const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  timespec now{};
  std::uint64_t ticks = 0;
  if (!fields || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0 ||
      std::sscanf(field.c_str(), "%" SCNu64, &ticks) != 1)
    return 0;
  const std::uint64_t startedMs = ticks * 1000u / static_cast<std::uint64_t>(ticksPerSecond);
  const std::uint64_t nowMs = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return nowMs > startedMs ? nowMs - startedMs : 0;
}

} // namespace zarventa
