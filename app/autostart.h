// Starting Zarventa at login: its entry in the XDG autostart folders.
#pragma once

#include <string>
#include <vector>

namespace zarventa {

struct AutostartFolders {
  std::string user;                // $XDG_CONFIG_HOME/autostart
  std::vector<std::string> system; // each of $XDG_CONFIG_DIRS, followed by /autostart
};

// From the environment, with the XDG Base Directory defaults.
AutostartFolders AutostartFoldersOfUser();

// A text as a desktop-entry string value: backslash, newline, tab and carriage return
// escaped, so that it stays on its one line.
std::string DesktopStringValue(const std::string &text);

inline constexpr const char *kAutostartFileName = "org.zarventa.Zarventa.desktop";

// The entry that starts `executable` at login, with --config `configFile` when not empty.
std::string AutostartEntry(const std::string &executable, const std::string &configFile);

// On when the first entry of ours in the folders' order (the user's first) exists and is
// not hidden: a user entry with Hidden=true shadows a system one.
bool AutostartIsOn(const AutostartFolders &folders);

// Writes or removes the user's entry (or hides a system one); returns why it failed, or an
// empty text.
std::string SetAutostart(const AutostartFolders &folders, bool on, const std::string &executable,
                         const std::string &configFile);

} // namespace zarventa
