// Where this user's Zarventa may keep its settings on Linux: beside the executable, or in
// the user's XDG settings folder.
#pragma once

#include "launch/settings_file.h"

#include <string>

namespace zarventa {

// The folder of the running executable, resolved through its real path, with a trailing
// "/"; "./" when it cannot be found.
std::string ExecutableFolder();

// XdgConfigHome() followed by "/zarventa/"; empty without a home folder.
std::string UserSettingsFolder();

// The places above, with the file named on the command line (empty for none) and a
// "zarventa" folder in each of XdgConfigDirs().
SettingsPlaces SettingsPlacesOf(std::string configFile);

} // namespace zarventa
