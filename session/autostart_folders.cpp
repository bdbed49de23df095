#include "session/autostart_folders.h"

#include "platform/xdg_folders.h"

#include <filesystem>
#include <map>

namespace zarventa {

AutostartFolders AutostartFoldersOfUser() {
  AutostartFolders folders;
  if (const std::string config = XdgConfigHome(); !config.empty())
    folders.user = config + "/autostart";
  for (const std::string &folder : XdgConfigDirs())
    folders.system.push_back(folder + "/autostart");
  if (const std::string data = XdgDataHome(); !data.empty())
    folders.kept = data + "/zarventa/autostart";
  return folders;
}

std::vector<AutostartFile> AutostartFiles(const AutostartFolders &folders) {
  std::map<std::string, AutostartFile> found; // by file name, so in file-name order
  const auto add = [&found](const std::string &folder, bool ownedByUser) {
    if (folder.empty())
      return;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
      if (std::string id = it->path().filename().string(); id.ends_with(".desktop")) {
        const auto [place, added] =
            found.try_emplace(id, AutostartFile{id, folder + "/" + id, ownedByUser});
        place->second.shadowsSystem |= !added && !ownedByUser && place->second.ownedByUser;
      }
  };
  add(folders.user, true);
  for (const std::string &folder : folders.system)
    add(folder, false);
  std::vector<AutostartFile> files;
  files.reserve(found.size());
  for (auto &[id, file] : found)
    files.push_back(std::move(file));
  return files;
}

std::optional<AutostartFile> FindAutostartFile(const AutostartFolders &folders,
                                               const std::string &id) {
  for (AutostartFile &file : AutostartFiles(folders))
    if (file.id == id)
      return std::move(file);
  return std::nullopt;
}

} // namespace zarventa
