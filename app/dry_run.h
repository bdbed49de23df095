// --dry-run: what a start run of one group would do, printed instead of done.
#pragma once

#include <string>

namespace zarventa {

class LinuxPlatform;

// One line per entry the run visits, its fields separated by tabs: the entry's number,
// "launch" or "skip", why it is skipped ("empty", "time band", "missing file" or the
// launch step's reason), and for a launch its working folder and then each word of its
// argv. A tab, line end or backslash inside a field is written \t, \n, \r or \\.
std::string DryRunText(LinuxPlatform &platform, const std::string &iniPath, int groupIndex);

} // namespace zarventa
