// Where this user's Zarventa may keep its settings on Linux: beside the executable, or in
// the user's XDG settings folder.
#pragma once

#include "launch/settings_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// The folder an XDG Base Directory variable names (XDG_CONFIG_HOME, XDG_CACHE_HOME, ...)
// when it is an absolute path, else $HOME followed by `underHome` (".config", ".cache").
// A relative value is ignored, as the XDG rules ask: it would name another folder in every
// working folder. Empty without a home folder (HOME unset or relative). The bytes are
// kept as they are, whatever their encoding.
std::string XdgHomeFolder(const char *variable, std::string_view underHome);

// The folders of XDG_CONFIG_DIRS (/etc/xdg when unset or empty), in their order; a relative
// one is ignored.
std::vector<std::string> SystemConfigFolders();

// The folder of the running executable, resolved through its real path, with a trailing
// "/"; "./" when it cannot be found.
std::string ExecutableFolder();

// XdgHomeFolder("XDG_CONFIG_HOME", ".config") followed by "zarventa/"; empty without a
// home folder.
std::string UserSettingsFolder();

// The places above, with the file named on the command line (empty for none) and a
// "zarventa" folder in each of SystemConfigFolders().
SettingsPlaces SettingsPlacesOf(std::string configFile);

} // namespace zarventa
