#include "session/settings_places.h"

#include "platform/xdg_folders.h"

#include <climits>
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

std::string UserSettingsFolder() {
  const std::string config = XdgConfigHome();
  return config.empty() ? std::string() : config + "/zarventa/";
}

SettingsPlaces SettingsPlacesOf(std::string configFile) {
  std::vector<std::string> system;
  for (const std::string &folder : XdgConfigDirs())
    system.push_back(folder + "/zarventa/");
  return {std::move(configFile), ExecutableFolder(), UserSettingsFolder(), std::move(system)};
}

} // namespace zarventa
