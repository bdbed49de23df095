#include "launch/settings_file.h"

#include "launch/platform.h"

#include <sys/stat.h>
#include <utility>

namespace zarventa {

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/')
    folder.push_back('/');
  return folder;
}

} // namespace

SettingsFile IniFileName(const SettingsPlaces &places, Platform &platform) {
  if (!places.configFile.empty())
    return {places.configFile, {}};
  std::string portable = WithSlash(places.executableFolder) + "Zarventa.ini";
  if (places.userFolder.empty() || platform.FileExists(portable))
    return {std::move(portable), {}};
  std::string folder = WithSlash(places.userFolder);
  return {folder + "Zarventa.ini", folder};
}

void PrepareFolder(const SettingsFile &file) {
  // Every missing folder on the way, each made private to the user as the XDG rules ask.
  const std::string &folder = file.userFolder;
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
}

} // namespace zarventa
