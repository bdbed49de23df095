#include "session/settings_places.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace zarventa {

std::string ExecutableFolder() {
  // Only the folder is resolved: once the executable is deleted (a package upgrade does
  // that), the link names "<path> (deleted)", which no longer exists, while its folder
  // still does. Plain system calls, because every start asks this before its window shows,
  // and the library's path type would bring pages of code of its own in for it.
  char link[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link)
    return "./";
  const std::string_view exe(link, static_cast<std::size_t>(length));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string_view::npos)
    return "./";
  const std::string parent(slash == 0 ? exe.substr(0, 1) : exe.substr(0, slash));
  char real[PATH_MAX];
  std::string folder = ::realpath(parent.c_str(), real) != nullptr ? real : parent;
  if (folder.back() != '/')
    folder += '/';
  return folder;
}

std::string XdgHomeFolder(const char *variable, std::string_view underHome) {
  const auto trimmed = [](std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
      folder.pop_back();
    return folder;
  };
  if (const char *value = std::getenv(variable); value != nullptr && value[0] == '/')
    return trimmed(value);
  const char *home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/')
    return {};
  std::string folder = trimmed(home);
  if (folder.back() != '/')
    folder += '/';
  return folder.append(underHome);
}

std::vector<std::string> SystemConfigFolders() {
  const char *value = std::getenv("XDG_CONFIG_DIRS");
  const std::string_view dirs = value != nullptr && *value != '\0' ? value : "/etc/xdg";
  std::vector<std::string> folders;
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (dirs.substr(start, end - start).starts_with('/'))
      folders.emplace_back(dirs.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::string UserSettingsFolder() {
  const std::string config = XdgHomeFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? std::string() : config + "/zarventa/";
}

SettingsPlaces SettingsPlacesOf(std::string configFile) {
  std::vector<std::string> system;
  for (const std::string &folder : SystemConfigFolders())
    system.push_back(folder + "/zarventa/");
  return {std::move(configFile), ExecutableFolder(), UserSettingsFolder(), std::move(system)};
}

} // namespace zarventa
