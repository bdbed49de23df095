#include "session/autostart_import.h"

#include "launch/atomic_file.h"
#include "launch/config_edit.h"
#include "launch/config_file.h"
#include "launch/launch_run.h"
#include "launch/settings_file.h"
#include "platform/xdg_index.h"
#include "session/autostart.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace zarventa {

namespace {

namespace fs = std::filesystem;

// The key that marks an entry in the user's folder as one Zarventa wrote to hide another,
// and the one that says it hid the user's own entry, kept in the kept folder.
constexpr const char *kHiddenByUs = "X-Zarventa-Hidden";
constexpr const char *kKeptByUs = "X-Zarventa-Kept";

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

ConditionNow ConditionOf(Platform &platform, const std::string &condition) {
  switch (ParseCondition(condition).kind) {
  case AutostartCondition::Kind::None:
    return ConditionNow::None;
  case AutostartCondition::Kind::NotChecked:
    return ConditionNow::NotChecked;
  case AutostartCondition::Kind::IfExists:
  case AutostartCondition::Kind::UnlessExists:
    break;
  }
  return ConditionHolds(platform, condition) ? ConditionNow::Met : ConditionNow::NotMet;
}

// The entry's condition as an item keeps it. KDE's own form names a setting in a KDE
// configuration file, which Zarventa does not read: kept, never checked.
std::string ConditionText(const DesktopEntryFile &entry) {
  if (entry.Has("AutostartCondition"))
    return entry.Value("AutostartCondition");
  if (std::string kde = entry.Value("X-KDE-autostart-condition"); !kde.empty())
    return "X-KDE-autostart-condition " + kde;
  return {};
}

std::optional<AutostartItem> ItemOf(Platform &platform, const AutostartFile &found,
                                    const std::vector<std::string> &desktops) {
  const DesktopEntryFile entry = DesktopEntryFile::Read(found.path);
  if (!StartsInSession(entry, desktops) ||
      SessionComponent(entry, found.ownedByUser && !found.shadowsSystem))
    return std::nullopt;
  // An application the launch step would refuse (no Exec, its TryExec program missing)
  // does not start at login either.
  const DesktopFile file = XdgIndex::ItemEntry(found.path, entry);
  if (!file.entry)
    return std::nullopt;
  AutostartItem item{found.id, found.ownedByUser, RecordFromFile(found.path, file.entry->Name)};
  item.rec.Options.DelaySeconds = DelayOf(entry);
  item.rec.Options.Condition = ConditionText(entry);
  item.program = entry.Value("Exec");
  item.condition = ConditionOf(platform, item.rec.Options.Condition);
  item.ticked = found.ownedByUser &&
                (item.condition == ConditionNow::None || item.condition == ConditionNow::Met);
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

std::string HidingEntry(const HideRequest &request) {
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + request.id +
                      "\nExec=true\nHidden=true\n" + kHiddenByUs + "=true\n";
  // Always said, so that an entry of an earlier version, which did not say it, is known.
  return entry + kKeptByUs + (request.keep ? "=true\n" : "=false\n");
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

bool IsOurs(const DesktopEntryFile &entry) {
  return entry.Value(kHiddenByUs) == "true";
}

bool ExistsAsFile(const std::string &path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The user's entries that hiding wrote.
std::vector<AutostartFile> EntriesHiddenByUs(const AutostartFolders &folders) {
  std::vector<AutostartFile> hidden;
  if (!folders.user.empty())
    for (AutostartFile &entry : AutostartFiles({.user = folders.user}))
      if (IsOurs(DesktopEntryFile::Read(entry.path)))
        hidden.push_back(std::move(entry));
  return hidden;
}

} // namespace

bool SessionComponent(const DesktopEntryFile &entry, bool usersOwn) {
  // The session starts its phases in order and the applications last; whatever runs in an
  // earlier phase is something the later ones rely on.
  if (const std::string phase = entry.Value("X-GNOME-Autostart-Phase");
      !phase.empty() && phase != "Application")
    return true;
  // KDE's phase 0 and 1 come before the desktop is usable; phase 2 is the applications'.
  if (const std::string phase = entry.Value("X-KDE-autostart-phase"); phase == "0" || phase == "1")
    return true;
  // A component the session restarts when it ends, or one systemd starts in its place.
  if (entry.Value("X-GNOME-AutoRestart") == "true" ||
      entry.Value("X-GNOME-HiddenUnderSystemd") == "true")
    return true;
  // Hidden from the menus and installed by the system: a service, not a program to choose.
  return !usersOwn && entry.Value("NoDisplay") == "true";
}

std::vector<AutostartItem> AutostartItems(Platform &platform, const AutostartFolders &folders,
                                          const std::vector<std::string> &desktops) {
  std::vector<AutostartItem> items;
  for (const AutostartFile &file : AutostartFiles(folders))
    // Zarventa's own login entry starts Zarventa; it is never one of its items.
    if (file.id != kAutostartFileName)
      if (std::optional<AutostartItem> item = ItemOf(platform, file, desktops))
        items.push_back(std::move(*item));
  // The desktop starts each after its own delay; in one run they start in that order.
  std::stable_sort(items.begin(), items.end(), [](const AutostartItem &a, const AutostartItem &b) {
    return a.rec.Options.DelaySeconds < b.rec.Options.DelaySeconds;
  });
  return items;
}

HideRequest HideRequestOf(const AutostartItem &item) {
  return {item.id, item.ownedByUser};
}

std::string PathAfterHide(const AutostartFolders &folders, const AutostartItem &item) {
  return item.ownedByUser ? folders.kept + "/" + item.id : item.rec.Path;
}

ImportPlan PlanImport(const AutostartFolders &folders, const std::vector<AutostartItem> &chosen,
                      bool hide) {
  ImportPlan plan;
  for (const AutostartItem &item : chosen) {
    plan.items.push_back(item.rec);
    if (hide) {
      plan.items.back().Path = PathAfterHide(folders, item);
      plan.hides.push_back(HideRequestOf(item));
    }
  }
  return plan;
}

SessionFailure KeepEntries(const AutostartFolders &folders,
                           const std::vector<HideRequest> &requests) {
  for (const HideRequest &request : requests) {
    if (!request.keep)
      continue;
    // The kept copies live in the data folder, which comes from the home folder too.
    if (folders.user.empty() || folders.kept.empty())
      return {Kind::NoHome};
    const std::string users = folders.user + "/" + request.id;
    const std::string kept = folders.kept + "/" + request.id;
    if (IsOurs(DesktopEntryFile::Read(users))) {
      // Hidden by an earlier save: the copy made then is the user's entry.
      if (!ExistsAsFile(kept))
        return {Kind::Read, kept, ENOENT};
      continue;
    }
    if (SessionFailure failure = Copy(users, folders.kept, request.id); failure.Failed())
      return failure;
  }
  return {};
}

SessionFailure HideEntries(const AutostartFolders &folders,
                           const std::vector<HideRequest> &requests) {
  if (folders.user.empty())
    return requests.empty() ? SessionFailure{} : SessionFailure{Kind::NoHome};
  for (const HideRequest &request : requests) {
    const std::string users = folders.user + "/" + request.id;
    if (IsOurs(DesktopEntryFile::Read(users)))
      continue;
    // The user's entry is replaced only when its copy is there to be started instead.
    if (request.keep && (folders.kept.empty() || !ExistsAsFile(folders.kept + "/" + request.id)))
      return {Kind::Read, folders.kept + "/" + request.id, ENOENT};
    if (SessionFailure failure = Write(folders.user, request.id, HidingEntry(request));
        failure.Failed())
      return failure;
  }
  return {};
}

std::vector<std::string> HiddenByUs(const AutostartFolders &folders) {
  std::vector<std::string> paths;
  for (const AutostartFile &entry : EntriesHiddenByUs(folders))
    paths.push_back(entry.path);
  return paths;
}

SessionFailure ShowToDesktop(const AutostartFolders &folders) {
  for (const AutostartFile &entry : EntriesHiddenByUs(folders)) {
    const std::string kept = folders.kept + "/" + entry.id;
    // Only an entry that hid the user's own file brings a copy back: a copy left from an
    // earlier hide of an entry the user has deleted since must not return with it. An entry
    // of an earlier version, which does not say, brings its copy back as that version did.
    const DesktopEntryFile hiding = DesktopEntryFile::Read(entry.path);
    const bool keptByUs = !hiding.Has(kKeptByUs) || hiding.Value(kKeptByUs) == "true";
    if (keptByUs && !folders.kept.empty() && ExistsAsFile(kept)) {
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

} // namespace zarventa
