#include "session/autostart_import.h"

#include "launch/atomic_file.h"
#include "launch/config_edit.h"
#include "launch/config_file.h"
#include "launch/settings_file.h"
#include "platform/desktop_entry.h"
#include "platform/xdg_index.h"
#include "session/autostart.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zarventa {

namespace {

namespace fs = std::filesystem;

// The key that marks an entry in the user's folder as one Zarventa wrote to hide another.
constexpr const char *kHiddenByUs = "X-Zarventa-Hidden";

bool Intersects(const std::vector<std::string> &a, const std::vector<std::string> &b) {
  return std::any_of(a.begin(), a.end(), [&b](const std::string &x) {
    return std::find(b.begin(), b.end(), x) != b.end();
  });
}

// Whether the session would start the entry in these desktops, by the autostart rules.
bool StartsInSession(const DesktopEntryFile &entry, const std::vector<std::string> &desktops) {
  if (!entry.hasEntryGroup() || entry.Hidden() ||
      entry.Value("X-GNOME-Autostart-enabled") == "false")
    return false;
  if (entry.Has("OnlyShowIn") && !Intersects(entry.List("OnlyShowIn"), desktops))
    return false;
  return !Intersects(entry.List("NotShowIn"), desktops);
}

std::int32_t DelayOf(const DesktopEntryFile &entry) {
  for (const char *key : {"X-GNOME-Autostart-Delay", "X-MATE-Autostart-Delay"})
    if (entry.Has(key))
      return SecondsOption(entry.Value(key), kMaxDelaySeconds).value_or(0);
  return 0;
}

std::optional<AutostartItem> ItemOf(const AutostartFile &found,
                                    const std::vector<std::string> &desktops) {
  const DesktopEntryFile entry = DesktopEntryFile::Read(found.path);
  if (!StartsInSession(entry, desktops))
    return std::nullopt;
  // An application the launch step would refuse (no Exec, its TryExec program missing)
  // does not start at login either.
  const DesktopFile file = XdgIndex::ItemEntry(found.path, entry);
  if (!file.entry)
    return std::nullopt;
  AutostartItem item{found.id, found.ownedByUser, RecordFromFile(found.path, file.entry->Name)};
  item.rec.Options.DelaySeconds = DelayOf(entry);
  return item;
}

using Kind = SessionFailure::Kind;

SessionFailure Write(const std::string &folder, const std::string &name, const std::string &bytes) {
  if (const WriteResult made = MakePrivateFolder(folder); !made)
    return {Kind::MakeFolder, folder, made.error};
  const std::string path = folder + "/" + name;
  if (const WriteResult written = ReplaceFile(path, bytes, nullptr); !written)
    return {Kind::Write, path, written.error};
  return {};
}

std::string HidingEntry(const AutostartItem &item) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         item.id +
         "\n"
         "Exec=true\n"
         "Hidden=true\n" +
         kHiddenByUs + "=true\n";
}

// Copied, not renamed: the two folders may lie on different file systems, and the entry
// in the user's folder is then replaced in one step.
SessionFailure Copy(const std::string &from, const std::string &toFolder, const std::string &name) {
  const FileContents contents = ReadKeyFile(from);
  switch (contents.status) {
  case ReadStatus::Ok:
    return Write(toFolder, name, contents.bytes);
  case ReadStatus::Missing:
    return {Kind::Read, from, ENOENT};
  case ReadStatus::Failed:
    return {Kind::Read, from, contents.error};
  case ReadStatus::NotRegular:
  case ReadStatus::TooLarge:
    break;
  }
  return {Kind::Read, from};
}

} // namespace

std::vector<AutostartItem> AutostartItems(const AutostartFolders &folders,
                                          const std::vector<std::string> &desktops) {
  std::vector<AutostartItem> items;
  for (const AutostartFile &file : AutostartFiles(folders))
    // Zarventa's own login entry starts Zarventa; it is never one of its items.
    if (file.id != kAutostartFileName)
      if (std::optional<AutostartItem> item = ItemOf(file, desktops))
        items.push_back(std::move(*item));
  return items;
}

SessionFailure HideFromDesktop(const AutostartFolders &folders, std::vector<AutostartItem> &items) {
  if (folders.user.empty())
    return {Kind::NoHome};
  for (AutostartItem &item : items) {
    if (item.ownedByUser) {
      // The kept copies live in the data folder, which comes from the home folder too.
      if (folders.kept.empty())
        return {Kind::NoHome};
      if (SessionFailure failure = Copy(item.rec.Path, folders.kept, item.id); failure.Failed())
        return failure;
      item.rec.Path = folders.kept + "/" + item.id;
    }
    if (SessionFailure failure = Write(folders.user, item.id, HidingEntry(item)); failure.Failed())
      return failure;
  }
  return {};
}

namespace {

// The user's entries that hiding wrote.
std::vector<AutostartFile> EntriesHiddenByUs(const AutostartFolders &folders) {
  std::vector<AutostartFile> hidden;
  if (!folders.user.empty())
    for (AutostartFile &entry : AutostartFiles({.user = folders.user}))
      if (DesktopEntryFile::Read(entry.path).Value(kHiddenByUs) == "true")
        hidden.push_back(std::move(entry));
  return hidden;
}

} // namespace

std::vector<std::string> HiddenByUs(const AutostartFolders &folders) {
  std::vector<std::string> paths;
  for (const AutostartFile &entry : EntriesHiddenByUs(folders))
    paths.push_back(entry.path);
  return paths;
}

SessionFailure ShowToDesktop(const AutostartFolders &folders) {
  for (const AutostartFile &entry : EntriesHiddenByUs(folders)) {
    const std::string kept = folders.kept + "/" + entry.id;
    std::error_code ec;
    if (!folders.kept.empty() && fs::is_regular_file(kept, ec)) {
      // The kept copy stays: the imported group's item still names it.
      if (SessionFailure failure = Copy(kept, folders.user, entry.id); failure.Failed())
        return failure;
    } else if (::unlink(entry.path.c_str()) != 0) {
      return {Kind::Remove, entry.path, errno};
    }
  }
  return {};
}

std::vector<std::string> CurrentDesktops() {
  const char *value = std::getenv("XDG_CURRENT_DESKTOP");
  std::vector<std::string> desktops;
  std::string_view rest = value != nullptr ? value : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    if (const std::string_view name = rest.substr(0, colon); !name.empty())
      desktops.emplace_back(name);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return desktops;
}

ImportedAutostart ImportAutostart(const AutostartFolders &folders,
                                  const std::vector<std::string> &desktops, bool hide) {
  std::vector<AutostartItem> found = AutostartItems(folders, desktops);
  ImportedAutostart result;
  if (hide)
    result.error = HideFromDesktop(folders, found);
  for (AutostartItem &item : found)
    result.items.push_back(std::move(item.rec));
  return result;
}

} // namespace zarventa
