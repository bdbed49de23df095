// The core's door to the desktop: the shell's "open", sleeping, the clock and the file
// test. The configuration file itself is read and replaced with plain POSIX calls
// (launch/atomic_file), not through here. Linux implements it in platform/, tests use a
// recording fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarventa {

// What a launch needs: the program or document, its parameters as one text, and the
// folder to start in (empty: ours).
struct LaunchRequest {
  std::string file;
  std::string parameters;
  std::string directory;
  // Started by the user's own test, who expects its program in front: the desktop is told
  // of its start even for a program that does not ask for it.
  bool testRun = false;
};

// Why an item could not be opened. The words for it are the caller's: the platform's for
// its log and standard error, the windows' own in the user's language.
enum class OpenFailure {
  None,
  EmptyPath,
  NoSuchFile,          // no file, folder or program on PATH of that name
  NotRegular,          // a FIFO, a device or a socket
  UnreadableEntry,     // a desktop entry that cannot be read or used; cause.entry says why
  RefusedFieldCode,    // the entry's Exec line cannot take the value safely; cause says why
  EntryNamesNoProgram, // detail: the entry
  NoTerminal,          // the entry needs a terminal and none is installed
  NotOnPath,           // detail: the program and the entry naming it
  NoApplication,       // nothing known for the document, and no xdg-open
  SpawnError,          // cause.error: the system's errno
};

// Why a desktop entry named by an item cannot be used.
enum class EntryFault {
  None,
  NoSuchFile,
  NotRegular,
  TooLarge,       // larger than the bound of a key file
  ReadError,      // cause.error: the errno of the open or read
  NoEntryGroup,   // no [Desktop Entry] group
  Hidden,         // Hidden=true
  NoExec,         // an application without an Exec line
  TryExecMissing, // detail: the TryExec program, which is not installed
};

// Why an entry's Exec line cannot take a value.
enum class FieldRefusal {
  None,
  UnknownCode,       // a field code outside the desktop-entry rules
  ValueInsideQuotes, // the value would need quoting inside quotes
  ValueInsideScript, // the value holds shell characters inside a shell's script
};

// The codes behind UnreadableEntry, RefusedFieldCode and SpawnError, for the caller to word.
struct FailureCause {
  EntryFault entry = EntryFault::None;
  FieldRefusal refusal = FieldRefusal::None;
  char fieldCode = 0; // with a refusal, e.g. 'f'
  int error = 0;      // an errno
};

// What one "open" did.
struct OpenOutcome {
  enum class Kind {
    Started, // a program, with its own arguments
    Opened,  // a document, folder or URL handed to an application
    Failed,
  } kind = Kind::Failed;
  int pid = 0;
  std::string program; // the file executed
  std::vector<std::string> argv;
  std::string document;    // Opened: the document, folder or URL
  std::string application; // Opened: the desktop entry chosen, or the program for it
  OpenFailure failure = OpenFailure::None;
  std::string detail;
  FailureCause cause;
};

// How a program started by Open ended.
struct ProgramEnd {
  int pid = 0;
  bool signalled = false;           // killed by a signal, else it exited
  int status = 0;                   // the exit status, or the signal's number
  std::uint64_t atMilliseconds = 0; // on the clock of SteadyMilliseconds
};

struct LocalTime {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int weekday = 0; // 0 Monday .. 6 Sunday
};

class Platform {
public:
  virtual ~Platform() = default;

  // Hands a file to the shell and returns without waiting for what it started; a failure
  // is also said on standard error by the platform.
  virtual OpenOutcome Open(const LaunchRequest &request) = 0;
  // Waits that long. The Linux platform keeps the event loop turning meanwhile, so a window
  // that runs a group holds its user's input off until the run ends.
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  virtual LocalTime Now() = 0;
  // True only for an existing regular file (a folder counts as missing).
  virtual bool FileExists(const std::string &path) = 0;
  // Whether the system is online now; cheap enough to ask a few times a second.
  virtual bool Online() = 0;
  // Whether a process of this user already runs the program the request would start;
  // false for a document, folder or URL.
  virtual bool AlreadyRunning(const LaunchRequest &request) = 0;
  // Whether anything at all (file, folder, device...) is at `path`; a relative path is taken
  // inside $XDG_CONFIG_HOME, as the desktop takes the file of an autostart condition.
  virtual bool ConfigPathExists(const std::string &path) = 0;
  // Milliseconds on a clock that never goes back, from an arbitrary start; the pauses of
  // Sleep advance it.
  virtual std::uint64_t SteadyMilliseconds() = 0;
  // The programs started by Open that have ended since the last call, in the order they
  // ended. Every program started is collected, so none stays a zombie while we run.
  virtual std::vector<ProgramEnd> EndedPrograms() = 0;
  // As Sleep, but returns as soon as a program started by Open ends.
  virtual void WaitForProgramEnd(std::uint32_t milliseconds) = 0;
  // How long ago this program was started, its loading included.
  virtual std::uint64_t ProcessAgeMilliseconds() = 0;
};

} // namespace zarventa
