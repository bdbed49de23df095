#include "launch/launch_run.h"

#include "launch/ini_document.h"

#include <cstdio>

namespace zarventa {

namespace {

// Band texts are never parsed: they are ordered as texts, character by character by
// their unsigned codes, a prefix before the longer text. std::string's comparison does
// exactly that, since char_traits<char> compares as unsigned char.
bool Less(const std::string &a, const std::string &b) {
  return a.compare(b) < 0;
}

std::uint32_t PauseOf(std::int32_t milliseconds) {
  // A negative delay can only come from a hand-edited file; taken unsigned it would be a
  // pause of weeks, so it counts as no pause.
  return milliseconds < 0 ? 0u : static_cast<std::uint32_t>(milliseconds);
}

} // namespace

bool InTerm(const std::string &Term, const std::string &TermStart, const std::string &TermEnd,
            const std::string &now) {
  if (Term != "1")
    return true;
  if (Less(TermEnd, TermStart)) // across midnight: both ends lie outside
    return Less(now, TermEnd) || Less(TermStart, now);
  return !Less(now, TermStart) && !Less(TermEnd, now); // within a day: both ends inside
}

std::string TimeText(int hour, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  return text;
}

std::string CurrentTimeText(Platform &platform) {
  const LocalTime now = platform.Now();
  return TimeText(now.hour, now.minute);
}

std::string WorkingFolder(const std::string &path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

OpenOutcome LaunchItem(Platform &platform, const std::string &Path, const std::string &CmdLin) {
  return platform.Open({Path, CmdLin, WorkingFolder(Path)});
}

void RunTally::Visited(const VisitedItem &item) {
  if (item.verdict == StartVerdict::Launch) {
    ++tried;
    if (item.outcome.kind == OpenOutcome::Kind::Failed)
      failures.push_back(item);
  }
  next_.Visited(item);
}

StartVerdict StartRunVerdict(const std::string &entry, const TMyRec &rec, const std::string &now) {
  if (entry.empty())
    return StartVerdict::Empty;
  if (!InTerm(rec.Term, rec.TermStart, rec.TermEnd, now))
    return StartVerdict::OutsideBand;
  if (rec.Path.empty()) // a short hand-written entry: nothing to open
    return StartVerdict::Empty;
  return StartVerdict::Launch;
}

namespace {

// Calls visit(key, entry) for each stored entry of the group that a start run visits.
template <typename Visit>
void WalkStartGroup(const std::string &iniPath, int groupIndex, Visit visit) {
  // No group chosen: nothing runs, even if a hand-edited file holds a "Group-1" section.
  if (groupIndex < 0)
    return;
  const ConfigReader reader(iniPath);
  const std::string section = GroupSection(groupIndex);
  const std::int32_t count = reader.ReadInteger(section, "Prg_Count", 0);
  // Only the keys the section really holds are visited, so a huge Prg_Count from a
  // hand-edited file costs nothing.
  for (const auto &[key, entry] : reader.NumberedValues(section, count))
    visit(key, std::string(entry));
}

} // namespace

namespace {

// Launches the item when its verdict says so, tells the observer, and pauses after a launch.
void Visit(Platform &platform, VisitedItem &item, std::int32_t pause, RunObserver &observer) {
  const bool launch = item.verdict == StartVerdict::Launch;
  if (launch)
    item.outcome = LaunchItem(platform, item.rec.Path, item.rec.CmdLin);
  observer.Visited(item);
  if (launch)
    platform.Sleep(PauseOf(pause));
}

} // namespace

void RunStartGroup(Platform &platform, const std::string &iniPath, int groupIndex,
                   std::int32_t intval, RunObserver &observer) {
  WalkStartGroup(iniPath, groupIndex, [&](std::int64_t key, const std::string &entry) {
    VisitedItem item;
    item.key = key;
    item.rec = ParseItemLine(entry);
    // The band is tested when the run reaches the item, after the pauses before it.
    item.verdict = StartRunVerdict(entry, item.rec, CurrentTimeText(platform));
    Visit(platform, item, intval, observer);
  });
}

std::vector<PlannedItem> PlanStartGroup(Platform &platform, const std::string &iniPath,
                                        int groupIndex) {
  std::vector<PlannedItem> plan;
  const std::string now = CurrentTimeText(platform);
  WalkStartGroup(iniPath, groupIndex, [&](std::int64_t key, const std::string &entry) {
    PlannedItem item;
    item.key = key;
    item.rec = ParseItemLine(entry);
    item.verdict = StartRunVerdict(entry, item.rec, now);
    plan.push_back(std::move(item));
  });
  return plan;
}

StartVerdict TestRunVerdict(Platform &platform, const TMyRec &rec, const std::string &now,
                            bool band) {
  if (!platform.FileExists(rec.Path))
    return StartVerdict::MissingFile;
  if (band && !InTerm(rec.Term, rec.TermStart, rec.TermEnd, now))
    return StartVerdict::OutsideBand;
  return StartVerdict::Launch;
}

void TestRunItem(Platform &platform, const TMyRec &rec, RunObserver &observer) {
  VisitedItem item;
  item.key = 1;
  item.rec = rec;
  item.verdict = TestRunVerdict(platform, rec, {}, false);
  if (item.verdict == StartVerdict::Launch)
    item.outcome = LaunchItem(platform, rec.Path, rec.CmdLin);
  observer.Visited(item);
}

void TestRunGroup(Platform &platform, const std::vector<TMyRec> &items, std::int32_t delay,
                  RunObserver &observer) {
  std::int64_t place = 0;
  for (const TMyRec &rec : items) {
    VisitedItem item;
    item.key = ++place;
    item.rec = rec;
    item.verdict = TestRunVerdict(platform, rec, CurrentTimeText(platform), true);
    Visit(platform, item, delay, observer);
  }
}

} // namespace zarventa
