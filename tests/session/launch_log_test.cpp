// The launch log of real runs: the real "open" on a temporary tree, the lines read back,
// what a terminal would obey kept out of them, the rotation at its bound (also with two runs
// at once), and a log that cannot be written or is not privately ours.
#include "session/launch_log.h"

#include "fake_platform.h"
#include "launch/launch_run.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarventa {
namespace {

using testing::AwaitFile;
using testing::ReadFile;
using testing::ScopedEnv;
using testing::ScopedXdgTree;
using testing::TempTree;

std::vector<std::string> Split(const std::string &text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    parts.push_back(part);
  return parts;
}

mode_t ModeOf(const std::string &path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// A tree with a state folder that does not exist yet, a program, a document with its
// default application, and PATH holding only what the probes need (no terminal).
class LaunchLogTest : public ::testing::Test {
protected:
  TempTree t;
  ScopedXdgTree xdg{t.Root()};
  ScopedEnv state{"XDG_STATE_HOME", t / "state"};
  ScopedEnv terminal{"TERMINAL", std::nullopt};
  ScopedEnv searchPath{"PATH", t.Folder("tools")};
  std::string logPath = LaunchLogPath();

  void SetUp() override {
    std::filesystem::create_symlink("/bin/mv", t / "tools/mv");
    t.Write("data/applications/zv-viewer.desktop",
            "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" +
                t.ProbeScript("viewer/view.sh", t / "viewed") + " %f\nMimeType=text/plain;\n");
    t.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=zv-viewer.desktop\n");
  }

  // The log's lines after its header, each split into its fields.
  std::vector<std::vector<std::string>> Lines() const {
    std::vector<std::vector<std::string>> lines;
    for (const std::string &line : Split(ReadFile(logPath), '\n'))
      if (!line.starts_with('#'))
        lines.push_back(Split(line, '\t'));
    return lines;
  }
};

TEST_F(LaunchLogTest, EachOutcomeOfAStartRunIsOneLine) {
  EXPECT_EQ(logPath, t / "state/zarventa/launch.log");
  const std::string program = t.ProbeScript("bin/prog", t / "started");
  const std::string doc = t.Write("docs/note.txt", "text\n");
  const std::string shellEntry =
      t.Write("menu/shell.desktop",
              "[Desktop Entry]\nType=Application\nName=S\nExec=/bin/sh -c \"echo %f\"\n");
  const std::string console =
      t.Write("menu/console.desktop",
              "[Desktop Entry]\nType=Application\nName=C\nTerminal=true\nExec=/bin/echo\n");
  const std::string ini = t.Write("Zarventa.ini", "[Group0]\nPrg_Count=7\n"
                                                  "1=\"Prog\tTab\",\"" +
                                                      program +
                                                      "\",\"one 'two words'\",0,00:00,00:00\n"
                                                      "2=\"Note\",\"" +
                                                      doc +
                                                      "\",\"\",0,00:00,00:00\n"
                                                      "3=\"Never\",\"" +
                                                      program +
                                                      "\",\"\",1,24:00,24:00\n"
                                                      "4=\n"
                                                      "5=\"Gone\",\"" +
                                                      t / "gone" +
                                                      "\",\"\",0,00:00,00:00\n"
                                                      "6=\"Shell\",\"" +
                                                      shellEntry +
                                                      "\",\"'$(id)'\",0,00:00,00:00\n"
                                                      "7=\"Console\",\"" +
                                                      console + "\",\"\",0,00:00,00:00\n");
  const XdgIndex index;
  LinuxPlatform platform(index);
  ::testing::internal::CaptureStderr();
  {
    LaunchLog log(logPath, "start", "Morning");
    RunStartGroup(platform, ini, 0, 0, log);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(AwaitFile(t / "started").find("arg=[two words]"), std::string::npos);
  EXPECT_NE(AwaitFile(t / "viewed").find(doc), std::string::npos);

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 7u) << ReadFile(logPath);
  for (const auto &fields : lines) {
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0].size(), 19u) << fields[0]; // 2026-12-17 08:01:02
    EXPECT_EQ(fields[1], "start");
    EXPECT_EQ(fields[2], "Morning");
  }
  struct Row {
    std::string title, what, outcome; // outcome: the start of its text
  };
  const std::vector<Row> rows = {
      {"Prog\\tTab", program + " one 'two words'", "started pid "},
      {"Note", doc + " with " + t / "data/applications/zv-viewer.desktop", "opened pid "},
      {"Never", program, "skipped: outside its time band"},
      {"", "", "skipped: nothing to open"},
      {"Gone", t / "gone", "failed: no such file or folder"},
      {"Shell", shellEntry + " '$(id)'", "failed: refused: the entry's Exec puts %f inside quotes"},
      {"Console", console, "failed: no terminal"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(lines[i][3], rows[i].title) << i;
    EXPECT_EQ(lines[i][4], rows[i].what) << i;
    EXPECT_TRUE(lines[i][5].starts_with(rows[i].outcome)) << lines[i][5];
  }
  EXPECT_GT(std::stoi(lines[0][5].substr(12)), 0);
  EXPECT_EQ(ModeOf(t / "state/zarventa"), 0700u);
  EXPECT_EQ(ModeOf(logPath), 0600u);
  // Standard error keeps its own line per failure, and nothing about the log.
  EXPECT_EQ(Split(err, '\n').size(), 3u) << err;
}

// Why an item's option kept it back, and how long a launched item waited for the network.
TEST_F(LaunchLogTest, TheOptionsOfAnItemAreSaidInItsOutcome) {
  struct Row {
    StartVerdict verdict;
    NetworkWait wait;
    std::uint32_t waited;
    std::string outcome;
  };
  const std::vector<Row> rows = {
      {StartVerdict::OutsideWeekdays, NetworkWait::None, 0, "skipped: not on this weekday"},
      {StartVerdict::AlreadyRunning, NetworkWait::Online, 750, "skipped: already running"},
      {StartVerdict::Launch, NetworkWait::None, 0, "started pid 7"},
      {StartVerdict::Launch, NetworkWait::Online, 1250,
       "started pid 7, after waiting 1.25 s for the network"},
      {StartVerdict::Launch, NetworkWait::RanOut, 5000,
       "started pid 7, launched anyway: still offline after waiting 5.00 s"},
  };
  {
    LaunchLog log(logPath, "start", "G");
    for (const Row &row : rows) {
      VisitedItem item;
      item.rec = {"T", "/bin/tool", "", "0", "", ""};
      item.verdict = row.verdict;
      item.wait = row.wait;
      item.waitedMilliseconds = row.waited;
      item.outcome.kind = OpenOutcome::Kind::Started;
      item.outcome.pid = 7;
      item.outcome.program = "/bin/tool";
      log.Visited(item);
    }
  }
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), rows.size()) << ReadFile(logPath);
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(lines[i].at(5), rows[i].outcome) << i;
}

TEST_F(LaunchLogTest, PastItsBoundTheLogMakesWayForANewOne) {
  const std::string program = t.ProbeScript("bin/prog", t / "started");
  std::filesystem::create_directories(t / "state/zarventa");
  t.Write("state/zarventa/launch.log.1", "an older log\n");
  t.Write("state/zarventa/launch.log", std::string(kLaunchLogBound - 10, 'x') + "\n");
  const XdgIndex index;
  LinuxPlatform platform(index);
  {
    LaunchLog log(logPath, "test", "G");
    TestRunGroup(platform,
                 {{"First", program, "", "", "", ""}, {"Second", "/gone", "", "", "", ""}}, 0, log);
  }
  AwaitFile(t / "started");
  const std::string old = ReadFile(logPath + ".1");
  EXPECT_TRUE(old.starts_with("xxx"));
  EXPECT_NE(old.find("\tFirst\t"), std::string::npos);
  EXPECT_GE(static_cast<std::int64_t>(old.size()), kLaunchLogBound);
  const std::string fresh = ReadFile(logPath);
  EXPECT_TRUE(fresh.starts_with("# ")) << "a new log starts with its header";
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u) << fresh;
  EXPECT_EQ(lines[0][3], "Second");
  EXPECT_EQ(lines[0][5], "skipped: no such file");
}

// What a terminal would obey, in any field: `cat` of the log must not retitle, recolour or
// reorder the terminal it is read in.
TEST_F(LaunchLogTest, ControlCharactersAreWrittenAsEscapes) {
  struct Row {
    std::string name, title, written;
  };
  const std::vector<Row> rows = {
      {"a title sequence (OSC) reached the terminal raw", "\x1b]0;owned\x07", "\\e]0;owned\\x07"},
      {"colours (CSI)", "\x1b[31mred\x1b[0m", "\\e[31mred\\e[0m"},
      {"other C0 controls and DEL",
       "a\x0b"
       "b\x0c"
       "c\x7f"
       "d\x01",
       "a\\x0Bb\\x0Cc\\x7Fd\\x01"},
      {"tab, line ends and backslash as before", "a\tb\nc\rd\\e", "a\\tb\\nc\\rd\\\\e"},
      {"C1 CSI in UTF-8",
       "\xc2\x9b"
       "31m\xc2\x80",
       "\\u009B31m\\u0080"},
      {"line and paragraph separators",
       "a\xe2\x80\xa8"
       "b\xe2\x80\xa9",
       "a\\u2028b\\u2029"},
      {"direction overrides and isolates",
       "\xe2\x80\xae"
       "txt.exe\xe2\x81\xa6"
       "x\xe2\x81\xa9",
       "\\u202Etxt.exe\\u2066x\\u2069"},
      {"bytes that are not UTF-8: lone, cut short, overlong, surrogate",
       "\x9b"
       "1 \xe2\x80 \xc0\xaf \xed\xa0\x80",
       "\\x9B1 \\xE2\\x80 \\xC0\\xAF \\xED\\xA0\\x80"},
      {"text and neighbours of the controls stay as they are",
       "Mail 日本語 é\xc2\xa0\xe2\x80\xaf\xe2\x81\xaa€𝄞",
       "Mail 日本語 é\xc2\xa0\xe2\x80\xaf\xe2\x81\xaa€𝄞"},
  };
  {
    LaunchLog log(logPath, "start", "\x1b[2J");
    for (const Row &row : rows) {
      VisitedItem item;
      item.rec = {row.title, "/bin/\x07tool", "-\x1b", "0", "", ""};
      item.verdict = StartVerdict::OutsideBand;
      log.Visited(item);
    }
  }
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), rows.size()) << ReadFile(logPath);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 6u) << rows[i].name;
    EXPECT_EQ(lines[i][2], "\\e[2J") << rows[i].name;
    EXPECT_EQ(lines[i][3], rows[i].written) << rows[i].name;
    EXPECT_EQ(lines[i][4], "/bin/\\x07tool -\\e") << rows[i].name;
  }
  const std::string text = ReadFile(logPath);
  EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0x7f || (byte < 0x20 && c != '\t' && c != '\n');
  })) << text;
}

// Someone else who could read or replace the log (its command lines may hold secrets): a log
// that is not this user's own file in a folder of this user's alone is not written, its
// reason is said once, and the run goes on.
TEST_F(LaunchLogTest, ALogThatIsNotPrivatelyOursIsRefusedAndTheRunGoesOn) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "giving files to another user needs root";
  constexpr uid_t kOther = 65534;
  const auto other = [](const std::string &path, mode_t mode) {
    return ::chown(path.c_str(), kOther, kOther) == 0 && ::chmod(path.c_str(), mode) == 0;
  };
  // Each makes what stands at a log's place and returns a file that must stay as it is.
  struct Row {
    std::string name;
    std::function<std::string(const std::string &folder)> make;
    std::string reason;
  };
  const std::vector<Row> rows = {
      {"a FIFO at its name hung the run",
       [&](const std::string &folder) {
         t.Fifo(folder.substr(t.Root().size() + 1) + "/launch.log");
         return std::string();
       },
       "not a regular file"},
      {"a link at its name to a file of ours",
       [&](const std::string &folder) {
         std::string target = t.Write("elsewhere/notes", "not the log\n");
         std::filesystem::create_symlink(target, folder + "/launch.log");
         return target;
       },
       "not a regular file"},
      {"another user's shared folder with a readable file of theirs was appended to",
       [&](const std::string &folder) {
         const std::string file = folder + "/launch.log";
         t.Write(file.substr(t.Root().size() + 1), "not the log\n");
         return other(folder, 01777) && other(file, 0644) ? file : "<chown failed>";
       },
       "its folder belongs to another user"},
      {"another user's file in our folder",
       [&](const std::string &folder) {
         const std::string file = folder + "/launch.log";
         t.Write(file.substr(t.Root().size() + 1), "not the log\n");
         return other(file, 0600) ? file : "<chown failed>";
       },
       "the file belongs to another user"},
      {"our folder, writable by its group",
       [&](const std::string &folder) {
         const std::string file = folder + "/launch.log";
         t.Write(file.substr(t.Root().size() + 1), "not the log\n");
         return ::chmod(folder.c_str(), 0770) == 0 ? file : "<chmod failed>";
       },
       "its folder may be written by other users"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row &row = rows[i];
    const std::string folder = t.Folder("places/" + std::to_string(i) + "/zarventa");
    const std::string untouched = row.make(folder);
    const std::string path = folder + "/launch.log";
    // In a child of its own, so that a log that blocks fails the row instead of hanging.
    const auto runGoesOnWithoutTheLog = [&path, &row] {
      ::alarm(60);
      testing::FakePlatform platform;
      platform.existing = {"/a", "/b"};
      ::testing::internal::CaptureStderr();
      {
        LaunchLog log(path, "start", "G");
        TestRunGroup(platform, {{"A", "/a", "", "", "", ""}, {"B", "/b", "", "", "", ""}}, 0, log);
      }
      const std::string err = ::testing::internal::GetCapturedStderr();
      const bool saidOnce =
          err == "Zarventa: cannot write the launch log " + path + ": " + row.reason + "\n";
      if (!saidOnce)
        std::fputs(err.c_str(), stderr);
      return saidOnce && platform.LaunchedFiles() == std::vector<std::string>{"/a", "/b"};
    };
    EXPECT_TRUE(testing::InChildProcess(runGoesOnWithoutTheLog)) << row.name;
    if (!untouched.empty()) {
      EXPECT_EQ(ReadFile(untouched), "not the log\n") << row.name;
    }
  }
}

// Our own log that an older version or a copy left readable by others is closed again.
TEST_F(LaunchLogTest, OurOwnLogOpenToOthersIsMadePrivateAgain) {
  const std::string earlier = "# header\n2026-12-17 08:01:02\tstart\tG\tA\t/a\tstarted pid 9\n";
  std::filesystem::create_directories(t / "state/zarventa");
  t.Write("state/zarventa/launch.log", earlier);
  ASSERT_EQ(::chmod(logPath.c_str(), 0644), 0);
  {
    LaunchLog log(logPath, "start", "G");
    VisitedItem item;
    item.rec = {"B", "/b", "", "0", "", ""};
    log.Visited(item);
  }
  EXPECT_EQ(ModeOf(logPath), 0600u);
  const std::string text = ReadFile(logPath);
  EXPECT_TRUE(text.starts_with(earlier)) << text;
  EXPECT_EQ(Lines().size(), 2u) << text;
}

// Two runs at once used to rotate by their own byte counts, which left launch.log.1 far
// short of the bound: the file's own size decides, under a lock that both take.
TEST_F(LaunchLogTest, TwoRunsAppendingAtOnceRotateOnceAtTheBound) {
  constexpr int kRuns = 2, kLines = 2500; // about 1.4 MiB in all: one rotation
  const std::string padding(200, 'p');
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> runs;
  for (int run = 0; run < kRuns; ++run) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      char byte;
      (void)!::read(start[0], &byte, 1); // both runs go once the parent closes the pipe
      {
        LaunchLog log(logPath, "start", "G");
        VisitedItem item;
        item.rec.Path = "/bin/tool";
        item.verdict = StartVerdict::OutsideBand;
        for (int i = 0; i < kLines; ++i) {
          item.rec.Title = std::to_string(run) + "-" + std::to_string(i) + padding;
          log.Visited(item);
        }
      }
      ::_exit(0);
    }
    runs.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t pid : runs) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  const std::string rotated = ReadFile(logPath + ".1"), fresh = ReadFile(logPath);
  EXPECT_GE(static_cast<std::int64_t>(rotated.size()), kLaunchLogBound);
  EXPECT_LT(static_cast<std::int64_t>(rotated.size()), kLaunchLogBound + 400) << "one line past";
  // Every line of each run once, whole and in its order, the rotated file first.
  int next[kRuns] = {};
  for (const std::string &text : {rotated, fresh}) {
    EXPECT_TRUE(text.starts_with("# ") && text.ends_with('\n'));
    int headers = 0;
    for (const std::string &line : Split(text, '\n')) {
      if (line.starts_with('#')) {
        ++headers;
        continue;
      }
      const auto fields = Split(line, '\t');
      ASSERT_EQ(fields.size(), 6u) << line;
      const int run = fields[3][0] - '0';
      ASSERT_TRUE(run >= 0 && run < kRuns) << line;
      EXPECT_EQ(fields[3], std::to_string(run) + "-" + std::to_string(next[run]) + padding);
      ++next[run];
    }
    EXPECT_EQ(headers, 1);
  }
  EXPECT_EQ(next[0], kLines);
  EXPECT_EQ(next[1], kLines);
}

TEST_F(LaunchLogTest, ALogThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
  t.Write("state", "a file where the state folder should be\n");
  const std::string program = t.ProbeScript("bin/prog", t / "started");
  // A probe of its own: two copies of one would race for its file (the run now waits for
  // them to end, so what they say comes within the capture).
  const std::string again = t.ProbeScript("bin/again", t / "again");
  const XdgIndex index;
  LinuxPlatform platform(index);
  ::testing::internal::CaptureStderr();
  {
    LaunchLog log(logPath, "test", "G");
    TestRunGroup(platform,
                 {{"Gone", "/gone", "", "", "", ""},
                  {"Prog", program, "", "", "", ""},
                  {"Again", again, "x", "", "", ""}},
                 0, log);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(AwaitFile(t / "started"), "<nothing written to " + t / "started" + ">");
  EXPECT_EQ(err, "Zarventa: cannot write the launch log " + logPath + ": Not a directory\n");
}

// A program that ends at once with a failure gets a line of its own with its item's fields;
// a delayed item's line says its earliest start after the run began.
TEST_F(LaunchLogTest, AnEarlyEndHasItsOwnLineAndADelayItsEarliestStart) {
  const std::string ini =
      t.Write("Zarventa.ini", "[Group0]\nPrg_Count=3\n"
                              "1=\"Fails\",\"/bin/fails\",\"\",0,00:00,00:00\n"
                              "2=\"Killed\",\"/bin/killed\",\"\",0,00:00,00:00\n"
                              "2.Delay=2\n"
                              "3=\"Fine\",\"/bin/fine\",\"\",0,00:00,00:00\n");
  testing::FakePlatform platform;
  platform.endings["/bin/fails"] = {500, false, 1};
  platform.endings["/bin/killed"] = {100, true, 9};
  {
    LaunchLog log(logPath, "start", "G");
    RunStartGroup(platform, ini, 0, 100, log);
  }
  std::vector<std::vector<std::string>> fields;
  for (const auto &line : Lines()) {
    ASSERT_EQ(line.size(), 6u);
    fields.push_back({line[3], line[4], line[5]});
  }
  EXPECT_EQ(fields, (std::vector<std::vector<std::string>>{
                        {"Fails", "/bin/fails", "started pid 1"},
                        {"Fails", "/bin/fails", "exited at once with status 1"},
                        {"Killed", "/bin/killed", "started pid 4, not before +2 s"},
                        {"Killed", "/bin/killed", "killed by signal 9 (KILL)"},
                        {"Fine", "/bin/fine", "started pid 6"}}));
}

// The same for a state folder its user may not write to, with the run in a process of that
// user (root would write anyway).
TEST_F(LaunchLogTest, AReadOnlyStateFolderIsSaidOnceAndTheRunGoesOn) {
  const std::string folder = t.Folder("state/zarventa");
  ASSERT_EQ(::chown(t.Root().c_str(), 65534, 65534), ::geteuid() == 0 ? 0 : -1);
  ASSERT_EQ(::chown((t / "state").c_str(), 65534, 65534), ::geteuid() == 0 ? 0 : -1);
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), ::geteuid() == 0 ? 0 : -1);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  const std::string path = logPath;
  EXPECT_TRUE(testing::AsUnprivilegedUser([&path] {
    testing::FakePlatform platform;
    platform.existing = {"/a", "/b"};
    ::testing::internal::CaptureStderr();
    {
      LaunchLog log(path, "start", "G");
      TestRunGroup(platform, {{"A", "/a", "", "", "", ""}, {"B", "/b", "", "", "", ""}}, 0, log);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    return platform.LaunchedFiles() == std::vector<std::string>{"/a", "/b"} &&
           err == "Zarventa: cannot write the launch log " + path + ": Permission denied\n";
  }));
  EXPECT_FALSE(std::filesystem::exists(logPath));
}

} // namespace
} // namespace zarventa
