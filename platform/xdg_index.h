// What the desktop knows about programs and documents: installed desktop entries and
// the default application of each MIME type, by the XDG rules. Read on the first question
// and asked many times after, by the launch step and by the icon lookup; a program that
// never asks (a start window waiting for its user) never reads it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarventa {

struct DesktopEntry {
  std::string FilePath;  // the .desktop file itself
  std::string DesktopId; // e.g. "org.example.Editor.desktop"
  std::string Name;
  std::string Exec;       // raw Exec value, field codes not yet expanded
  std::string Icon;       // theme name or absolute path, may be empty
  std::string WorkingDir; // the Path key, may be empty
  bool Terminal = false;
  std::vector<std::string> MimeTypes;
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

// The argv that launches an entry with these files, as the desktop launches it: its Exec
// value split into arguments, the field codes expanded (%f %u take the first file, %F %U
// all of them, %i %c %k, %% a percent sign; a file code with no file adds nothing), and
// files that no code took appended. A value that lands inside quotes is pasted as shell
// words (quoted where needed), since such an argument is most often a script. The
// terminal of a Terminal=true entry is not part of it. Empty when Exec names no program.
std::vector<std::string> ExecArguments(const DesktopEntry &entry,
                                       const std::vector<std::string> &files);

} // namespace zarventa
