// --import-autostart: the desktop's login items taken over as one new group of the
// settings file, without a window.
#pragma once

#include "app/command_line.h"
#include "launch/settings_file.h"

namespace zarventa {

class Platform;

// Does what `mode` asks, saving through the one save of the configuration window; tells
// on standard output what it imported and into which group, on standard error what
// failed. With `dryRun`, tells what it would do and changes nothing. Gives the exit status.
int ImportAutostartCommand(Platform &platform, const SettingsFile &settings,
                           CommandLine::ImportMode mode, bool dryRun);

} // namespace zarventa
