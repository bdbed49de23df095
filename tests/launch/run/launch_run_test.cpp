// The time band, the working folder, the launch step and both runs, against the
// recording platform; the start run reads real files in a temporary folder.
#include "launch/launch_run.h"

#include "fake_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zarventa {
namespace {

using testing::FakeEvent;
using testing::FakePlatform;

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
  LaunchItem(p, 77, "/opt/app/run", "-a \"b c\"");
  LaunchItem(p, 0, "tool", "");
  ASSERT_EQ(p.journal.size(), 2u);
  const FakeEvent &a = p.journal[0];
  EXPECT_EQ(a.kind, FakeEvent::Launch);
  EXPECT_EQ(a.owner, 77u);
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
    else
      out.push_back("open " + e.file + " [" + e.parameters + "] in [" + e.directory + "]");
  }
  return out;
}

class StartRun : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarventa-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    ini_ = folder_ + "/Zarventa.ini";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void WriteIni(const std::string &text) {
    std::ofstream out(ini_, std::ios::binary);
    out << text;
  }

  std::string folder_, ini_;
  FakePlatform p;
};

TEST_F(StartRun, EmptyEntryCostsNoPause) {
  WriteIni("[Group0]\nPrg_Count=3\n"
           "1=\"One\",\"/opt/one/run\",\"-x\",0,00:00,00:00\n"
           "2=\n"
           "3=\"Three\",\"/opt/three/run\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 5, ini_, 0, 500);
  EXPECT_EQ(Trace(p),
            (std::vector<std::string>{"open /opt/one/run [-x] in [/opt/one/]", "pause 500",
                                      "open /opt/three/run [] in [/opt/three/]", "pause 500"}));
  ASSERT_FALSE(p.journal.empty());
  EXPECT_EQ(p.journal[0].owner, 5u);
}

TEST_F(StartRun, CountBeyondTheStoredKeysSkipsTheMissingOnes) {
  WriteIni("[Group1]\nPrg_Count=6\n"
           "1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
           "3=\"C\",\"/c\",\"\",0,00:00,00:00\n"
           "9=\"Beyond\",\"/beyond\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 1, 100);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /a [] in [/]", "pause 100",
                                                "open /c [] in [/]", "pause 100"}));
}

TEST_F(StartRun, HugeCountEndsAfterTheLastStoredKey) {
  WriteIni("[Group0]\nPrg_Count=2147483647\n"
           "1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
           "2=\"B\",\"/b\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 0, 0);
  EXPECT_EQ(p.LaunchedFiles(), (std::vector<std::string>{"/a", "/b"}));
}

TEST_F(StartRun, NothingHappensWithoutAGroupToRead) {
  // No file at all.
  RunStartGroup(p, 0, ini_, 0, 100);
  EXPECT_TRUE(p.journal.empty());

  // No group selected: not even a hand-written "Group-1" section is run.
  WriteIni("[Group0]\nPrg_Count=1\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
           "[Group-1]\nPrg_Count=1\n1=\"B\",\"/b\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, -1, 100);
  RunStartGroup(p, 0, ini_, 3, 100); // a group without a section
  EXPECT_TRUE(p.journal.empty());

  WriteIni("[Group0]\nPrg_Count=0\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 0, 100);
  WriteIni("[Group0]\nPrg_Count=-4\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 0, 100);
  WriteIni("[Group0]\nPrg_Count=many\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 0, 100);
  EXPECT_TRUE(p.journal.empty());
}

TEST_F(StartRun, MissingProgramIsStillHandedToTheShell) {
  WriteIni("[Group0]\nPrg_Count=1\n1=\"Gone\",\"/no/such/program\",\"--flag\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 0, 250);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /no/such/program [--flag] in [/no/such/]",
                                                "pause 250"}));
}

TEST_F(StartRun, RefusingBandSkipsWithoutAPause) {
  p.now = {12, 0};
  WriteIni("[Group0]\nPrg_Count=4\n"
           "1=\"Night\",\"/night\",\"\",1,22:00,06:00\n"
           "2=\"Day\",\"/day\",\"\",1,09:00,17:00\n"
           "3=\"Evening\",\"/evening\",\"\",1,18:00,20:00\n"
           "4=\"Always\",\"/always\",\"\",0,18:00,20:00\n");
  RunStartGroup(p, 0, ini_, 0, 300);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /day [] in [/]", "pause 300",
                                                "open /always [] in [/]", "pause 300"}));
}

TEST_F(StartRun, NegativeDelayPausesZero) {
  WriteIni("[Group0]\nPrg_Count=1\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n");
  RunStartGroup(p, 0, ini_, 0, -1);
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /a [] in [/]", "pause 0"}));
}

TEST_F(StartRun, ShortHandWrittenEntries) {
  WriteIni("[Group0]\nPrg_Count=4\n"
           "1=OnlyATitle\n"
           "2=\"T\",\"/two\"\n"
           "3=\"T\",,\"-p\"\n"
           "4=\"T\",\"/four\",\"a \"\"b\"\" c\",1,00:00\n");
  RunStartGroup(p, 0, ini_, 0, 10);
  // Missing fields are empty: no Path means nothing to open, no Term means no band, and a
  // missing end orders before any start, so the band runs from its start to midnight.
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /two [] in [/]", "pause 10",
                                                "open /four [a \"b\" c] in [/]", "pause 10"}));
}

TEST_F(StartRun, ParametersAndPathsReadBackAsStored) {
  WriteIni("[Group0]\r\nPrg_Count=1\r\n"
           "1=\"Editor\",\"/home/me/my apps/edit\",\"/n \"\"/home/me/to do.txt\"\"\",0,00:00,"
           "00:00\r\n");
  RunStartGroup(p, 0, ini_, 0, 0);
  EXPECT_EQ(Trace(p),
            (std::vector<std::string>{
                "open /home/me/my apps/edit [/n \"/home/me/to do.txt\"] in [/home/me/my apps/]",
                "pause 0"}));
}

// ---- test run ---------------------------------------------------------------

TEST(TestRunItem, LaunchesOnlyAnExistingFileWithoutBandOrPause) {
  FakePlatform p;
  TestRunItem(p, 3, "/missing", "x");
  EXPECT_TRUE(p.journal.empty());
  p.existing = {"/bin/tool"};
  TestRunItem(p, 3, "/bin/tool", "-v");
  EXPECT_EQ(Trace(p), (std::vector<std::string>{"open /bin/tool [-v] in [/bin/]"}));
  EXPECT_EQ(p.journal[0].owner, 3u);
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
  TestRunGroup(p, 9, items, 200);
  EXPECT_EQ(Trace(p),
            (std::vector<std::string>{"open /a [1] in [/]", "pause 200", "open /night [] in [/]",
                                      "pause 200", "open /c [x y] in [/]", "pause 200"}));
}

} // namespace
} // namespace zarventa
