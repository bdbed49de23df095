// The launch log of real runs: the real "open" on a temporary tree, the lines read back,
// the rotation at its bound, and a log that cannot be written.
#include "session/launch_log.h"

#include "fake_platform.h"
#include "launch/launch_run.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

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

TEST_F(LaunchLogTest, ALogThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
  t.Write("state", "a file where the state folder should be\n");
  const std::string program = t.ProbeScript("bin/prog", t / "started");
  const XdgIndex index;
  LinuxPlatform platform(index);
  ::testing::internal::CaptureStderr();
  {
    LaunchLog log(logPath, "test", "G");
    TestRunGroup(platform,
                 {{"Gone", "/gone", "", "", "", ""},
                  {"Prog", program, "", "", "", ""},
                  {"Again", program, "x", "", "", ""}},
                 0, log);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(AwaitFile(t / "started"), "<nothing written to " + t / "started" + ">");
  EXPECT_EQ(err, "Zarventa: cannot write the launch log " + logPath + ": Not a directory\n");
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
