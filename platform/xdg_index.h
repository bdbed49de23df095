// What the desktop knows about programs and documents: installed desktop entries and
// the default application of each MIME type, by the XDG rules. Read on the first question
// and asked many times after, by the launch step and by the icon lookup; a program that
// never asks (a start window waiting for its user) never reads it.
#pragma once

#include "launch/platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarventa {

class DesktopEntryFile;

struct DesktopEntry {
  std::string FilePath;   // the .desktop file itself
  std::string DesktopId;  // e.g. "org.example.Editor.desktop"
  std::string Name;       // in the user's language
  std::string Exec;       // raw Exec value, field codes not yet expanded
  std::string Icon;       // theme name or absolute path, may be empty
  std::string WorkingDir; // the Path key, may be empty
  bool Terminal = false;
  std::vector<std::string> MimeTypes;
  // StartupNotify: whether its program tells the desktop it has started; none without the
  // key (or with a value that is no boolean).
  std::optional<bool> StartupNotify;
};

// What a .desktop file named by an item is, read for a launch.
enum class DesktopFileKind {
  Application,   // an entry to start
  OtherType,     // a readable entry of another type (a Link, a Directory): the desktop's to open
  Unreadable,    // no desktop entry can be read from it (too large, not allowed, no entry group)
  NotLaunchable, // an application entry that cannot start (hidden, no Exec, TryExec missing)
};

struct DesktopFile {
  std::optional<DesktopEntry> entry; // with Application
  DesktopFileKind kind = DesktopFileKind::Application;
  EntryFault fault = EntryFault::None; // with Unreadable and NotLaunchable
  int error = 0;                       // with EntryFault::ReadError
  std::string tryExec;                 // with EntryFault::TryExecMissing
};

class XdgIndex {
public:
  // The folders named by XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_HOME, XDG_CONFIG_DIRS
  // and XDG_CURRENT_DESKTOP (with the XDG Base Directory defaults) as they are now; their
  // files are read on the first question. Not for a first question from two threads.
  XdgIndex();
  ~XdgIndex();
  XdgIndex(XdgIndex &&) noexcept;
  XdgIndex &operator=(XdgIndex &&) noexcept;

  // The MIME type of a file, by name and content (by name alone when it is no regular
  // file: its content is never read then).
  std::string MimeTypeOf(const std::string &path) const;

  // The default application for a MIME type by the mime-apps rules (mimeapps.list in
  // the user's and the system's folders, then the entries that list the type). An
  // application whose program is not installed is never the answer.
  std::optional<DesktopEntry> DefaultApplicationFor(const std::string &mimeType) const;

  // An installed entry whose Exec program is this executable (by absolute path or by
  // the bare name found on PATH).
  std::optional<DesktopEntry> EntryRunning(const std::string &executablePath) const;

  // Parses one .desktop file; nothing when it is not a valid Application entry.
  static std::optional<DesktopEntry> ReadDesktopEntry(const std::string &path);

  // The same with why a file gives no application, for an item that names it.
  static DesktopFile ReadItemEntry(const std::string &path);
  // The same for the entry at `path` already read.
  static DesktopFile ItemEntry(const std::string &path, const DesktopEntryFile &file);

  // The same, with where each bare TryExec name was found on PATH remembered by this
  // index: far cheaper when many entries are read, blind only to a program installed
  // after the index first looked for it.
  std::optional<DesktopEntry> ReadEntry(const std::string &path) const;

  // The installed entry with this desktop ID (the first one in the data folders).
  std::optional<DesktopEntry> EntryById(const std::string &desktopId) const;

private:
  struct Data;
  Data &Loaded() const;
  std::unique_ptr<Data> d_;
};

// Why an Exec line was not filled in: a field code outside the desktop-entry rules (which
// make such a line invalid), or a value that would need quoting inside quotes or inside a
// word that a shell may read as its script.
struct ExecRefusal {
  enum class Why { UnknownCode, ValueInsideQuotes, ValueInsideScript };
  Why why = Why::UnknownCode;
  char code = 0; // the field code, e.g. 'f'
};

struct ExecLine {
  std::vector<std::string> argv; // empty when refused or when Exec names no program
  std::optional<ExecRefusal> refused;
};

// The argv that launches an entry with these files, as the desktop launches it: its Exec
// value split into arguments, the field codes expanded (%f %u take the first file, %F %U
// all of them, %i %c %k, %% a percent sign; a file code with no file, and a deprecated
// code, add nothing; an unknown code refuses the line), and files that no code took
// appended. A code that is an argument of its own, or inside an unquoted word of a
// program, gives whole arguments, never read by a shell ("bluray://%f" is one argument,
// whatever the file is called). A code inside quotes, or inside an unquoted word from a
// shell's -c on ("sh -c viewer\ %f"), is filled in only with a value that needs no
// quoting (letters, digits, "/._-+,:@%=", bytes past ASCII): such an argument is most
// often a script, and no quoting is right for a script nested in quotes of its own; any
// other value refuses the launch. The terminal of a Terminal=true entry is not part of it.
ExecLine ExecArguments(const DesktopEntry &entry, const std::vector<std::string> &files);

} // namespace zarventa
