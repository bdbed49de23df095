// The time band, the launch step and the two runs that open a group's items.
#pragma once

#include "launch/config_file.h"
#include "launch/platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarventa {

// True when an item may be launched at `now` (an "hh:mm" text).
bool InTerm(const std::string &Term, const std::string &TermStart, const std::string &TermEnd,
            const std::string &now);

// "hh:mm", two digits each.
std::string TimeText(int hour, int minute);
std::string CurrentTimeText(Platform &platform);

// Path up to and including its last "/"; empty when it has none.
std::string WorkingFolder(const std::string &path);

// Hands one item to the platform's "open"; the outcome is not examined.
void LaunchItem(Platform &platform, const std::string &Path, const std::string &CmdLin);

// The start run: the items of section "Group<groupIndex>" of the file at iniPath,
// launched in key order with their bands, `intval` ms after each launch.
void RunStartGroup(Platform &platform, const std::string &iniPath, int groupIndex,
                   std::int32_t intval);

// What the start run does with one stored entry when it reaches it at `now`.
enum class StartVerdict { Launch, Empty, OutsideBand };
StartVerdict StartRunVerdict(const std::string &entry, const TMyRec &rec, const std::string &now);

struct PlannedItem {
  std::int64_t key = 0; // the entry's number in its group's section
  TMyRec rec;
  StartVerdict verdict = StartVerdict::Empty;
};

// The start run's decisions for every entry it would visit, all taken at the current
// time, with nothing launched and no pause.
std::vector<PlannedItem> PlanStartGroup(Platform &platform, const std::string &iniPath,
                                        int groupIndex);

// Test run of one item: launched only when Path names an existing file; no band, no pause.
void TestRunItem(Platform &platform, const std::string &Path, const std::string &CmdLin);

// Test run of a group's records: existence test, band, `delay` ms after each launch.
void TestRunGroup(Platform &platform, const std::vector<TMyRec> &items, std::int32_t delay);

} // namespace zarventa
