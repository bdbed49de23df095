// The XDG autostart folders of this user and the entries the session reads from them: for
// each file name, the file in the first folder that has one, the user's folder first.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarventa {

struct AutostartFolders {
  std::string user;                // $XDG_CONFIG_HOME/autostart; empty without a home folder
  std::vector<std::string> system; // autostart in each of $XDG_CONFIG_DIRS, in their order
  std::string kept; // $XDG_DATA_HOME/zarventa/autostart: where the import keeps the user's
                    // own entries that it hides from the desktop
};

// From the environment, with the XDG Base Directory defaults.
AutostartFolders AutostartFoldersOfUser();

// An entry the session reads.
struct AutostartFile {
  std::string id;             // its file name, its identity across the folders
  std::string path;           // the file itself
  bool ownedByUser = false;   // found in the user's folder: the user's file
  bool shadowsSystem = false; // the user's file over a system entry of the same name
};

// Every *.desktop file name in the folders, in file-name order, each as the file of the
// first folder that has it: an entry of the user's shadows the system's of the same name.
// A folder that cannot be read is passed over.
std::vector<AutostartFile> AutostartFiles(const AutostartFolders &folders);

// The one of them named `id`; nothing when no folder has it.
std::optional<AutostartFile> FindAutostartFile(const AutostartFolders &folders,
                                               const std::string &id);

} // namespace zarventa
