/*
 * Resolves base folders from environment variables, read anew at each call. A single folder comes
 * from its variable, else from a default under HOME, else is empty. A list is split at its colons,
 * loses its entries that are not absolute, and gives way to the built-in list when none remain.
 */
#include "platform/xdg_folders.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zarventa {

namespace {

std::string WithoutTrailingSlash(std::string_view folder) {
  // The size check keeps the root folder: "//" becomes "/", not an empty string.
  while (folder.size() > 1 && folder.back() == '/')
    folder.remove_suffix(1);
  return std::string(folder);
}

std::string HomeFolder(const char *variable, std::string_view underHome) {
  if (const char *value = std::getenv(variable); value != nullptr && value[0] == '/')
    return WithoutTrailingSlash(value);
  const char *home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/')
    return {};
  std::string folder = WithoutTrailingSlash(home);
  // Only the root still ends in a slash here, so HOME=/ gives "/.config", not "//.config".
  if (folder.back() != '/')
    folder += '/';
  return folder.append(underHome);
}

std::vector<std::string> AbsoluteFolders(std::string_view list) {
  std::vector<std::string> folders;
  // Without a further colon, end is the list's size and start goes one past it, ending the loop.
  // "/a/::b:/c" gives "/a" and "/c".
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (const std::string_view folder = list.substr(start, end - start); folder.starts_with('/'))
      folders.push_back(WithoutTrailingSlash(folder));
    start = end + 1;
  }
  return folders;
}

std::vector<std::string> SystemFolders(const char *variable, std::string_view byDefault) {
  const char *value = std::getenv(variable);
  std::vector<std::string> folders = AbsoluteFolders(value != nullptr ? value : "");
  return folders.empty() ? AbsoluteFolders(byDefault) : folders;
}

} // namespace

std::string XdgConfigHome() {
  return HomeFolder("XDG_CONFIG_HOME", ".config");
}

std::string XdgDataHome() {
  return HomeFolder("XDG_DATA_HOME", ".local/share");
}

std::string XdgStateHome() {
  return HomeFolder("XDG_STATE_HOME", ".local/state");
}

std::string XdgCacheHome() {
  return HomeFolder("XDG_CACHE_HOME", ".cache");
}

std::vector<std::string> XdgConfigDirs() {
  return SystemFolders("XDG_CONFIG_DIRS", "/etc/xdg");
}

std::vector<std::string> XdgDataDirs() {
  return SystemFolders("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}

} // namespace zarventa
