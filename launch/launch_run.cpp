#include "launch/launch_run.h"

#include "launch/ini_document.h"

#include <algorithm>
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

void RunTally::EndedEarly(const VisitedItem &item) {
  // In the items' order, as a person reads the list, though learned later than the others.
  const auto place = std::upper_bound(
      failures.begin(), failures.end(), item.key,
      [](std::int64_t key, const VisitedItem &failed) { return key < failed.key; });
  failures.insert(place, item);
  next_.EndedEarly(item);
}

bool OnWeekday(std::uint8_t weekdays, int weekday) {
  return weekday >= 0 && weekday < 7 && (weekdays & (1u << weekday)) != 0;
}

bool ConditionHolds(Platform &platform, std::string_view condition) {
  const AutostartCondition parsed = ParseCondition(condition);
  switch (parsed.kind) {
  case AutostartCondition::Kind::IfExists:
    return platform.ConfigPathExists(parsed.argument);
  case AutostartCondition::Kind::UnlessExists:
    return !platform.ConfigPathExists(parsed.argument);
  case AutostartCondition::Kind::None:
  case AutostartCondition::Kind::NotChecked:
    break;
  }
  return true;
}

StartVerdict StartRunVerdict(Platform &platform, const std::string &entry, const TMyRec &rec,
                             const LocalTime &now) {
  if (entry.empty())
    return StartVerdict::Empty;
  if (!InTerm(rec.Term, rec.TermStart, rec.TermEnd, TimeText(now.hour, now.minute)))
    return StartVerdict::OutsideBand;
  if (!OnWeekday(rec.Options.Weekdays, now.weekday))
    return StartVerdict::OutsideWeekdays;
  if (rec.Path.empty()) // a short hand-written entry: nothing to open
    return StartVerdict::Empty;
  if (!ConditionHolds(platform, rec.Options.Condition))
    return StartVerdict::ConditionNotMet;
  return StartVerdict::Launch;
}

namespace {

// Calls visit(key, entry, record) for each stored entry of the group that a start run
// visits, the record with the options stored beside the entry.
template <typename Visit>
void WalkStartGroup(const std::string &iniPath, int groupIndex, Visit visit) {
  // No group chosen: nothing runs, even if a hand-edited file holds a "Group-1" section.
  if (groupIndex < 0)
    return;
  const ConfigReader reader(iniPath);
  const std::string section = GroupSection(groupIndex);
  const std::int32_t count = reader.ReadInteger(section, "Prg_Count", 0);
  auto options = reader.OptionsOf(section);
  // Only the keys the section really holds are visited, so a huge Prg_Count from a
  // hand-edited file costs nothing.
  for (const auto &[key, entry] : reader.NumberedValues(section, count)) {
    TMyRec rec = ParseItemLine(entry);
    if (const auto found = options.find(key); found != options.end())
      rec.Options = std::move(found->second);
    visit(key, std::string(entry), std::move(rec));
  }
}

// Waits up to the item's network wait for the system to be online, in pauses of the
// poll interval, and notes how the wait ended.
void WaitForNetwork(Platform &platform, VisitedItem &item) {
  const std::int32_t seconds = item.rec.Options.NetworkWaitSeconds;
  if (seconds <= 0)
    return;
  const std::uint32_t limit = static_cast<std::uint32_t>(seconds) * 1000u;
  while (!platform.Online()) {
    if (item.waitedMilliseconds >= limit) {
      item.wait = NetworkWait::RanOut;
      return;
    }
    const std::uint32_t step = std::min(kNetworkPollMilliseconds, limit - item.waitedMilliseconds);
    platform.Sleep(step);
    item.waitedMilliseconds += step;
  }
  if (item.waitedMilliseconds > 0)
    item.wait = NetworkWait::Online;
}

bool Failed(const ProgramEnd &end) {
  return end.signalled || end.status != 0;
}

// One run's launches in time: when an item is due, and which launched programs may still
// end at once. Only the programs within their settle time are kept.
class Run {
public:
  Run(Platform &platform, RunObserver &observer, bool testRun = false)
      : platform_(platform), observer_(observer), began_(platform.SteadyMilliseconds()),
        testRun_(testRun) {
    // Ends from before the run name programs that are not this run's, whatever their ids.
    platform_.EndedPrograms();
  }

  // One item: launched when due, told to the observer, a pause after a launch (none
  // without `pause`).
  void Visit(VisitedItem &item, std::optional<std::int32_t> pause) {
    const std::uint64_t launchedAt = LaunchWhenDue(item);
    observer_.Visited(item);
    if (item.verdict != StartVerdict::Launch)
      return;
    if (item.outcome.kind != OpenOutcome::Kind::Failed && item.outcome.pid > 0)
      watched_.push_back({item, launchedAt});
    // Counted from the launch, so that the launch itself, its log line and the look for
    // early ends are not added to every pause of a long group.
    if (pause) {
      const std::uint64_t due = launchedAt + PauseOf(*pause);
      const std::uint64_t now = platform_.SteadyMilliseconds();
      platform_.Sleep(now < due ? static_cast<std::uint32_t>(due - now) : 0u);
    }
    TakeEnds();
  }

  // Launches an item that may be launched: after its network wait and its delay, unless
  // its program already runs. When the launch began (when the item was looked at, if
  // there was none).
  std::uint64_t LaunchWhenDue(VisitedItem &item) {
    if (item.verdict != StartVerdict::Launch)
      return platform_.SteadyMilliseconds();
    WaitForNetwork(platform_, item);
    WaitForDelay(item);
    const LaunchRequest request{item.rec.Path, item.rec.CmdLin, WorkingFolder(item.rec.Path),
                                testRun_};
    if (item.rec.Options.SkipIfRunning && platform_.AlreadyRunning(request)) {
      item.verdict = StartVerdict::AlreadyRunning;
      return platform_.SteadyMilliseconds();
    }
    // Every end so far is taken before the launch: an id the system gives again after an
    // end must not match the program that had it before.
    TakeEnds();
    const std::uint64_t began = platform_.SteadyMilliseconds();
    item.outcome = platform_.Open(request);
    return began;
  }

  // Waits while a launched program may still end at once: until each has ended or passed
  // its settle time, so at most that long after the last launch.
  void Finish() {
    for (TakeEnds(); !watched_.empty(); TakeEnds()) {
      std::uint64_t settled = 0;
      for (const Watched &w : watched_)
        settled = std::max(settled, w.launchedAt + kSettleMilliseconds);
      // The clock may have passed it since the look above: then no wait, and the next
      // look lets the program go.
      const std::uint64_t now = platform_.SteadyMilliseconds();
      platform_.WaitForProgramEnd(settled > now ? static_cast<std::uint32_t>(settled - now) : 0u);
    }
  }

private:
  struct Watched {
    VisitedItem item;
    std::uint64_t launchedAt = 0;
  };

  // Not before the item's delay after the run began: the delays of the items before it
  // are counted in, not added on.
  void WaitForDelay(const VisitedItem &item) {
    if (item.rec.Options.DelaySeconds <= 0)
      return;
    const std::uint64_t due =
        began_ + static_cast<std::uint64_t>(item.rec.Options.DelaySeconds) * 1000u;
    const std::uint64_t now = platform_.SteadyMilliseconds();
    if (now < due)
      platform_.Sleep(static_cast<std::uint32_t>(due - now));
  }

  // Tells the early failures among the programs that ended, and forgets the programs that
  // have ended or outlived their settle time.
  void TakeEnds() {
    for (const ProgramEnd &end : platform_.EndedPrograms()) {
      const auto found = std::find_if(watched_.begin(), watched_.end(), [&end](const Watched &w) {
        return w.item.outcome.pid == end.pid;
      });
      if (found == watched_.end())
        continue;
      if (Failed(end) && end.atMilliseconds <= found->launchedAt + kSettleMilliseconds) {
        found->item.earlyEnd = end;
        observer_.EndedEarly(found->item);
      }
      watched_.erase(found);
    }
    const std::uint64_t now = platform_.SteadyMilliseconds();
    std::erase_if(watched_,
                  [now](const Watched &w) { return now >= w.launchedAt + kSettleMilliseconds; });
  }

  Platform &platform_;
  RunObserver &observer_;
  const std::uint64_t began_;
  const bool testRun_;
  std::vector<Watched> watched_;
};

} // namespace

void RunStartGroup(Platform &platform, const std::string &iniPath, int groupIndex,
                   std::int32_t intval, RunObserver &observer) {
  Run run(platform, observer);
  WalkStartGroup(iniPath, groupIndex, [&](std::int64_t key, const std::string &entry, TMyRec rec) {
    VisitedItem item;
    item.key = key;
    item.rec = std::move(rec);
    // The band and weekdays are tested when the run reaches the item,
    // after the pauses before it.
    item.verdict = StartRunVerdict(platform, entry, item.rec, platform.Now());
    run.Visit(item, intval);
  });
  run.Finish();
}

std::vector<PlannedItem> PlanStartGroup(Platform &platform, const std::string &iniPath,
                                        int groupIndex) {
  std::vector<PlannedItem> plan;
  const LocalTime now = platform.Now();
  WalkStartGroup(iniPath, groupIndex, [&](std::int64_t key, const std::string &entry, TMyRec rec) {
    PlannedItem item;
    item.key = key;
    item.rec = std::move(rec);
    item.verdict = StartRunVerdict(platform, entry, item.rec, now);
    if (item.verdict == StartVerdict::Launch && item.rec.Options.SkipIfRunning &&
        platform.AlreadyRunning({item.rec.Path, item.rec.CmdLin, WorkingFolder(item.rec.Path)}))
      item.verdict = StartVerdict::AlreadyRunning;
    plan.push_back(std::move(item));
  });
  return plan;
}

StartVerdict TestRunVerdict(Platform &platform, const TMyRec &rec, const LocalTime &now) {
  if (!platform.FileExists(rec.Path))
    return StartVerdict::MissingFile;
  if (!InTerm(rec.Term, rec.TermStart, rec.TermEnd, TimeText(now.hour, now.minute)))
    return StartVerdict::OutsideBand;
  if (!OnWeekday(rec.Options.Weekdays, now.weekday))
    return StartVerdict::OutsideWeekdays;
  if (!ConditionHolds(platform, rec.Options.Condition))
    return StartVerdict::ConditionNotMet;
  return StartVerdict::Launch;
}

void TestRunItem(Platform &platform, const TMyRec &rec, RunObserver &observer) {
  VisitedItem item;
  item.key = 1;
  // The test asks only whether the item opens: no band, weekdays, waits or delay.
  item.rec = rec;
  item.rec.Options.NetworkWaitSeconds = 0;
  item.rec.Options.DelaySeconds = 0;
  item.verdict = platform.FileExists(rec.Path) ? StartVerdict::Launch : StartVerdict::MissingFile;
  Run run(platform, observer, true);
  run.Visit(item, std::nullopt);
  run.Finish();
}

void TestRunGroup(Platform &platform, const std::vector<TMyRec> &items, std::int32_t delay,
                  RunObserver &observer) {
  Run run(platform, observer, true);
  std::int64_t place = 0;
  for (const TMyRec &rec : items) {
    VisitedItem item;
    item.key = ++place;
    item.rec = rec;
    item.verdict = TestRunVerdict(platform, rec, platform.Now());
    run.Visit(item, delay);
  }
  run.Finish();
}

} // namespace zarventa
