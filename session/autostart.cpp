#include "session/autostart.h"

#include "launch/atomic_file.h"
#include "launch/ini_document.h"
#include "launch/settings_file.h"
#include "platform/desktop_entry.h"
#include "platform/desktop_string.h"

#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zarventa {

namespace {

// One argument of an Exec line: quoted when it holds a character the desktop-entry rules
// reserve, with ", `, $ and \ escaped inside the quotes; % doubled as field codes ask.
std::string ExecArgument(const std::string &word) {
  const bool quote =
      word.empty() || word.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
  std::string out;
  for (char c : word) {
    if (quote && std::string_view("\"`$\\").find(c) != std::string_view::npos)
      out += '\\';
    if (c == '%')
      out += '%';
    out += c;
  }
  return quote ? '"' + out + '"' : out;
}

std::string EntryPath(const std::string &folder) {
  return folder + "/" + kAutostartFileName;
}

using Kind = SessionFailure::Kind;

SessionFailure Write(const std::string &path, const std::string &text) {
  const std::string folder = path.substr(0, path.rfind('/'));
  if (const WriteResult made = MakePrivateFolder(folder); !made)
    return {Kind::MakeFolder, folder, made.error};
  if (const WriteResult written = ReplaceFile(path, text, nullptr); !written)
    return {Kind::Write, path, written.error};
  return {};
}

// A desktop entry's values are UTF-8: a name that is not would not be run by the session.
SessionFailure WriteEntry(const std::string &path, const std::string &executable,
                          const std::string &configFile, bool hidden) {
  if (executable.empty())
    return {Kind::NoProgramFile};
  for (const std::string *name : {&executable, &configFile})
    if (!IsValidUtf8(*name))
      return {Kind::NotUtf8, *name};
  return Write(path, AutostartEntry(executable, configFile) + (hidden ? "Hidden=true\n" : ""));
}

} // namespace

std::string AutostartEntry(const std::string &executable, const std::string &configFile) {
  std::string exec = ExecArgument(executable);
  if (!configFile.empty())
    exec += " --config " + ExecArgument(configFile);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Zarventa\n"
         "Comment=Opens the start group's programs and documents at login\n"
         "Comment[ja]=ログイン時にスタートグループのプログラムを順に起動します\n"
         // Once the program is gone, the session skips the entry instead of failing at
         // every login.
         "TryExec=" +
         DesktopStringValue(executable) +
         "\n"
         "Exec=" +
         DesktopStringValue(exec) +
         "\n"
         "Icon=org.zarventa.Zarventa\n"
         "Terminal=false\n";
}

bool AutostartIsOn(const AutostartFolders &folders) {
  // An entry that cannot be read (a FIFO or a device planted there is never read from) is
  // not known to be hidden.
  const std::optional<AutostartFile> entry = FindAutostartFile(folders, kAutostartFileName);
  return entry && !DesktopEntryFile::Read(entry->path).Hidden();
}

SessionFailure SetAutostart(const AutostartFolders &folders, bool on, const std::string &executable,
                            const std::string &configFile) {
  if (folders.user.empty())
    return {Kind::NoHome};
  const std::string user = EntryPath(folders.user);
  if (on)
    return WriteEntry(user, executable, configFile, false);
  // Removing ours would let the system's entry start it: hide that one instead.
  if (AutostartIsOn({.system = folders.system}))
    return WriteEntry(user, executable, configFile, true);
  if (::unlink(user.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
    return {Kind::Remove, user, errno};
  return {};
}

} // namespace zarventa
