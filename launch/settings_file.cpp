/*
 * Works out one settings path from the candidate folders, tells a read which file to take and
 * writes the settings back. IniFileName fills a SettingsFile, and FileToRead and SaveSettings work
 * from it alone. Both look at the disk again on each call, so the defaults drop out as soon as the
 * file at `path` exists.
 */
#include "launch/settings_file.h"

#include "launch/platform.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace zarventa {

namespace {

std::string WithSlash(std::string folder) {
  // Emptiness is tested first because back() needs a character; "/opt" becomes "/opt/", and
  // "/opt/" stays as it is.
  if (folder.empty() || folder.back() != '/')
    folder.push_back('/');
  return folder;
}

} // namespace

SettingsFile IniFileName(const SettingsPlaces &places, Platform &platform) {
  if (!places.configFile.empty())
    return {places.configFile, {}, {}};
  std::string portable = WithSlash(places.executableFolder) + "Zarventa.ini";
  if (places.userFolder.empty() || platform.FileExists(portable))
    return {std::move(portable), {}, {}};
  std::string folder = WithSlash(places.userFolder);
  SettingsFile file{folder + "Zarventa.ini", folder, {}};
  for (const std::string &system : places.systemFolders)
    if (std::string defaults = WithSlash(system) + "Zarventa.ini"; platform.FileExists(defaults)) {
      file.defaults = std::move(defaults);
      break;
    }
  return file;
}

std::string FileToRead(const SettingsFile &file, Platform &platform) {
  return file.defaults.empty() || platform.FileExists(file.path) ? file.path : file.defaults;
}

SaveResult SaveSettings(const SettingsFile &file, const Configuration &config, Platform &platform) {
  if (!file.userFolder.empty())
    if (const WriteResult folder = MakePrivateFolder(file.userFolder); !folder)
      return {false, file.path, folder.error};
  return SaveConfiguration(file.path, config, FileToRead(file, platform));
}

WriteResult MakePrivateFolder(const std::string &folder) {
  const std::string path = WithSlash(folder);
  // The first refusal is the reason: every later step fails only because of it.
  int error = 0;
  // Starting at 1 passes over the root's slash: "/home/u/cfg/" tries "/home", "/home/u", then
  // "/home/u/cfg".
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1))
    if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST && error == 0)
      error = errno;
  // The folder's presence decides, so a refused mkdir higher up does not matter when the folder is
  // there.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return {};
  return {error != 0 ? error : ENOTDIR};
}

} // namespace zarventa
