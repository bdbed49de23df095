// The launch log read back: what the writer wrote comes back field for field, newest first;
// the bound on what is kept, the older half after a rotation, and a log that is missing, not
// a regular file or not readable.
#include "session/launch_log_read.h"

#include "launch/launch_run.h"
#include "session/launch_log.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zarventa {
namespace {

using testing::TempTree;

// One field of a log line in both forms: written holds the characters as they stand in the file,
// so its backslashes are doubled in the C++ source, and read holds the bytes they must decode to.
struct EscapeCase {
  const char *name;
  std::string written;
  std::string read;
};

class UnescapeTest : public ::testing::TestWithParam<EscapeCase> {};

// Decoding has to go through the text once, from left to right. In the last case the file holds
// two backslashes and a t: the pair becomes one backslash and the t stays a letter. Replacing each
// kind of escape in a pass of its own could find a tab there instead.
TEST_P(UnescapeTest, GivesTheTextBeforeTheWriterEscapedIt) {
  EXPECT_EQ(UnescapedLogField(GetParam().written), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnescapeTest,
    ::testing::Values(EscapeCase{"Plain", "Morning mail", "Morning mail"},
                      EscapeCase{"OtherLanguages", "朝のメール", "朝のメール"},
                      EscapeCase{"TabLineEndsBackslash", "a\\tb\\nc\\rd\\\\e", "a\tb\nc\rd\\e"},
                      EscapeCase{"Escape", "\\e]0;x\\x07", "\x1B]0;x\x07"},
                      EscapeCase{"ByteThatIsNoUtf8", "caf\\xE9", "caf\xE9"},
                      EscapeCase{"LowerCaseHex", "\\x7f", "\x7F"},
                      EscapeCase{"DirectionControl", "\\u202Eevil",
                                 "\u202E"
                                 "evil"},
                      EscapeCase{"C1Control", "\\u009B", "\u009B"},
                      // Not written by the writer: kept as they are rather than guessed at.
                      EscapeCase{"UnknownEscapeStays", "C:\\q", "C:\\q"},
                      EscapeCase{"ShortHexStays", "\\x4", "\\x4"},
                      EscapeCase{"ShortUnicodeStays", "\\u20", "\\u20"},
                      EscapeCase{"BackslashAtTheEndStays", "end\\", "end\\"},
                      EscapeCase{"EscapedBackslashBeforeLetter", "\\\\t", "\\t"}),
    [](const auto &row) { return std::string(row.param.name); });

// The kind is judged from how the text begins, with case respected: "Failed: said otherwise"
// counts as Done because of its capital F. Text that matches no known beginning, the empty one
// included, is Done too, so a new wording for a failure needs a row here.
TEST(LoggedOutcomeOf, FailuresOfTheLaunchAndOfTheProgramAreFailures) {
  const std::pair<const char *, LoggedOutcome> cases[] = {
      {"started pid 4711", LoggedOutcome::Done},
      {"opened pid 4712, after waiting 1.25 s for the network", LoggedOutcome::Done},
      {"skipped: outside its time band", LoggedOutcome::Skipped},
      {"failed: no such file or folder, and no such program on PATH", LoggedOutcome::Failed},
      {"exited at once with status 1", LoggedOutcome::Failed},
      {"killed by signal 9", LoggedOutcome::Failed},
      {"", LoggedOutcome::Done},
      {"Failed: said otherwise", LoggedOutcome::Done},
  };
  for (const auto &[outcome, kind] : cases)
    EXPECT_EQ(LoggedOutcomeOf(outcome), kind) << outcome;
}

class ReadLaunchLogTest : public ::testing::Test {
protected:
  TempTree t;
  // Built from t, so it must stay declared after it. The state folder does not exist until a test
  // writes something into it.
  std::string logPath = t / "state/launch.log";

  // One whole line as the log holds it: six fields parted by tabs, then a line end. The seconds
  // stay two digits wide and below 60 for any n from 0 up, since 10 + n % 50 runs from 10 to 59; n
  // = 1 gives 08:00:11.
  static std::string Line(int n, const std::string &outcome = "started pid 1") {
    return "2026-12-17 08:00:" + std::to_string(10 + n % 50) + "\tstart\tG\tItem " +
           std::to_string(n) + "\t/bin/p\t" + outcome + "\n";
  }

  // Keeps the order of the rows, so comparing the result checks the sorting as well as the
  // contents.
  static std::vector<std::string> Items(const LaunchLogRows &read) {
    std::vector<std::string> items;
    for (const LaunchLogRow &row : read.rows)
      items.push_back(row.item);
    return items;
  }
};

TEST_F(ReadLaunchLogTest, WhatTheWriterWroteComesBackNewestFirst) {
  // Written raw, the tab would add a field and the line end would cut the row in two. The trailing
  // backslash would also meet the separator that follows it.
  const std::string awkward = "Tab\there\nnew line \x1B[31m \u202E \xFF\\";
  {
    // The inner scope ends the writer before the log is read back.
    LaunchLog log(logPath, "test", "Morning\tearly");
    for (const char *title : {"first", "second"}) {
      VisitedItem item;
      item.rec = {title, "/bin/tool", "", "0", "", ""};
      item.verdict = StartVerdict::Launch;
      item.outcome.kind = OpenOutcome::Kind::Failed;
      item.outcome.failure = OpenFailure::NoSuchFile;
      log.Visited(item);
    }
    VisitedItem item;
    item.rec = {awkward, "/bin/tool", awkward, "0", "", ""};
    item.verdict = StartVerdict::Launch;
    item.outcome.kind = OpenOutcome::Kind::Started;
    item.outcome.pid = 7;
    item.outcome.program = "/bin/tool";
    item.outcome.argv = {"/bin/tool", "x"};
    log.Visited(item);
  }
  const LaunchLogRows read = ReadLaunchLog(logPath);
  EXPECT_EQ(read.state, LaunchLogRows::State::Read);
  // An assertion that stops the test, because rows[0] and rows[1] are used below.
  ASSERT_EQ(Items(read), (std::vector<std::string>{awkward, "second", "first"}));
  const LaunchLogRow &newest = read.rows[0];
  EXPECT_EQ(newest.run, "test");
  EXPECT_EQ(newest.group, "Morning\tearly");
  // For a started item this comes from the argv of the outcome, not from the arguments in its
  // record, which are the awkward text here.
  EXPECT_EQ(newest.what, "/bin/tool x");
  EXPECT_EQ(newest.outcome, "started pid 7");
  EXPECT_EQ(newest.kind, LoggedOutcome::Done);
  EXPECT_EQ(newest.time.size(), std::string("2026-12-17 08:01:02").size()) << newest.time;
  EXPECT_EQ(read.rows[1].kind, LoggedOutcome::Failed);
  EXPECT_TRUE(read.rows[1].outcome.starts_with("failed: ")) << read.rows[1].outcome;
}

TEST_F(ReadLaunchLogTest, DamagedLinesAndTheHeaderArePassedOver) {
  // A row needs exactly six fields: the lines with two, none and seven are dropped without
  // disturbing their neighbours. The last line has all six and counts even without a line end.
  t.Write("state/launch.log",
          "# header\n" + Line(1) + "cut\tshort\n\n" + "a\tb\tc\td\te\tf\tg\n" + Line(2) +
              "2026-12-17 08:00:00\tstart\tG\tlast line, no end\t/p\tstarted pid 3");
  EXPECT_EQ(Items(ReadLaunchLog(logPath)),
            (std::vector<std::string>{"last line, no end", "Item 2", "Item 1"}));
}

TEST_F(ReadLaunchLogTest, KeepsTheNewestRowsUpToItsBoundThenTakesTheOlderHalf) {
  std::string older, current;
  for (int n = 1; n <= 4; ++n)
    older += Line(n);
  for (int n = 5; n <= 6; ++n)
    current += Line(n);
  t.Write("state/launch.log.1", "# header\n" + older);
  t.Write("state/launch.log", "# header\n" + current);
  // The current log gives 6 and 5, and the one place left goes to the newest row of the older
  // half, 4. With a bound of 2 the current log fills it alone.
  EXPECT_EQ(Items(ReadLaunchLog(logPath, 3)),
            (std::vector<std::string>{"Item 6", "Item 5", "Item 4"}));
  EXPECT_EQ(Items(ReadLaunchLog(logPath, 2)), (std::vector<std::string>{"Item 6", "Item 5"}));
  // Just rotated: no current log yet, the runs are all in the older half.
  std::filesystem::remove(logPath);
  const LaunchLogRows rotated = ReadLaunchLog(logPath, 10);
  // The state speaks of the current log only, so Missing can come together with rows.
  EXPECT_EQ(rotated.state, LaunchLogRows::State::Missing);
  EXPECT_EQ(Items(rotated), (std::vector<std::string>{"Item 4", "Item 3", "Item 2", "Item 1"}));
}

TEST_F(ReadLaunchLogTest, AHugeLogIsReadOnlyAtItsEnd) {
  // Made by hand: four times the rotation bound, lines of 64 bytes.
  std::string text;
  // 63 characters and the line end make 64 bytes. Without a tab such a line can never be a row, so
  // only the two lines at the very end may come back.
  const std::string filler(64 - 1, 'x');
  while (text.size() < 4 * static_cast<std::size_t>(kLaunchLogBound))
    text += filler + "\n";
  t.Write("state/launch.log", text + Line(1) + Line(2));
  const LaunchLogRows read = ReadLaunchLog(logPath);
  EXPECT_EQ(Items(read), (std::vector<std::string>{"Item 2", "Item 1"}));
}

TEST_F(ReadLaunchLogTest, NoLogAFifoOrAnUnreadableLogGiveAStateAndNoRows) {
  EXPECT_EQ(ReadLaunchLog(logPath).state, LaunchLogRows::State::Missing);
  EXPECT_EQ(ReadLaunchLog("").state, LaunchLogRows::State::Missing);

  // Creates the state folder that mkfifo needs, and leaves a valid row in the older half. That row
  // must not appear below: unlike a missing log, one that is not regular or not readable gives no
  // rows at all.
  t.Write("state/launch.log.1", Line(1));
  ASSERT_EQ(::mkfifo(logPath.c_str(), 0600), 0);
  // A FIFO with no writer would hold a blocking open for ever.
  auto fifo = std::async(std::launch::async, [this] { return ReadLaunchLog(logPath); });
  ASSERT_EQ(fifo.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const LaunchLogRows notRegular = fifo.get();
  EXPECT_EQ(notRegular.state, LaunchLogRows::State::NotRegular);
  EXPECT_TRUE(notRegular.rows.empty());
  std::filesystem::remove(logPath);

  std::filesystem::create_directory(logPath);
  EXPECT_EQ(ReadLaunchLog(logPath).state, LaunchLogRows::State::NotRegular);
  std::filesystem::remove(logPath);

  t.Write("state/launch.log", Line(2));
  ::chmod(logPath.c_str(), 0);
  // Root may read a file whatever its mode, so the check runs as another user and hands back a
  // single bool for all three conditions.
  EXPECT_TRUE(testing::AsUnprivilegedUser([this] {
    const LaunchLogRows read = ReadLaunchLog(logPath);
    return read.state == LaunchLogRows::State::Unreadable && read.error == EACCES &&
           read.rows.empty();
  }));
}

} // namespace
} // namespace zarventa
