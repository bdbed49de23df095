// The time band, the working folder, the launch step and both runs, against the
// recording platform; the start run reads real files in a temporary folder.
#include "launch/launch_run.h"

#include "fake_platform.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zarventa {
namespace {

using testing::FakeEvent;
using testing::FakePlatform;

// What a run told its observer: per item its key, title, verdict and, for a launch, the
// process id.
struct Recorder : RunObserver {
  void Visited(const VisitedItem &item) override {
    static const char *const kVerdicts[] = {"launch",  "empty",   "band",     "missing",
                                            "weekday", "running", "condition"};
    static const char *const kWaits[] = {"", " waited ", " ran out after "};
    std::string line = std::to_string(item.key) + " " + item.rec.Title + " " +
                       kVerdicts[static_cast<int>(item.verdict)];
    if (item.verdict == StartVerdict::Launch)
      line += item.outcome.kind == OpenOutcome::Kind::Failed
                  ? " failed"
                  : " pid " + std::to_string(item.outcome.pid);
    if (item.wait != NetworkWait::None)
      line += kWaits[static_cast<int>(item.wait)] + std::to_string(item.waitedMilliseconds);
    seen.push_back(line);
  }
  void EndedEarly(const VisitedItem &item) override {
    const ProgramEnd &end = *item.earlyEnd;
    seen.push_back(std::to_string(item.key) + " " + item.rec.Title + " ended early " +
                   (end.signalled ? "by signal " : "with ") + std::to_string(end.status));
  }
  std::vector<std::string> seen;
};

// ---- time band ---------------------------------------------------------------

struct BandCase {
  const char *name;
  std::string term, start, end, now;
  bool eligible;
};

void PrintTo(const BandCase &c, std::ostream *os) {
  *os << c.name;
}

class InTermTable : public ::testing::TestWithParam<BandCase> {};

TEST_P(InTermTable, DecidesEligibility) {
  const BandCase &c = GetParam();
  EXPECT_EQ(InTerm(c.term, c.start, c.end, c.now), c.eligible)
      << c.term << " " << c.start << "-" << c.end << " at " << c.now;
}

INSTANTIATE_TEST_SUITE_P(
    AcrossMidnight, InTermTable,
    ::testing::Values(BandCase{"AtStartIsOutside", "1", "22:00", "06:00", "22:00", false},
                      BandCase{"JustAfterStart", "1", "22:00", "06:00", "22:01", true},
                      BandCase{"BeforeMidnight", "1", "22:00", "06:00", "23:59", true},
                      BandCase{"AtMidnight", "1", "22:00", "06:00", "00:00", true},
                      BandCase{"JustBeforeEnd", "1", "22:00", "06:00", "05:59", true},
                      BandCase{"AtEndIsOutside", "1", "22:00", "06:00", "06:00", false},
                      BandCase{"Noon", "1", "22:00", "06:00", "12:00", false}),
    [](const auto &row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WithinADay, InTermTable,
    ::testing::Values(BandCase{"AtStartIsInside", "1", "09:00", "17:00", "09:00", true},
                      BandCase{"AtEndIsInside", "1", "09:00", "17:00", "17:00", true},
                      BandCase{"Midday", "1", "09:00", "17:00", "12:00", true},
                      BandCase{"JustBeforeStart", "1", "09:00", "17:00", "08:59", false},
                      BandCase{"JustAfterEnd", "1", "09:00", "17:00", "17:01", false},
                      BandCase{"OneMinuteBandAtItsMinute", "1", "12:00", "12:00", "12:00", true},
                      BandCase{"OneMinuteBandBefore", "1", "12:00", "12:00", "11:59", false},
                      BandCase{"OneMinuteBandAfter", "1", "12:00", "12:00", "12:01", false}),
    [](const auto &row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Oddities, InTermTable,
    ::testing::Values(
        // Only the exact text "1" applies a band; the band texts are then not looked at.
        BandCase{"TermZeroIgnoresBand", "0", "09:00", "09:00", "12:00", true},
        BandCase{"TermEmptyIgnoresBand", "", "09:00", "09:00", "12:00", true},
        BandCase{"TermZeroOneIgnoresBand", "01", "09:00", "09:00", "12:00", true},
        BandCase{"TermOneWithBlankIgnoresBand", "1 ", "09:00", "09:00", "12:00", true},
        BandCase{"TermZeroWithGarbageBand", "0", "", "zz", "12:00", true},
        // Empty ends are equal, a band within a day that every time text lies after.
        BandCase{"EmptyBandNeverAtMidnight", "1", "", "", "00:00", false},
        BandCase{"EmptyBandNeverAtNoon", "1", "", "", "12:00", false},
        // Compared as texts: "9:00" orders after "10:00" and after "17:00", so such a band
        // runs across midnight.
        BandCase{"OneDigitStartLaunchesBeforeItsHour", "1", "9:00", "17:00", "08:00", true},
        BandCase{"OneDigitStartMakesBandCrossMidnight", "1", "9:00", "10:00", "09:30", true},
        BandCase{"OneDigitStartBandSkipsNoon", "1", "9:00", "10:00", "12:00", false},
        // A shorter text that begins the longer one is the smaller.
        BandCase{"PrefixIsSmaller", "1", "12:00", "12:00x", "12:00", true}),
    [](const auto &row) { return std::string(row.param.name); });

// ---- working folder and the launch step ----------------------------------------

TEST(WorkingFolder, IsThePathUpToItsLastSlash) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"notes.txt", ""},
      {"/", "/"},
      {"/bin", "/"},
      {"/usr/local/bin/tool", "/usr/local/bin/"},
      {"/usr/local/bin/", "/usr/local/bin/"},
      {"sub/dir/tool", "sub/dir/"},
      {"/home/me/my tools/run me.sh", "/home/me/my tools/"},
      {"C:\\Apps\\app.exe", ""},
  };
  for (const auto &[path, folder] : cases)
    EXPECT_EQ(WorkingFolder(path), folder) << "path: " << path;
}

TEST(LaunchItem, HandsEverythingToOpenWithEmptyTextsKept) {
  FakePlatform p;
  LaunchItem(p, "/opt/app/run", "-a \"b c\"");
  LaunchItem(p, "tool", "");
  ASSERT_EQ(p.journal.size(), 2u);
  const FakeEvent &a = p.journal[0];
  EXPECT_EQ(a.kind, FakeEvent::Launch);
  EXPECT_EQ(a.file, "/opt/app/run");
  EXPECT_EQ(a.parameters, "-a \"b c\"");
  EXPECT_EQ(a.directory, "/opt/app/");
  const FakeEvent &b = p.journal[1];
  EXPECT_EQ(b.file, "tool");
  EXPECT_EQ(b.parameters, "");
  EXPECT_EQ(b.directory, "");
}

TEST(CurrentTimeText, IsTwoDigitHoursAndMinutesFromThePlatformClock) {
  FakePlatform p;
  p.now = {7, 5};
  EXPECT_EQ(CurrentTimeText(p), "07:05");
  p.now = {23, 59};
  EXPECT_EQ(CurrentTimeText(p), "23:59");
  p.now = {0, 0};
  EXPECT_EQ(CurrentTimeText(p), "00:00");
}

// ---- start run --------------------------------------------------------------

// Journal entries in a form that compares and prints well.
std::vector<std::string> Trace(const FakePlatform &p) {
  std::vector<std::string> out;
  for (const FakeEvent &e : p.journal) {
    if (e.kind == FakeEvent::Pause)
      out.push_back("pause " + std::to_string(e.milliseconds));
    else if (e.kind == FakeEvent::Wait)
      out.push_back("wait " + std::to_string(e.milliseconds));
    else
      out.push_back("open " + e.file + " [" + e.parameters + "] in [" + e.directory + "]");
  }
  return out;
}

// One start run: the file (none when absent), the chosen group, the delay and the clock,
// and what reaches the platform.
struct StartRunCase {
  const char *name;
  std::optional<std::string> ini;
  int group;
  std::int32_t intval;
  LocalTime now;
  std::vector<std::string> trace;
};

void PrintTo(const StartRunCase &c, std::ostream *os) {
  *os << c.name;
}

class StartRun : public ::testing::TestWithParam<StartRunCase> {
protected:
  testing::TempTree tree_;
  std::string ini_ = tree_ / "Zarventa.ini";
  FakePlatform p;
};

TEST_P(StartRun, LaunchesAndPauses) {
  const StartRunCase &c = GetParam();
  if (c.ini)
    tree_.Write("Zarventa.ini", *c.ini);
  p.now = c.now;
  Recorder recorder;
  RunStartGroup(p, ini_, c.group, c.intval, recorder);
  EXPECT_EQ(Trace(p), c.trace);
  // The run tells of every entry it visits, deciding as the plan does.
  std::vector<std::string> planned;
  int launches = 0;
  for (const PlannedItem &item : PlanStartGroup(p, ini_, c.group)) {
    Recorder one;
    VisitedItem visited{item.key, item.rec, item.verdict, {}};
    if (item.verdict == StartVerdict::Launch) {
      visited.outcome.kind = OpenOutcome::Kind::Started;
      // The fake's ids count its launches and the pauses after them.
      visited.outcome.pid = 2 * launches++ + 1;
    }
    one.Visited(visited);
    planned.push_back(one.seen.front());
  }
  EXPECT_EQ(recorder.seen, planned);
}

const std::string kA = "\"A\",\"/a\",\"\",0,00:00,00:00\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartRun,
    ::testing::Values(
        StartRunCase{"EmptyEntryCostsNoPause",
                     "[Group0]\nPrg_Count=3\n"
                     "1=\"One\",\"/opt/one/run\",\"-x\",0,00:00,00:00\n"
                     "2=\n"
                     "3=\"Three\",\"/opt/three/run\",\"\",0,00:00,00:00\n",
                     0,
                     500,
                     {12, 0},
                     {"open /opt/one/run [-x] in [/opt/one/]", "pause 500",
                      "open /opt/three/run [] in [/opt/three/]", "pause 500"}},
        StartRunCase{"CountBeyondTheStoredKeysSkipsTheMissingOnes",
                     "[Group1]\nPrg_Count=6\n"
                     "1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
                     "3=\"C\",\"/c\",\"\",0,00:00,00:00\n"
                     "9=\"Beyond\",\"/beyond\",\"\",0,00:00,00:00\n",
                     1,
                     100,
                     {12, 0},
                     {"open /a [] in [/]", "pause 100", "open /c [] in [/]", "pause 100"}},
        StartRunCase{"HugeCountEndsAfterTheLastStoredKey",
                     "[Group0]\nPrg_Count=2147483647\n"
                     "1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
                     "2=\"B\",\"/b\",\"\",0,00:00,00:00\n",
                     0,
                     0,
                     {12, 0},
                     {"open /a [] in [/]", "pause 0", "open /b [] in [/]", "pause 0"}},
        // Every number up to a key this far would be 2^31 lookups.
        StartRunCase{"HugeCountWithAFarKeyVisitsOnlyTheStoredKeys",
                     "[Group0]\nPrg_Count=2147483647\n"
                     "2147483647=\"Far\",\"/far\",\"\",0,00:00,00:00\n"
                     "1=" +
                         kA,
                     0,
                     0,
                     {12, 0},
                     {"open /a [] in [/]", "pause 0", "open /far [] in [/]", "pause 0"}},
        StartRunCase{"KeysWrittenOutOfOrderRunInKeyOrder",
                     "[Group0]\nPrg_Count=3\n"
                     "3=\"C\",\"/c\",\"\",0,00:00,00:00\n"
                     "1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
                     "2=\"B\",\"/b\",\"\",0,00:00,00:00\n"
                     "1=\"Again\",\"/again\",\"\",0,00:00,00:00\n",
                     0,
                     1,
                     {12, 0},
                     {"open /a [] in [/]", "pause 1", "open /b [] in [/]", "pause 1",
                      "open /c [] in [/]", "pause 1"}},
        StartRunCase{"IdenticalEntriesEachLaunch",
                     "[Group0]\nPrg_Count=2\n1=" + kA + "2=" + kA,
                     0,
                     500,
                     {12, 0},
                     {"open /a [] in [/]", "pause 500", "open /a [] in [/]", "pause 500"}},
        StartRunCase{"NoFile", std::nullopt, 0, 100, {12, 0}, {}},
        // Not even a hand-written "Group-1" section is run.
        StartRunCase{"NoGroupSelected",
                     "[Group0]\nPrg_Count=1\n1=" + kA + "[Group-1]\nPrg_Count=1\n1=" + kA,
                     -1,
                     100,
                     {12, 0},
                     {}},
        StartRunCase{"GroupWithoutSection", "[Group0]\nPrg_Count=1\n1=" + kA, 3, 100, {12, 0}, {}},
        StartRunCase{"CountZero", "[Group0]\nPrg_Count=0\n1=" + kA, 0, 100, {12, 0}, {}},
        StartRunCase{"CountNegative", "[Group0]\nPrg_Count=-4\n1=" + kA, 0, 100, {12, 0}, {}},
        StartRunCase{"CountNotANumber", "[Group0]\nPrg_Count=many\n1=" + kA, 0, 100, {12, 0}, {}},
        StartRunCase{
            "MissingProgramIsStillHandedToTheShell",
            "[Group0]\nPrg_Count=1\n1=\"Gone\",\"/no/such/program\",\"--flag\",0,00:00,00:00\n",
            0,
            250,
            {12, 0},
            {"open /no/such/program [--flag] in [/no/such/]", "pause 250"}},
        StartRunCase{"RefusingBandSkipsWithoutAPause",
                     "[Group0]\nPrg_Count=4\n"
                     "1=\"Night\",\"/night\",\"\",1,22:00,06:00\n"
                     "2=\"Day\",\"/day\",\"\",1,09:00,17:00\n"
                     "3=\"Evening\",\"/evening\",\"\",1,18:00,20:00\n"
                     "4=\"Always\",\"/always\",\"\",0,18:00,20:00\n",
                     0,
                     300,
                     {12, 0},
                     {"open /day [] in [/]", "pause 300", "open /always [] in [/]", "pause 300"}},
        StartRunCase{"NegativeDelayPausesZero",
                     "[Group0]\nPrg_Count=1\n1=" + kA,
                     0,
                     -1,
                     {12, 0},
                     {"open /a [] in [/]", "pause 0"}},
        // Missing fields are empty: no Path means nothing to open, no Term means no band,
        // and a missing end orders before any start, so the band runs from its start to
        // midnight.
        StartRunCase{
            "ShortHandWrittenEntries",
            "[Group0]\nPrg_Count=4\n"
            "1=OnlyATitle\n"
            "2=\"T\",\"/two\"\n"
            "3=\"T\",,\"-p\"\n"
            "4=\"T\",\"/four\",\"a \"\"b\"\" c\",1,00:00\n",
            0,
            10,
            {12, 0},
            {"open /two [] in [/]", "pause 10", "open /four [a \"b\" c] in [/]", "pause 10"}},
        StartRunCase{
            "ParametersAndPathsReadBackAsStored",
            "[Group0]\r\nPrg_Count=1\r\n"
            "1=\"Editor\",\"/home/me/my apps/edit\",\"/n \"\"/home/me/to do.txt\"\"\",0,00:00,"
            "00:00\r\n",
            0,
            0,
            {12, 0},
            {"open /home/me/my apps/edit [/n \"/home/me/to do.txt\"] in [/home/me/my apps/]",
             "pause 0"}}),
    [](const auto &row) { return std::string(row.param.name); });

// ---- the item's options in a start run ------------------------------------------

// Item A with the given option keys, then a plain item B, in a group pausing 100 ms;
// the clock, the network and the running programs as given.
struct OptionsCase {
  const char *name;
  std::string optionKeys;
  LocalTime now;
  int offlineAnswers;
  bool aRuns;
  std::vector<std::string> trace;
  std::string seenA; // what the run told of A; B always launches after it
};

void PrintTo(const OptionsCase &c, std::ostream *os) {
  *os << c.name;
}

class StartRunOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(StartRunOptions, DecideInOrderBandWeekdayNetworkDelayRunning) {
  const OptionsCase &c = GetParam();
  testing::TempTree tree;
  const std::string ini =
      tree.Write("Zarventa.ini", "[Group0]\nPrg_Count=2\n"
                                 "1=\"A\",\"/a\",\"\",1,09:00,17:00\n" +
                                     c.optionKeys + "2=\"B\",\"/b\",\"\",0,00:00,00:00\n");
  FakePlatform p;
  p.now = c.now;
  p.offlineAnswers = c.offlineAnswers;
  if (c.aRuns)
    p.running = {"/a"};
  p.existingInConfig = {"done"};
  Recorder recorder;
  RunStartGroup(p, ini, 0, 100, recorder);
  std::vector<std::string> trace = c.trace;
  trace.push_back("open /b [] in [/]");
  trace.push_back("pause 100");
  EXPECT_EQ(Trace(p), trace);
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[0], c.seenA);
  EXPECT_EQ(recorder.seen[1].substr(0, 11), "2 B launch ");
}

const LocalTime kMondayNoon{12, 0, 0};
const LocalTime kSundayNoon{12, 0, 6};
const LocalTime kMondayNight{23, 0, 0};
const std::vector<std::string> kAOnly{"open /a [] in [/]", "pause 100"};
const std::vector<std::string> kPolls3{"pause 250", "pause 250", "pause 250"};

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartRunOptions,
    ::testing::Values(
        OptionsCase{"NoOptions", "", kMondayNoon, -1, true, kAOnly, "1 A launch pid 1"},
        OptionsCase{"WeekdayOut", "1.Weekdays=67\n", kMondayNoon, 0, false, {}, "1 A weekday"},
        OptionsCase{"WeekdayIn", "1.Weekdays=7\n", kSundayNoon, 0, false, kAOnly,
                    "1 A launch pid 1"},
        OptionsCase{"NoDayAtAll", "1.Weekdays=0\n", kSundayNoon, 0, false, {}, "1 A weekday"},
        // Band first, and a skipped item neither waits nor is delayed.
        OptionsCase{"BandBeforeWeekdayAndWaits",
                    "1.Weekdays=67\n1.NetworkWait=5\n1.Delay=9\n",
                    kMondayNight,
                    -1,
                    true,
                    {},
                    "1 A band"},
        OptionsCase{"WeekdayOutNeitherWaitsNorDelays",
                    "1.Weekdays=2\n1.NetworkWait=5\n1.Delay=9\n",
                    kMondayNoon,
                    -1,
                    false,
                    {},
                    "1 A weekday"},
        OptionsCase{"AlreadyOnline", "1.NetworkWait=5\n", kMondayNoon, 0, false, kAOnly,
                    "1 A launch pid 1"},
        OptionsCase{"WaitThenOnline", "1.NetworkWait=5\n", kMondayNoon, 3, false,
                    Then(kPolls3, kAOnly), "1 A launch pid 4 waited 750"},
        OptionsCase{"WaitRunsOutAndLaunchesAnyway", "1.NetworkWait=1\n", kMondayNoon, -1, false,
                    Then(Then(kPolls3, {"pause 250"}), kAOnly),
                    "1 A launch pid 5 ran out after 1000"},
        // The delay counts from the run's start, the network wait within it.
        OptionsCase{"DelayAfterTheWaitBeforeTheLaunch", "1.Delay=3\n1.NetworkWait=2\n", kMondayNoon,
                    1, false, Then({"pause 250", "pause 2750"}, kAOnly),
                    "1 A launch pid 3 waited 250"},
        // Once running is looked for only after the delay, a program that came up
        // meanwhile is not started twice.
        OptionsCase{"AlreadyRunningSkippedAfterTheDelay",
                    "1.Delay=2\n1.SkipIfRunning=1\n",
                    kMondayNoon,
                    0,
                    true,
                    {"pause 2000"},
                    "1 A running"},
        OptionsCase{"SkipIfRunningButNotRunning", "1.SkipIfRunning=1\n", kMondayNoon, 0, false,
                    kAOnly, "1 A launch pid 1"},
        OptionsCase{"RunningWithoutTheOptionStartsAgain", "", kMondayNoon, 0, true, kAOnly,
                    "1 A launch pid 1"},
        // The fake finds "done" (relative, in the configuration folder) and nothing else.
        OptionsCase{"UnlessExistsAndTheFileIs",
                    "1.Condition=unless-exists done\n1.Delay=9\n",
                    kMondayNoon,
                    -1,
                    false,
                    {},
                    "1 A condition"},
        OptionsCase{"UnlessExistsAndTheFileIsNot", "1.Condition=unless-exists other\n", kMondayNoon,
                    0, false, kAOnly, "1 A launch pid 1"},
        OptionsCase{"IfExistsAndTheFileIs", "1.Condition=if-exists done\n", kMondayNoon, 0, false,
                    kAOnly, "1 A launch pid 1"},
        OptionsCase{"IfExistsAndTheFileIsNot",
                    "1.Condition=if-exists /done\n",
                    kMondayNoon,
                    0,
                    false,
                    {},
                    "1 A condition"},
        OptionsCase{"ConditionAfterTheWeekday",
                    "1.Condition=if-exists x\n1.Weekdays=2\n",
                    kMondayNoon,
                    0,
                    false,
                    {},
                    "1 A weekday"},
        OptionsCase{"ConditionNotCheckedLetsItStart", "1.Condition=GSettings org.gnome.x enabled\n",
                    kMondayNoon, 0, false, kAOnly, "1 A launch pid 1"}),
    [](const auto &row) { return std::string(row.param.name); });

// The pauses longer than none in a journal: how many, how long together, the longest.
struct PauseTally {
  std::size_t count = 0;
  std::uint64_t total = 0;
  std::uint32_t longest = 0;
};

PauseTally TallyPauses(const FakePlatform &p) {
  PauseTally tally;
  for (const FakeEvent &e : p.journal)
    if (e.kind == FakeEvent::Pause && e.milliseconds > 0) {
      ++tally.count;
      tally.total += e.milliseconds;
      tally.longest = std::max(tally.longest, e.milliseconds);
    }
  return tally;
}

TEST(StartRunOptions, LongestWaitIsBoundedPollsAddingUpToItsSeconds) {
  testing::TempTree tree;
  const std::string ini =
      tree.Write("Zarventa.ini", "[Group0]\nPrg_Count=1\n1=" + kA + "1.NetworkWait=3600\n");
  FakePlatform p;
  p.offlineAnswers = -1;
  Recorder recorder;
  RunStartGroup(p, ini, 0, 0, recorder);
  const PauseTally tally = TallyPauses(p);
  EXPECT_EQ(tally.longest, kNetworkPollMilliseconds);
  EXPECT_EQ(tally.total, 3600u * 1000u);
  EXPECT_EQ(tally.count, 3600u * 1000u / kNetworkPollMilliseconds);
  EXPECT_EQ(p.onlineAsks, static_cast<int>(tally.count) + 1);
  EXPECT_EQ(p.LaunchedFiles(), std::vector<std::string>{"/a"});
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"1 A launch pid 14401 ran out after 3600000"});
}

// The plan decides weekdays and running programs as the run does, and never waits.
TEST(PlanStartGroup, DecidesWeekdaysAndRunningWithoutWaiting) {
  testing::TempTree tree;
  const std::string ini = tree.Write("Zarventa.ini", "[Group0]\nPrg_Count=3\n"
                                                     "1=\"A\",\"/a\",\"\",0,,\n1.Weekdays=6\n"
                                                     "2=\"B\",\"/b\",\"\",0,,\n2.SkipIfRunning=1\n"
                                                     "3=\"C\",\"/c\",\"\",0,,\n3.NetworkWait=9\n"
                                                     "3.Delay=4\n");
  FakePlatform p;
  p.offlineAnswers = -1;
  p.running = {"/b"};
  std::vector<StartVerdict> verdicts;
  for (const PlannedItem &item : PlanStartGroup(p, ini, 0))
    verdicts.push_back(item.verdict);
  EXPECT_EQ(verdicts,
            (std::vector<StartVerdict>{StartVerdict::OutsideWeekdays, StartVerdict::AlreadyRunning,
                                       StartVerdict::Launch}));
  EXPECT_TRUE(p.journal.empty());
  EXPECT_EQ(p.onlineAsks, 0);
}

// ---- test run ---------------------------------------------------------------

TEST(TestRunItem, LaunchesOnlyAnExistingFileWithoutBandOrPause) {
  FakePlatform p;
  Recorder recorder;
  TestRunItem(p, {"M", "/missing", "x", "", "", ""}, recorder);
  EXPECT_TRUE(p.journal.empty());
  p.existing = {"/bin/tool"};
  p.now = {23, 0};
  TestRunItem(p, {"T", "/bin/tool", "-v", "1", "09:00", "17:00"}, recorder);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /bin/tool [-v] in [/bin/]"}));
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1 M missing", "1 T launch pid 1"}));
}

TEST(TestRunGroup, SkipsMissingFilesAndRefusedBandsWithoutAPause) {
  FakePlatform p;
  p.now = {23, 0};
  p.existing = {"/a", "/night", "/day", "/c"};
  const std::vector<TMyRec> items = {
      {"A", "/a", "1", "0", "00:00", "00:00"},
      {"Missing", "/missing", "", "0", "00:00", "00:00"},
      {"Folder", "/", "", "0", "00:00", "00:00"},
      {"Night", "/night", "", "1", "22:00", "06:00"},
      {"Day", "/day", "", "1", "09:00", "17:00"},
      {"C", "/c", "x y", "", "", ""},
  };
  Recorder recorder;
  TestRunGroup(p, items, 200, recorder);
  EXPECT_EQ(Trace(p),
            (std::vector<std::string>{"open /a [1] in [/]", "pause 200", "open /night [] in [/]",
                                      "pause 200", "open /c [x y] in [/]", "pause 200"}));
  EXPECT_EQ(recorder.seen,
            (std::vector<std::string>{"1 A launch pid 1", "2 Missing missing", "3 Folder missing",
                                      "4 Night launch pid 3", "5 Day band", "6 C launch pid 5"}));
}

// The test of one item asks only whether it opens, but never starts a second copy.
// The platform tells the desktop of a test run's launches more readily: only the test runs
// say they are one.
TEST(TestRunGroup, LaunchesAsATestRunWhereAStartRunDoesNot) {
  testing::TempTree tree;
  const std::string ini =
      tree.Write("Zarventa.ini", "[Group0]\nPrg_Count=1\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n");
  FakePlatform p;
  p.existing = {"/a"};
  Recorder recorder;
  RunStartGroup(p, ini, 0, 0, recorder);
  TestRunItem(p, {"A", "/a", "", "", "", ""}, recorder);
  TestRunGroup(p, {{"A", "/a", "", "", "", ""}}, 0, recorder);
  std::vector<bool> testRuns;
  for (const FakeEvent &e : p.journal)
    if (e.kind == FakeEvent::Launch)
      testRuns.push_back(e.testRun);
  EXPECT_EQ(testRuns, (std::vector<bool>{false, true, true}));
}

TEST(TestRunItem, IgnoresWeekdaysWaitsAndDelayButNotARunningProgram) {
  FakePlatform p;
  p.existing = {"/bin/tool"};
  p.offlineAnswers = -1;
  TMyRec rec{"T", "/bin/tool", "", "1", "09:00", "10:00"};
  rec.Options = {30, 0, 60, true, {}};
  Recorder recorder;
  TestRunItem(p, rec, recorder);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /bin/tool [] in [/bin/]"}));
  p.running = {"/bin/tool"};
  TestRunItem(p, rec, recorder);
  EXPECT_EQ(p.journal.size(), 1u);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1 T launch pid 1", "1 T running"}));
}

// A test run of a group decides as the start run does, after its file test.
TEST(TestRunGroup, HonoursWeekdaysWaitAndDelay) {
  FakePlatform p;
  p.existing = {"/a", "/b"};
  p.now = kMondayNoon;
  p.offlineAnswers = 2;
  TMyRec a{"A", "/a", "", "", "", ""};
  a.Options.Weekdays = 0x40; // Sunday only
  TMyRec b{"B", "/b", "", "", "", ""};
  b.Options.NetworkWaitSeconds = 1;
  b.Options.DelaySeconds = 1;
  TMyRec c{"C", "/a", "", "", "", ""};
  c.Options.Condition = "if-exists gone";
  Recorder recorder;
  TestRunGroup(p, {a, b, c}, 50, recorder);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"pause 250", "pause 250", "pause 500",
                                                "open /b [] in [/]", "pause 50"}));
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1 A weekday", "2 B launch pid 4 waited 500",
                                                     "3 C condition"}));
}

TEST(RunTally, CountsLaunchedItemsAndKeepsTheFailedOnes) {
  FakePlatform p;
  p.existing = {"/a", "/broken", "/c", "/late"};
  p.failing = {"/broken"};
  p.now = {23, 0};
  Recorder recorder;
  RunTally tally(recorder);
  TestRunGroup(p,
               {{"A", "/a", "", "", "", ""},
                {"Gone", "/gone", "", "", "", ""},
                {"Broken", "/broken", "", "", "", ""},
                {"Late", "/late", "", "1", "09:00", "17:00"},
                {"C", "/c", "", "", "", ""}},
               0, tally);
  EXPECT_EQ(tally.tried, 3) << "skipped items are not tried";
  ASSERT_EQ(tally.failures.size(), 1u);
  EXPECT_EQ(tally.failures[0].rec.Title, "Broken");
  EXPECT_EQ(tally.failures[0].outcome.failure, OpenFailure::NoSuchFile);
  EXPECT_EQ(recorder.seen.size(), 5u) << "every item is passed on";
}

// ---- delays count from the run's start ----------------------------------------------

// When each launch came, by the fake's clock, in ms after the run began.
std::vector<std::uint64_t> LaunchTimes(const FakePlatform &p) {
  std::vector<std::uint64_t> times;
  std::uint64_t clock = 0;
  for (const FakeEvent &e : p.journal) {
    if (e.kind == FakeEvent::Launch)
      times.push_back(clock);
    else
      clock += e.milliseconds;
  }
  return times;
}

struct DelayCase {
  const char *name;
  std::vector<std::int32_t> delays; // one item each, in this order
  std::vector<std::uint64_t> launchedAt;
};

void PrintTo(const DelayCase &c, std::ostream *os) {
  *os << c.name;
}

class Delays : public ::testing::TestWithParam<DelayCase> {};

// A group pausing 100 ms after each launch: the start run and a test run of the same items.
TEST_P(Delays, AreTheEarliestStartAfterTheRunBeganNeverAddedUp) {
  const DelayCase &c = GetParam();
  std::string section = "[Group0]\nPrg_Count=" + std::to_string(c.delays.size()) + "\n";
  std::vector<TMyRec> records;
  for (std::size_t i = 0; i < c.delays.size(); ++i) {
    const std::string key = std::to_string(i + 1);
    section += key + "=\"I" + key + "\",\"/i" + key + "\",\"\",0,00:00,00:00\n" + key +
               ".Delay=" + std::to_string(c.delays[i]) + "\n";
    TMyRec rec{"I" + key, "/i" + key, "", "", "", ""};
    rec.Options.DelaySeconds = c.delays[i];
    records.push_back(rec);
  }
  testing::TempTree tree;
  const std::string ini = tree.Write("Zarventa.ini", section);
  Recorder recorder;
  FakePlatform start;
  start.steadyMilliseconds = 987654; // the run's start, not the clock's, is what counts
  RunStartGroup(start, ini, 0, 100, recorder);
  EXPECT_EQ(LaunchTimes(start), c.launchedAt) << "start run";
  FakePlatform test;
  for (const TMyRec &rec : records)
    test.existing.insert(rec.Path);
  TestRunGroup(test, records, 100, recorder);
  EXPECT_EQ(LaunchTimes(test), c.launchedAt) << "test run";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Delays,
    ::testing::Values(
        DelayCase{"ThreeThenFiveStartAtThreeAndFive", {3, 5}, {3000, 5000}},
        DelayCase{"NoneAfterThreeStartsRightAfterIt", {3, 0}, {3000, 3100}},
        DelayCase{"ShorterAfterLongerStartsRightAfterIt", {5, 3}, {5000, 5100}},
        DelayCase{"ThreeOfTenStartAtTenOneAfterTheOther", {10, 10, 10}, {10000, 10100, 10200}},
        DelayCase{"NoneThenThree", {0, 3}, {0, 3000}},
        DelayCase{"PausesPastTheDelayMeanNoWait", {0, 0, 0}, {0, 100, 200}}),
    [](const auto &row) { return std::string(row.param.name); });

// Each launch followed by work of the run's own (its log line, its look for ends) that
// takes `work` ms by the fake's clock; when each item was launched.
std::vector<std::uint64_t> LaunchesWithWorkAfterEach(std::uint64_t work) {
  struct Slow : RunObserver {
    explicit Slow(FakePlatform &platform, std::uint64_t work) : p(platform), ms(work) {}
    void Visited(const VisitedItem &) override {
      at.push_back(p.steadyMilliseconds);
      p.steadyMilliseconds += ms;
    }
    FakePlatform &p;
    std::uint64_t ms;
    std::vector<std::uint64_t> at;
  };
  testing::TempTree tree;
  const std::string ini =
      tree.Write("Zarventa.ini", "[Group0]\nPrg_Count=3\n1=" + kA + "2=" + kA + "3=" + kA);
  FakePlatform p;
  Slow slow(p, work);
  RunStartGroup(p, ini, 0, 100, slow);
  return slow.at;
}

TEST(StartRun, APauseIsCountedFromItsLaunchSoTheWorkAfterItIsNotAddedOn) {
  EXPECT_EQ(LaunchesWithWorkAfterEach(0), (std::vector<std::uint64_t>{0, 100, 200}));
  EXPECT_EQ(LaunchesWithWorkAfterEach(30), (std::vector<std::uint64_t>{0, 100, 200}));
  EXPECT_EQ(LaunchesWithWorkAfterEach(100), (std::vector<std::uint64_t>{0, 100, 200}));
  // Work longer than the pause leaves none, and the next launch follows it.
  EXPECT_EQ(LaunchesWithWorkAfterEach(150), (std::vector<std::uint64_t>{0, 150, 300}));
}

// ---- programs that end at once ------------------------------------------------------

// One item P in a group pausing 100 ms, its program ending as given (none: it runs on).
struct SettleCase {
  const char *name;
  std::optional<testing::FakeEnd> end;
  std::vector<std::string> trace;
  std::vector<std::string> seen;
};

void PrintTo(const SettleCase &c, std::ostream *os) {
  *os << c.name;
}

class Settle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Settle, FailuresWithinTheSettleTimeAreToldAndTheRunWaitsNoLonger) {
  const SettleCase &c = GetParam();
  testing::TempTree tree;
  const std::string ini =
      tree.Write("Zarventa.ini", "[Group0]\nPrg_Count=1\n1=\"P\",\"/p\",\"\",0,00:00,00:00\n");
  FakePlatform p;
  if (c.end)
    p.endings["/p"] = *c.end;
  else
    p.keepRunning = {"/p"};
  Recorder recorder;
  RunTally tally(recorder);
  RunStartGroup(p, ini, 0, 100, tally);
  EXPECT_EQ(Trace(p), c.trace);
  EXPECT_EQ(recorder.seen, c.seen);
  EXPECT_EQ(tally.tried, 1);
  EXPECT_EQ(tally.failures.size(), c.seen.size() - 1) << "an early failure is a failure";
}

const std::vector<std::string> kLaunchP{"open /p [] in [/]", "pause 100"};
const std::vector<std::string> kLaunchPAndWait{"open /p [] in [/]", "pause 100", "wait 2900"};
const std::string kSeenP = "1 P launch pid 1";

INSTANTIATE_TEST_SUITE_P(
    Cases, Settle,
    ::testing::Values(
        SettleCase{"ExitOneAfterHalfASecond",
                   testing::FakeEnd{500, false, 1},
                   kLaunchPAndWait,
                   {kSeenP, "1 P ended early with 1"}},
        SettleCase{"KilledBySignal",
                   testing::FakeEnd{500, true, 9},
                   kLaunchPAndWait,
                   {kSeenP, "1 P ended early by signal 9"}},
        SettleCase{
            "ExitZeroIsNoFailure", testing::FakeEnd{500, false, 0}, kLaunchPAndWait, {kSeenP}},
        SettleCase{"ExitZeroAtOnceCostsNoWait", testing::FakeEnd{0, false, 0}, kLaunchP, {kSeenP}},
        SettleCase{"FailureDuringThePauseCostsNoWait",
                   testing::FakeEnd{50, false, 2},
                   kLaunchP,
                   {kSeenP, "1 P ended early with 2"}},
        SettleCase{"FailureAtTheSettleTimeIsEarly",
                   testing::FakeEnd{3000, false, 4},
                   kLaunchPAndWait,
                   {kSeenP, "1 P ended early with 4"}},
        SettleCase{"FailureAfterTheSettleTimeIsNot",
                   testing::FakeEnd{3001, false, 1},
                   kLaunchPAndWait,
                   {kSeenP}},
        SettleCase{
            "StillRunningIsWaitedForUpToTheSettleTime", std::nullopt, kLaunchPAndWait, {kSeenP}}),
    [](const auto &row) { return std::string(row.param.name); });

// The wait after the last launch ends at the settle time of the last launch, and a program
// launched longer ago than that is not waited for; the early end of the first is told
// while the run goes on, before the later items.
TEST(Settle, TheRunEndsAtMostTheSettleTimeAfterItsLastLaunch) {
  FakePlatform p;
  p.existing = {"/a", "/b", "/c", "/d"};
  p.keepRunning = {"/a", "/c", "/d"};
  p.endings["/b"] = {1500, false, 7};
  const std::vector<TMyRec> items = {{"A", "/a", "", "", "", ""},
                                     {"B", "/b", "", "", "", ""},
                                     {"C", "/c", "", "", "", ""},
                                     {"D", "/d", "", "", "", ""}};
  Recorder recorder;
  TestRunGroup(p, items, 1000, recorder);
  EXPECT_EQ(Trace(p),
            (std::vector<std::string>{"open /a [] in [/]", "pause 1000", "open /b [] in [/]",
                                      "pause 1000", "open /c [] in [/]", "pause 1000",
                                      "open /d [] in [/]", "pause 1000", "wait 2000"}));
  EXPECT_EQ(recorder.seen,
            (std::vector<std::string>{"1 A launch pid 1", "2 B launch pid 3", "3 C launch pid 5",
                                      "2 B ended early with 7", "4 D launch pid 7"}));
  EXPECT_EQ(p.steadyMilliseconds, 3000u + 3000u) << "the settle time after D's launch";
}

// An early end is learned after the later items' failures, and counted among them in the
// items' order.
TEST(Settle, TheTallyKeepsTheItemsOrder) {
  FakePlatform p;
  p.existing = {"/x", "/y"};
  p.endings["/x"] = {2000, false, 1};
  p.failing = {"/y"};
  Recorder recorder;
  RunTally tally(recorder);
  TestRunGroup(p, {{"X", "/x", "", "", "", ""}, {"Y", "/y", "", "", "", ""}}, 100, tally);
  EXPECT_EQ(tally.tried, 2);
  ASSERT_EQ(tally.failures.size(), 2u);
  EXPECT_EQ(tally.failures[0].rec.Title, "X");
  ASSERT_TRUE(tally.failures[0].earlyEnd);
  EXPECT_EQ(tally.failures[0].earlyEnd->status, 1);
  EXPECT_EQ(tally.failures[1].rec.Title, "Y");
  EXPECT_FALSE(tally.failures[1].earlyEnd);
}

// A test of one item waits for its program as a run does; an end left over from before
// the run, under an id the run's program gets again, is not taken for its end.
TEST(Settle, TestOfOneItemWaitsAndIgnoresEndsFromBefore) {
  FakePlatform p;
  p.existing = {"/old", "/t"};
  p.endings["/old"] = {0, false, 5};
  p.Open({"/old", "", ""}); // pid 1, its end not yet taken
  p.journal.clear();
  p.endings["/t"] = {200, true, 6};
  Recorder recorder;
  TestRunItem(p, {"T", "/t", "", "", "", ""}, recorder);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /t [] in [/]", "wait 3000"}));
  EXPECT_EQ(recorder.seen,
            (std::vector<std::string>{"1 T launch pid 1", "1 T ended early by signal 6"}));
}

} // namespace
} // namespace zarventa
