#include "app/import_autostart.h"

#include "launch/config_edit.h"
#include "launch/config_file.h"
#include "launch/platform.h"
#include "platform/failure_text.h"
#include "session/autostart_import.h"
#include "ui_common/LoginItems.h"

#include <cstdio>

namespace zarventa {

namespace {

void Say(std::FILE *stream, const std::string &text) {
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

Configuration StoredConfiguration(Platform &platform, const std::string &iniPath) {
  if (!platform.FileExists(iniPath))
    return {};
  const ConfigReader reader(iniPath);
  return ReadConfiguration(reader);
}

// The stored settings with the new group at its end, as the window's import adds it.
Configuration WithNewGroup(Platform &platform, const SettingsFile &settings,
                           std::vector<TMyRec> items) {
  Configuration config = StoredConfiguration(platform, FileToRead(settings, platform));
  std::vector<std::string> names;
  for (const SavedGroup &group : config.Groups)
    names.push_back(group.Name);
  const AppendedGroup added =
      AppendGroup(names, ImportedGroupName().toStdString(), {config.StrtGrp, config.GrpCount});
  config.GrpCount = added.counters.GrpCount;
  config.Groups.push_back({added.name, std::move(items)});
  return config;
}

// Adds the group, saved as the window's 適用 saves.
std::optional<std::string> AddGroup(Platform &platform, const SettingsFile &settings,
                                    std::vector<TMyRec> items) {
  const Configuration config = WithNewGroup(platform, settings, std::move(items));
  const SaveResult result = SaveSettings(settings, config, platform);
  if (!result.ok) {
    Say(stderr, "Zarventa: " + SaveFailureText(result) + "\n");
    return std::nullopt;
  }
  return config.Groups.back().Name;
}

// What the command would do, said and nothing changed.
int DryRun(Platform &platform, const SettingsFile &settings, CommandLine::ImportMode mode) {
  const AutostartFolders folders = AutostartFoldersOfUser();
  if (mode == CommandLine::ImportMode::Undo) {
    std::string told;
    for (const std::string &path : HiddenByUs(folders))
      told += "Would let the desktop start " + path + " again\n";
    Say(stdout, told.empty() ? "Nothing to undo.\n" : told);
    return 0;
  }
  const std::vector<AutostartItem> found = AutostartItems(folders, CurrentDesktops());
  if (found.empty()) {
    Say(stdout, "No login items to import.\n");
    return 0;
  }
  std::string told;
  std::vector<TMyRec> items;
  for (const AutostartItem &item : found) {
    told += "Would import " + item.rec.Title + " (" + item.rec.Path + ")\n";
    if (mode == CommandLine::ImportMode::Hide)
      told += "Would hide it from the desktop with " + folders.user + "/" + item.id + "\n";
    items.push_back(item.rec);
  }
  const Configuration config = WithNewGroup(platform, settings, std::move(items));
  Say(stdout, told + "into a new group \"" + config.Groups.back().Name + "\"\n");
  return 0;
}

} // namespace

int ImportAutostartCommand(Platform &platform, const SettingsFile &settings,
                           CommandLine::ImportMode mode, bool dryRun) {
  if (dryRun)
    return DryRun(platform, settings, mode);
  const AutostartFolders folders = AutostartFoldersOfUser();
  if (mode == CommandLine::ImportMode::Undo) {
    const SessionFailure failure = ShowToDesktop(folders);
    if (failure.Failed())
      Say(stderr, "Zarventa: " + SessionFailureText(failure) + "\n");
    return failure.Failed() ? 1 : 0;
  }
  ImportedAutostart found =
      ImportAutostart(folders, CurrentDesktops(), mode == CommandLine::ImportMode::Hide);
  if (found.items.empty()) {
    Say(stdout, "No login items to import.\n");
    return 0;
  }
  std::string told;
  for (const TMyRec &item : found.items)
    told += "Imported " + item.Title + " (" + item.Path + ")\n";
  const std::optional<std::string> group = AddGroup(platform, settings, std::move(found.items));
  if (!group) {
    if (mode == CommandLine::ImportMode::Hide)
      Say(stderr, "Zarventa: the desktop no longer starts them itself; "
                  "Zarventa --import-autostart undo lets it start them again\n");
    return 1;
  }
  Say(stdout, told + "into the new group \"" + *group + "\"\n");
  if (found.error.Failed()) {
    Say(stderr, "Zarventa: " + SessionFailureText(found.error) + "\n");
    return 1;
  }
  return 0;
}

} // namespace zarventa
