#include "app/dry_run.h"

#include "launch/launch_run.h"
#include "platform/autostart.h"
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

} // namespace

std::string DryRunText(LinuxPlatform &platform, const std::string &iniPath, int groupIndex) {
  std::string out;
  for (const PlannedItem &item : PlanStartGroup(platform, iniPath, groupIndex)) {
    out += std::to_string(item.key) + '\t';
    if (item.verdict == StartVerdict::Empty) {
      out += "skip\tempty\n";
      continue;
    }
    if (item.verdict == StartVerdict::OutsideBand) {
      out += "skip\ttime band\n";
      continue;
    }
    const LaunchPlan plan =
        platform.PlanOpen(item.rec.Path, item.rec.CmdLin, WorkingFolder(item.rec.Path));
    if (plan.failure != OpenFailure::None) {
      out +=
          "skip\t" +
          Field(plan.failure == OpenFailure::NoSuchFile ? "missing file"
                                                        : FailureText(plan.failure, plan.detail)) +
          '\n';
      continue;
    }
    out += "launch\t\t" + Field(StartFolder(plan.directory));
    for (const std::string &word : plan.argv)
      out += '\t' + Field(word);
    out += '\n';
  }
  return out;
}

} // namespace zarventa
