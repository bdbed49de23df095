// Startup notification of the programs we start: which launch gets a startup sequence, the
// environment its program starts with, and the X11 messages that begin and end the
// sequence (libstartup-notification), on a connection opened by the first launch that needs it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace zarventa {

// What a launch tells the desktop about the program it starts.
struct StartupSubject {
  enum class Kind {
    Program,  // a program started by its path or name
    Entry,    // an application entry, started itself or as the handler of a document
    HandOver, // xdg-open: it hands the item to a program we do not know, and ends
  } kind = Kind::Program;
  std::optional<bool> notify; // Entry: its StartupNotify, when it has one
  std::string name;           // the entry's Name, else the program's file name
  std::string icon;           // Entry: its Icon
  std::string binary;         // the file name of the program executed
  std::string document;       // the file name of a document opened
};

// Whether a launch gets a startup sequence. An entry that says StartupNotify=true always
// does, as the desktops' own launchers do. A test run, which the user started and whose
// program they expect in front, also gives one to a plain program and an entry without the
// key: a program of a toolkit takes it, and the window manager matches another by its
// binary name or ends it by its timeout. Never an entry that says StartupNotify=false (its
// program would leave the busy cursor waiting), nor xdg-open, which ends at once.
bool WantsStartupNotice(const StartupSubject &subject, bool testRun);

// `environment` (in the form of environ) with `name` set to `value`: an earlier setting
// of it gone, every other one kept in its order.
std::vector<std::string> EnvironmentWith(const char *const *environment, std::string_view name,
                                         std::string_view value);

// What the desktop may show of a sequence ("Starting Mail", "Opening report.txt").
std::string StartupDescription(const StartupSubject &subject);

// A sequence that nothing has ended by then is ended by us, as launchers do while they run,
// so that no panel keeps showing a start that will never tell its end.
inline constexpr std::uint32_t kStartupTimeoutMilliseconds = 30000;

// The startup sequences of this process's launches on the X11 display. A sequence ends
// when its program says so (or maps its window), when the launch fails, when its program
// ends at once with a failure, or at the timeout while we run; after we end, the window
// manager's own timeout ends it.
class StartupNotices {
public:
  StartupNotices();
  ~StartupNotices();
  StartupNotices(const StartupNotices &) = delete;
  StartupNotices &operator=(const StartupNotices &) = delete;

  // Sends the "new" message of a sequence for a program about to start, and returns the
  // sequence's id for its DESKTOP_STARTUP_ID; empty when there is no X11 display to tell
  // (none named, a Wayland session's, or one that does not answer).
  std::string Begin(const StartupSubject &subject);
  // The program of sequence `id` has started with that process id.
  void Started(const std::string &id, int pid);
  // Ends sequence `id` (the "remove" message).
  void End(const std::string &id);
  // A program we started has ended: a failure ends its sequence. One that ends well may
  // have handed its start to its running instance, which ends the sequence itself.
  void Ended(int pid, bool failed);

private:
  struct X11;
  struct Sequence {
    void *context = nullptr; // its SnLauncherContext
    int pid = 0;
  };
  bool tried_ = false; // the display is looked for once, at the first need
  std::unique_ptr<X11> x11_;
  std::map<std::string, Sequence> sequences_; // open sequences by id
  std::unique_ptr<QObject> timers_;           // the timeouts go with us
};

} // namespace zarventa
