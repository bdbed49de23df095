// Which settings file Zarventa uses, chosen once at start from the places it may live in,
// the administrator's defaults read until the user has a file of their own, and the folder
// the first save has to make.
#pragma once

#include "launch/atomic_file.h"
#include "launch/config_file.h"

#include <string>
#include <vector>

namespace zarventa {

class Platform;

// Where the settings file may live.
struct SettingsPlaces {
  std::string configFile;       // named on the command line; wins over every other place
  std::string executableFolder; // the running executable's real folder
  std::string userFolder;       // the user's own folder for Zarventa's settings; empty when
                                // the user has none (no home folder)
  // The administrator's folders for Zarventa's settings, the first one first.
  std::vector<std::string> systemFolders = {};
};

struct SettingsFile {
  std::string path;
  // The folder a save makes first (private to the user, with its parents) when the file
  // lives in the user's settings folder; empty otherwise.
  std::string userFolder;
  // The administrator's file, read while `path` does not exist yet; empty when there is
  // none, and for a portable copy or the command line's file.
  std::string defaults = {};
};

// The one named on the command line; else "Zarventa.ini" beside the executable when one
// is there (a portable copy); else the one in the user's settings folder (beside the
// executable when the user has none), with the first "Zarventa.ini" found in the system
// folders as its defaults.
SettingsFile IniFileName(const SettingsPlaces &places, Platform &platform);

// The file a read takes now: the settings file once it exists, until then the
// administrator's defaults when there are any. A save starts from it too, so that the
// user's first save keeps what the administrator wrote.
std::string FileToRead(const SettingsFile &file, Platform &platform);

// The one save of the settings: the user's folder made when the file is to go there (so
// that the first save of a new user succeeds), then the configuration written over what
// FileToRead gives. A folder that cannot be made is the save's failure, with its reason.
SaveResult SaveSettings(const SettingsFile &file, const Configuration &config, Platform &platform);

// Makes `folder` and each missing parent, mode 0700, as the XDG rules ask of the folders
// they name; an existing one is left as it is. Refused with the errno of the step that
// failed when the folder is not there afterwards.
WriteResult MakePrivateFolder(const std::string &folder);

} // namespace zarventa
