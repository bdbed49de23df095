// The Linux implementation of Platform: the shell's "open" as spawn, desktop entry,
// MIME default application or xdg-open; the local clock; sleep; file tests.
#pragma once

#include "launch/platform.h"
#include "platform/spawn.h"
#include "platform/startup_notice.h"

#include <QPointer>
#include <QSocketNotifier>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zarventa {

class XdgIndex;

// What "open" starts for an item, worked out without starting anything: what Open
// executes and what a dry run prints.
struct LaunchPlan {
  std::string program; // the file executed
  std::vector<std::string> argv;
  // The item's own program: the entry's inside the terminal that runs it, else `program`.
  std::string ownProgram;
  std::string directory;   // as asked; a folder that does not exist means ours
  std::string document;    // a document, folder or URL handed to an application
  std::string application; // the desktop entry chosen for it, or the program that opens it
  OpenFailure failure = OpenFailure::None; // why nothing can be started; then the rest is empty
  std::string detail;
  FailureCause cause;
  StartupSubject startup; // what the desktop is told of its start
};

class LinuxPlatform : public Platform {
public:
  // The index is the program's own, shared with the icon lookup; it outlives the platform.
  // Keeps the exit status of the children from now on (see KeepChildrenStatus).
  explicit LinuxPlatform(const XdgIndex &index);
  ~LinuxPlatform() override;
  LinuxPlatform(const LinuxPlatform &) = delete;
  LinuxPlatform &operator=(const LinuxPlatform &) = delete;

  OpenOutcome Open(const LaunchRequest &request) override;
  // With an application, its event loop turns meanwhile.
  void Sleep(std::uint32_t milliseconds) override;
  LocalTime Now() override;
  bool FileExists(const std::string &path) override;
  // By the probe handed in, else by the routing table.
  bool Online() override;
  // Programs and desktop entries by the program they would execute.
  bool AlreadyRunning(const LaunchRequest &request) override;
  bool ConfigPathExists(const std::string &path) override;
  std::uint64_t SteadyMilliseconds() override;
  // Every child of this process that ended, ours all: nothing else here starts any.
  std::vector<ProgramEnd> EndedPrograms() override;
  void WaitForProgramEnd(std::uint32_t milliseconds) override;
  // As the kernel counts it, to its clock's tick (10 ms); 0 when that cannot be read.
  std::uint64_t ProcessAgeMilliseconds() override;

  // How to tell whether the system is online; an empty probe leaves it to the routing table.
  void SetOnlineProbe(std::function<bool()> probe) { onlineProbe_ = std::move(probe); }

  // The item looked at once: a program, a document (the default application of its type,
  // else xdg-open), a folder or URL (xdg-open), a desktop entry, or why none of these.
  LaunchPlan PlanOpen(const std::string &file, const std::string &parameters,
                      const std::string &directory) const;

private:
  // Once an application exists, its event loop collects the children as they end, so that
  // none stays a zombie while a window lives.
  void WatchChildren();
  void Collect();
  // Waits until the deadline, or with `untilEnd` until a child has ended.
  void Pause(std::chrono::milliseconds pause, bool untilEnd);
  // Starts what the plan names, with a startup sequence when it gets one.
  Spawned Start(const LaunchPlan &plan, bool testRun);

  const XdgIndex &index_;
  std::vector<ProgramEnd> ended_;
  QPointer<QSocketNotifier> notifier_;
  std::function<bool()> onlineProbe_;
  // A session of its own for each program only when there is a terminal to leave behind
  // (a program would stop on reading it, or ask for a password there): a new session
  // costs the kernel a scheduling group of its own, about an eighth of a launch.
  bool ownSession_ = HaveControllingTerminal();
  StartupNotices notices_;
};

// The scheme of "scheme:..." as in https://, mailto: or file://, in lower case (schemes
// ignore letter case), or empty for anything else. A path never starts that way here, and an
// existing file of that name is opened as a file.
std::string UrlScheme(const std::string &s);

} // namespace zarventa
