// Which settings file Zarventa uses, chosen once at start from the places it may live in,
// and the folder its first save has to make.
#pragma once

#include <string>

namespace zarventa {

class Platform;

// Where the settings file may live.
struct SettingsPlaces {
  std::string configFile;       // named on the command line; wins over every other place
  std::string executableFolder; // the running executable's real folder
  std::string userFolder;       // the user's own folder for Zarventa's settings; empty when
                                // the user has none (no home folder)
};

struct SettingsFile {
  std::string path;
  // The folder a save makes first (private to the user, with its parents) when the file
  // lives in the user's settings folder; empty otherwise.
  std::string userFolder;
};

// The one named on the command line; else "Zarventa.ini" beside the executable when one
// is there (a portable copy); else the one in the user's settings folder (beside the
// executable when the user has none). The portable copy is the only file looked at.
SettingsFile IniFileName(const SettingsPlaces &places, Platform &platform);

// Makes the user's settings folder, mode 0700, when the file is to go there, so that the
// first save of a new user succeeds. A failure is left for the save to report with the
// file's name.
void PrepareFolder(const SettingsFile &file);

// Makes `folder` and each missing parent, mode 0700, as the XDG rules ask of the folders
// they name; an existing one is left as it is.
void MakePrivateFolder(const std::string &folder);

} // namespace zarventa
