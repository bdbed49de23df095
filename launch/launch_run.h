// The time band, the launch step and the two runs that open a group's items.
#pragma once

#include "launch/config_file.h"
#include "launch/platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// Hands one item to the platform's "open".
OpenOutcome LaunchItem(Platform &platform, const std::string &Path, const std::string &CmdLin);

// What a run does with an item when it reaches it: launch it, or skip it and why.
enum class StartVerdict {
  Launch,
  Empty,           // nothing to open
  OutsideBand,     // outside its time band
  MissingFile,     // a test run's item whose file does not exist
  OutsideWeekdays, // not on today's weekday
  AlreadyRunning,  // asked to be skipped while its program runs, and it does
  ConditionNotMet, // its autostart condition (if-exists, unless-exists) does not hold
};

// How an item's wait for the network ended.
enum class NetworkWait {
  None,   // it asks for no wait, or the system was online when its turn came
  Online, // the system came online while it waited
  RanOut, // still offline when the wait ran out: launched all the same
};

// How often a waiting item asks whether the system is online.
inline constexpr std::uint32_t kNetworkPollMilliseconds = 250;

// A program that ends this soon after its launch with a failure (a status other than 0, a
// signal) did not start after all; one that ends later was running. A run that has
// launched the last of its items waits for this much at most, while the programs it
// launched may still end so.
inline constexpr std::uint32_t kSettleMilliseconds = 3000;

// An item a run has visited, as it tells its observer.
struct VisitedItem {
  std::int64_t key = 0; // the entry's number in its group; in a test run its place from 1
  TMyRec rec;
  StartVerdict verdict = StartVerdict::Empty;
  OpenOutcome outcome; // when launched
  NetworkWait wait = NetworkWait::None;
  std::uint32_t waitedMilliseconds = 0; // the pauses spent waiting for the network
  // Told by EndedEarly: how the launched program ended within its settle time.
  std::optional<ProgramEnd> earlyEnd;
};

class RunObserver {
public:
  virtual ~RunObserver() = default;
  // Called for each item as soon as the run is done with it, before any pause after it.
  virtual void Visited(const VisitedItem &item) = 0;
  // Called, after Visited, for a launched item whose program ended with a failure within
  // kSettleMilliseconds of its launch; item.earlyEnd says how.
  virtual void EndedEarly(const VisitedItem & /*item*/) {}
};

// What a run tried and what failed of it, passing every item on to `next`.
class RunTally : public RunObserver {
public:
  explicit RunTally(RunObserver &next) : next_(next) {}
  void Visited(const VisitedItem &item) override;
  void EndedEarly(const VisitedItem &item) override;

  int tried = 0; // items launched, failed or not
  // Items that could not be opened, and those whose program ended at once with a failure,
  // in the items' order.
  std::vector<VisitedItem> failures;

private:
  RunObserver &next_;
};

// The start run: the items of section "Group<groupIndex>" of the file at iniPath,
// launched in key order with their bands, weekdays, network waits and delays, `intval`
// ms after each launch. An item's delay is the earliest it starts, counted from the run's
// start, so delays never add up. The run ends once each program it launched has ended or
// passed its settle time.
void RunStartGroup(Platform &platform, const std::string &iniPath, int groupIndex,
                   std::int32_t intval, RunObserver &observer);

// Whether `weekdays` (bit 0 Monday) holds `weekday` (0 Monday .. 6 Sunday).
bool OnWeekday(std::uint8_t weekdays, int weekday);

// What the start run does with one stored entry when it reaches it at `now`, before any
// wait: its band, its weekdays, whether it names anything, its condition.
StartVerdict StartRunVerdict(Platform &platform, const std::string &entry, const TMyRec &rec,
                             const LocalTime &now);

// Whether an item's condition lets it start now: none, or a file condition that holds. A
// condition Zarventa does not check (GSettings, a desktop session) holds.
bool ConditionHolds(Platform &platform, std::string_view condition);

struct PlannedItem {
  std::int64_t key = 0; // the entry's number in its group's section
  TMyRec rec;
  StartVerdict verdict = StartVerdict::Empty;
};

// The start run's decisions for every entry it would visit, all taken at the current
// time (whether its program runs too), with nothing launched, no wait and no pause.
std::vector<PlannedItem> PlanStartGroup(Platform &platform, const std::string &iniPath,
                                        int groupIndex);

// What a test run of a group does with a record when it reaches it at `now`, before any
// wait: the file must exist, then its band, weekdays and condition.
StartVerdict TestRunVerdict(Platform &platform, const TMyRec &rec, const LocalTime &now);

// Test run of one item: launched only when its Path names an existing file and, when it
// asks, its program does not run yet; no band, weekdays, waits or pause, but the settle
// time after the launch.
void TestRunItem(Platform &platform, const TMyRec &rec, RunObserver &observer);

// Test run of a group's records: existence test, band, `delay` ms after each launch; the
// delays and the settle time as in the start run.
void TestRunGroup(Platform &platform, const std::vector<TMyRec> &items, std::int32_t delay,
                  RunObserver &observer);

} // namespace zarventa
