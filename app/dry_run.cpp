#include "app/dry_run.h"

#include "launch/item_options.h"
#include "launch/launch_run.h"
#include "platform/desktop_string.h"
#include "platform/failure_text.h"
#include "platform/linux_platform.h"

#include <filesystem>

namespace zarventa {

namespace {

// A field escaped as a desktop-entry value is, so that it holds no tab or line end.
std::string Field(const std::string &text) {
  return DesktopStringValue(text);
}

// The folder the program would start in: the one asked for when it exists, else ours.
std::string StartFolder(const std::string &asked) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder =
      !asked.empty() && fs::is_directory(asked, ec) ? fs::path(asked) : fs::current_path(ec);
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/')
    text.pop_back();
  return text;
}

// The item's options, all four, as one more field at the end of its line; nothing for an
// item that has none, so such a line reads as it always did.
std::string OptionsField(Platform &platform, const ItemOptions &options) {
  if (options.DelaySeconds == 0 && options.Weekdays == kEveryDay &&
      options.NetworkWaitSeconds == 0 && !options.SkipIfRunning)
    return {};
  std::string text = "\toptions: delay=" + std::to_string(options.DelaySeconds);
  if (options.DelaySeconds > 0)
    text += " (" + PlannedStartText(options.DelaySeconds) + ")";
  text += " weekdays=" + WeekdaysText(options.Weekdays) +
          " network-wait=" + std::to_string(options.NetworkWaitSeconds);
  if (options.NetworkWaitSeconds > 0)
    text += platform.Online() ? " (online now)" : " (offline now)";
  return text + " skip-if-running=" + (options.SkipIfRunning ? "1" : "0");
}

// The launch step's line for an item the plan would launch: its folder and argv, or why
// it cannot start.
std::string LaunchFields(LinuxPlatform &platform, const TMyRec &rec) {
  const LaunchPlan plan = platform.PlanOpen(rec.Path, rec.CmdLin, WorkingFolder(rec.Path));
  // The launch log's words, and the path they are about, which the plan has no field for.
  if (plan.failure != OpenFailure::None)
    return "skip\t" + Field(FailureText(plan.failure, plan.detail, plan.cause)) + '\t' +
           Field(rec.Path);
  std::string out = "launch\t\t" + Field(StartFolder(plan.directory));
  for (const std::string &word : plan.argv)
    out += '\t' + Field(word);
  return out;
}

} // namespace

std::string DryRunText(LinuxPlatform &platform, const std::string &iniPath, int groupIndex) {
  std::string out;
  for (const PlannedItem &item : PlanStartGroup(platform, iniPath, groupIndex)) {
    out += std::to_string(item.key) + '\t' +
           (item.verdict == StartVerdict::Launch ? LaunchFields(platform, item.rec)
                                                 : "skip\t" + VerdictText(item.verdict)) +
           OptionsField(platform, item.rec.Options) + '\n';
  }
  return out;
}

} // namespace zarventa
