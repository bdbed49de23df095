// Starting Zarventa at login: its entry in the XDG autostart folders.
#pragma once

#include "session/autostart_folders.h"
#include "session/session_failure.h"

#include <string>

namespace zarventa {

// What the login entry runs: this program's own file and the settings file named on its
// command line (empty for none). Known when the program starts; the windows are handed it.
struct LoginCommand {
  std::string executable;
  std::string configFile;
};

inline constexpr const char *kAutostartFileName = "org.zarventa.Zarventa.desktop";

// The entry that starts `executable` at login, with --config `configFile` when not empty;
// its TryExec names `executable`, so that the entry stays silent once the program is gone.
std::string AutostartEntry(const std::string &executable, const std::string &configFile);

// On when the entry of ours that the session reads (the user's first) is not hidden: a
// user entry with Hidden=true shadows a system one.
bool AutostartIsOn(const AutostartFolders &folders);

// Writes or removes the user's entry (or hides a system one); returns why it failed. Entries are
// read only when they are regular files of at most 1 MiB, so a FIFO or a device planted there never
// blocks. A name that is not valid UTF-8 cannot go into an entry and is refused.
SessionFailure SetAutostart(const AutostartFolders &folders, bool on, const std::string &executable,
                            const std::string &configFile);

} // namespace zarventa
