// --import-autostart: the user's login items taken over as one new group of the settings
// file, without a window.
#pragma once

#include "app/command_line.h"
#include "launch/settings_file.h"

namespace zarventa {

class Platform;

// Does what `line` asks (its importMode, importNames and dryRun), saving through the one
// save of the configuration window and hiding, when asked, only once that save succeeded;
// tells on standard output what it imported and into which group, on standard error what
// failed. With dryRun, tells what it would offer, import and hide, and changes nothing.
// Gives the exit status: 2 for a name that is not offered (nothing changed).
int ImportAutostartCommand(Platform &platform, const SettingsFile &settings,
                           const CommandLine &line);

} // namespace zarventa
