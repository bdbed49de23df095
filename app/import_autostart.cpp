/*
 * Carries out the login item import from the command line: it picks items, puts them into one new
 * group at the end of the stored settings, and reports in plain text. ImportAutostartCommand
 * settles an undo first, since that needs no candidates, then narrows the offered items by name
 * and passes them to DryRun or Import. Both build the new settings through WithNewGroup, so a dry
 * run names the group from the same steps as a real import. The helpers return the exit status: 0
 * for done or nothing to do, 1 for a failed step, 2 for an unknown name.
 */
#include "app/import_autostart.h"

#include "launch/config_edit.h"
#include "launch/config_file.h"
#include "launch/platform.h"
#include "platform/failure_text.h"
#include "session/autostart_import.h"
#include "ui_common/LoginItems.h"

#include <algorithm>
#include <cstdio>

namespace zarventa {

namespace {

using Mode = CommandLine::ImportMode;

// Flushed at once, so that lines on standard output and standard error keep their order when both
// go to the same place.
void Say(std::FILE *stream, const std::string &text) {
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

// Without a file the import starts from a default Configuration, so the new group can be the first
// one.
Configuration StoredConfiguration(Platform &platform, const std::string &iniPath) {
  if (!platform.FileExists(iniPath))
    return {};
  const ConfigReader reader(iniPath);
  return ReadConfiguration(reader);
}

// The stored settings with the new group at its end, as the window's import adds it.
Configuration WithNewGroup(Platform &platform, const SettingsFile &settings,
                           std::vector<TMyRec> items) {
  // The file read may differ from the one Import saves to: until the user's own file exists, the
  // administrator's defaults are the base.
  Configuration config = StoredConfiguration(platform, FileToRead(settings, platform));
  std::vector<std::string> names;
  for (const SavedGroup &group : config.Groups)
    names.push_back(group.Name);
  // Only GrpCount is taken back from the counters; StrtGrp stays as it was read, so an import does
  // not change which group starts.
  const AppendedGroup added =
      AppendGroup(names, ImportedGroupName().toStdString(), {config.StrtGrp, config.GrpCount});
  config.GrpCount = added.counters.GrpCount;
  // Callers find the new group's name with Groups.back(), so it must stay last.
  config.Groups.push_back({added.name, std::move(items)});
  return config;
}

// The candidates `names` picks, in the candidates' order; all of them when none is named.
// Nothing, with the error said, when a name is not among them.
std::optional<std::vector<AutostartItem>> Chosen(std::vector<AutostartItem> candidates,
                                                 const std::vector<std::string> &names) {
  // Every name is checked before anything is dropped, so one unknown name refuses the whole
  // request. With candidates a, b, c, the names c, a, a give a, c: order and repeats in the names
  // do not matter.
  for (const std::string &name : names)
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&name](const AutostartItem &item) { return item.id == name; })) {
      Say(stderr, "Zarventa: " + name +
                      " is not among the login items offered (--import-autostart --dry-run "
                      "lists them); nothing was changed\n");
      return std::nullopt;
    }
  if (!names.empty())
    std::erase_if(candidates, [&names](const AutostartItem &item) {
      return std::find(names.begin(), names.end(), item.id) == names.end();
    });
  return candidates;
}

std::string ConditionWords(ConditionNow condition) {
  switch (condition) {
  case ConditionNow::Met:
    return "met now";
  case ConditionNow::NotMet:
    return "not met now";
  case ConditionNow::NotChecked:
    return "not checked by Zarventa";
  case ConditionNow::None:
    break;
  }
  return {};
}

// "Alpha (/path), delay 7 s, condition "unless-exists x" (not met now)".
std::string Described(const AutostartItem &item) {
  std::string text = item.rec.Title + " (" + item.rec.Path + ")";
  if (item.rec.Options.DelaySeconds > 0)
    text += ", delay " + std::to_string(item.rec.Options.DelaySeconds) + " s";
  if (item.condition != ConditionNow::None)
    text += ", condition \"" + item.rec.Options.Condition + "\" (" +
            ConditionWords(item.condition) + ")";
  return text;
}

int DryRunUndo(const AutostartFolders &folders) {
  std::string told;
  for (const std::string &path : HiddenByUs(folders))
    told += "Would let the desktop start " + path + " again\n";
  Say(stdout, told.empty() ? "Nothing to undo.\n" : told);
  return 0;
}

// What the import would do, said and nothing changed.
int DryRun(Platform &platform, const SettingsFile &settings, const AutostartFolders &folders,
           const std::vector<AutostartItem> &chosen, bool hide) {
  // Collected and printed in one go, after the settings have been read and the group named.
  std::string told;
  std::vector<TMyRec> items;
  for (const AutostartItem &item : chosen) {
    told += "Would import " + Described(item) + "\n";
    if (hide && item.ownedByUser)
      told += "Would keep it as " + PathAfterHide(folders, item) + "\n";
    if (hide)
      told += "Would hide it from the desktop with " + folders.user + "/" + item.id + "\n";
    items.push_back(item.rec);
  }
  // This configuration is built for its group name alone and is then dropped unsaved.
  const Configuration config = WithNewGroup(platform, settings, std::move(items));
  Say(stdout, told + "into a new group \"" + config.Groups.back().Name + "\"\n");
  return 0;
}

// `after` tells the user what state the failed step left behind.
int Failed(const SessionFailure &failure, const std::string &after = {}) {
  Say(stderr, "Zarventa: " + SessionFailureText(failure) + after + "\n");
  return 1;
}

// Keeps the user's own entries first, saves, and only then hides: a refused save hides
// nothing, and a refused hide leaves every item naming a file that is there.
int Import(Platform &platform, const SettingsFile &settings, const AutostartFolders &folders,
           const std::vector<AutostartItem> &chosen, bool hide) {
  ImportPlan plan = PlanImport(folders, chosen, hide);
  std::string told;
  // The lines are made here because plan.items is moved into the configuration below.
  for (const TMyRec &rec : plan.items)
    told += "Imported " + rec.Title + " (" + rec.Path + ")\n";
  if (const SessionFailure kept = KeepEntries(folders, plan.hides); kept.Failed())
    return Failed(kept, "; nothing was imported");
  const Configuration config = WithNewGroup(platform, settings, std::move(plan.items));
  if (const SaveResult result = SaveSettings(settings, config, platform); !result.ok) {
    Say(stderr, "Zarventa: " + SaveFailureText(result) + "\n");
    return 1;
  }
  // Said before hiding, because the group is saved by now: if hiding fails, the user still learns
  // of the import, though the exit status is 1.
  Say(stdout, told + "into the new group \"" + config.Groups.back().Name + "\"\n");
  if (const SessionFailure hidden = HideEntries(folders, plan.hides); hidden.Failed())
    return Failed(hidden, "; the desktop still starts the entries not hidden");
  return 0;
}

} // namespace

int ImportAutostartCommand(Platform &platform, const SettingsFile &settings,
                           const CommandLine &line) {
  const AutostartFolders folders = AutostartFoldersOfUser();
  if (line.importMode == Mode::Undo) {
    if (line.dryRun)
      return DryRunUndo(folders);
    const SessionFailure failure = ShowToDesktop(folders);
    return failure.Failed() ? Failed(failure) : 0;
  }
  const std::optional<std::vector<AutostartItem>> chosen =
      Chosen(AutostartItems(platform, folders, CurrentDesktops()), line.importNames);
  // Chosen has already named the unknown item on standard error.
  if (!chosen)
    return 2;
  // Reached only when nothing was offered, as names that passed Chosen each match an item.
  if (chosen->empty()) {
    Say(stdout, "No login items to import.\n");
    return 0;
  }
  const bool hide = line.importMode == Mode::Hide;
  return line.dryRun ? DryRun(platform, settings, folders, *chosen, hide)
                     : Import(platform, settings, folders, *chosen, hide);
}

} // namespace zarventa
