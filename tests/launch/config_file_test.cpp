// The configuration file: the integer rules, the readers and their walks over groups and
// items, and the save, on real files in a fresh temporary folder.
#include "launch/config_file.h"
#include "launch/ini_document.h"

#include "fake_platform.h"
#include "item_line_oracle.h"
#include "record_printer.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zarventa {

namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::ReadFile;
using testing::TempTree;

// Changes only the first place where from occurs, so from must be long enough to be unique up to
// there. When it is absent the test fails, but the text still comes back unchanged and the later
// checks run.
std::string Replace(std::string text, const std::string &from, const std::string &to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

std::string ReadBytes(const fs::path &path) {
  return ReadFile(path);
}

// Binary mode keeps CR LF and odd bytes as given. The stream is a temporary that closes at the end
// of the statement, so the bytes are in the file before the next step reads it.
void WriteBytes(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own folder and the path of a configuration file in it. The file is not
// created, so a test that writes nothing starts with a missing one.
class TempFolder : public ::testing::Test {
protected:
  // Opens the file anew on every call, so what it returns after a save comes from the disk and not
  // from an earlier reader.
  Configuration Load() const { return ReadConfiguration(ConfigReader(ini_)); }

  // The order of these three members matters: dir_ is made from tree_ and ini_ from dir_, and
  // members are initialised in the order they are declared.
  TempTree tree_;
  fs::path dir_{tree_.Root()};
  fs::path ini_ = dir_ / "Zarventa.ini";
};

// ---------------------------------------------------------------------------------
// Integer rules

struct IntCase {
  const char *name;
  std::string text;
  std::int32_t expected; // with the default 5
};

class IntegerRules : public ::testing::TestWithParam<IntCase> {};

// The default 5 marks a refused text. No accepted text in the list has the value 5, so a wrong
// refusal cannot pass for a right conversion.
TEST_P(IntegerRules, Convert) {
  EXPECT_EQ(StrToIntDef(GetParam().text, 5), GetParam().expected) << '"' << GetParam().text << '"';
}

// Hex texts fill 32 bits and are then taken as signed, so $FFFFFFFF is -1 and $80000000 is the
// lowest value, while a ninth digit is refused. Decimal texts must fit the signed range:
// 2147483648 gives the default, not a negative number. Zeros in front do not count towards the
// length.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerRules,
    ::testing::Values(
        IntCase{"HexWith0x", "0x1E", 30}, IntCase{"HexWith0X", "0X1e", 30},
        IntCase{"LeadingBlanks", " 12", 12}, IntCase{"DollarAllOnesIsMinusOne", "$FFFFFFFF", -1},
        IntCase{"TrailingLetter", "12s", 5}, IntCase{"Empty", "", 5},
        IntCase{"LeadingZeroIsNotOctal", "012", 12}, IntCase{"PlusSign", "+7", 7},
        IntCase{"MinusSign", "-7", -7}, IntCase{"SignAlone", "-", 5},
        IntCase{"Int32Max", "2147483647", 2147483647},
        IntCase{"Int32Min", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntCase{"AboveRange", "2147483648", 5}, IntCase{"BelowRange", "-2147483649", 5},
        IntCase{"ManyLeadingZeros", "00000000000000000042", 42},
        IntCase{"HugeDigitRun", "99999999999999999999999", 5}, IntCase{"XPrefix", "x10", 16},
        IntCase{"UpperXPrefix", "X10", 16},
        IntCase{"EightHexDigitsNegative", "$80000000", std::numeric_limits<std::int32_t>::min()},
        IntCase{"NinthHexDigit", "$100000000", 5}, IntCase{"DollarAlone", "$", 5},
        IntCase{"ZeroXAloneIsTooShort", "0x", 5}, IntCase{"ZeroXOneDigit", "0x1", 1},
        IntCase{"SignBeforeHex", "-$1", 5}, IntCase{"BlanksBeforeDollar", "  $a", 10},
        // "0x" counts as "$" only at the very start, before blanks are skipped.
        IntCase{"BlankBefore0x", " 0x1E", 5}, IntCase{"TrailingBlank", "12 ", 5},
        IntCase{"TabIsNotABlank", "\t12", 5}, IntCase{"InnerBlank", "1 2", 5},
        IntCase{"StrayHexLetter", "$1G", 5}, IntCase{"FullWidthDigits", "１２", 5}),
    [](const auto &row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------
// Readers

Configuration ExampleConfiguration() {
  // GrpCount is the index of the last group, so 1 stands for the two groups below. It has to be
  // set by hand to match Groups.
  Configuration c;
  c.GrpCount = 1;
  c.StrtGrp = 0;
  c.Intval = 500;
  c.Wait = 5;
  // The second item has arguments with quotes and blanks, which the item line must quote, and an
  // argument text that comes back changed would show in the comparisons that use this
  // configuration.
  c.Groups = {
      {"グループ１",
       {{"Mail", R"(C:\Apps\Mail\mail.exe)", "", "0", "00:00", "00:00"},
        {"Editor", R"(C:\Apps\Edit\edit.exe)", R"(/n "C:\Notes\to do.txt")", "1", "08:00",
         "12:00"}}},
      {"Evening", {{"Backup", R"(C:\Apps\Backup\run.bat)", "", "1", "22:00", "02:00"}}},
  };
  return c;
}

// Compares field by field, so a failure names the value or the group that differs.
void ExpectSameConfiguration(const Configuration &a, const Configuration &b) {
  EXPECT_EQ(a.GrpCount, b.GrpCount);
  EXPECT_EQ(a.StrtGrp, b.StrtGrp);
  EXPECT_EQ(a.Intval, b.Intval);
  EXPECT_EQ(a.Wait, b.Wait);
  // Ends the comparison when the sizes differ, since the loop would index past the shorter list.
  // It returns from this function only, and the calling test goes on.
  ASSERT_EQ(a.Groups.size(), b.Groups.size());
  for (std::size_t g = 0; g < a.Groups.size(); ++g) {
    EXPECT_EQ(a.Groups[g].Name, b.Groups[g].Name) << "group " << g;
    EXPECT_EQ(a.Groups[g].Items, b.Groups[g].Items) << "group " << g;
  }
}

using Readers = TempFolder;

TEST_F(Readers, MissingFileReadsAsDefaults) {
  ConfigReader reader(ini_);
  EXPECT_EQ(reader.ReadInteger("Config", "Wait", 5), 5);
  EXPECT_EQ(reader.ReadString("GroupName", "0", "dflt"), "dflt");
  // 0 is the answer for a section that is not there. Item numbers start at 1, so a walk up to 0
  // visits nothing.
  EXPECT_EQ(reader.HighestNumberedKey("Group0"), 0);
  const Configuration c = ReadConfiguration(reader);
  EXPECT_TRUE(c.Groups.empty());
  // -1 stands for no groups at all, while 0 would mean one group.
  EXPECT_EQ(c.GrpCount, -1);
}

// The name of group 0 alone makes no group: without Grp_Count the last index is -1 and no group is
// visited. The other values show the default of each key, and only Wait has one that is not 0.
TEST_F(Readers, FileWithoutConfigSection) {
  WriteBytes(ini_, "[GroupName]\n0=Morning\n");
  const Configuration c = Load();
  EXPECT_EQ(c.GrpCount, -1);
  EXPECT_EQ(c.StrtGrp, 0);
  EXPECT_EQ(c.Intval, 0);
  EXPECT_EQ(c.Wait, 5);
  EXPECT_TRUE(c.Groups.empty());
}

TEST_F(Readers, WindowDefaultsForNamesAndSkippedItems) {
  WriteBytes(ini_, "[Config]\nGrp_Count=2\nWait=0x1E\n"
                   "[GroupName]\n0=\n"
                   "[Group0]\nPrg_Count=3\n1=\"a\",\"/a\",\"\",0,00:00,00:00\n"
                   "3=\"c\",\"/c\",x\n4=\"stale\",\"/s\",\"\",0,00:00,00:00\n"
                   "[Group1]\nPrg_Count=2\n1=\n2=\"b\",\"/b\",\"\",0,00:00,00:00\n");
  const Configuration c = Load();
  EXPECT_EQ(c.Wait, 30);
  // Grp_Count 2 with only one name still gives three groups.
  ASSERT_EQ(c.Groups.size(), 3u);
  EXPECT_EQ(c.GrpCount, 2);
  // Group 0 has a name key with nothing after it, and that empty name is kept. Groups 1 and 2 have
  // no key and take the name of their section.
  EXPECT_EQ(c.Groups[0].Name, "");
  EXPECT_EQ(c.Groups[1].Name, "Group1");
  EXPECT_EQ(c.Groups[2].Name, "Group2");
  EXPECT_EQ(c.Groups[0].Items, (std::vector<TMyRec>{{"a", "/a", "", "0", "00:00", "00:00"},
                                                    {"c", "/c", "x", "", "", ""}}));
  EXPECT_EQ(c.Groups[1].Items, (std::vector<TMyRec>{{"b", "/b", "", "0", "00:00", "00:00"}}));
  EXPECT_TRUE(c.Groups[2].Items.empty());
}

TEST_F(Readers, HugeCountsStopAtWhatTheFileHolds) {
  WriteBytes(ini_, "[Config]\nGrp_Count=2147483647\n"
                   "[GroupName]\n0=First\n1=Second\n"
                   "[Group0]\nPrg_Count=2147483647\n1=\"a\",\"/a\",\"\",0,00:00,00:00\n"
                   "7=\"g\",\"/g\",\"\",0,00:00,00:00\n");
  ConfigReader reader(ini_);
  // The highest key number bounds the walk over the items, so a count of 2147483647 costs seven
  // steps and finds the items 1 and 7.
  EXPECT_EQ(reader.HighestNumberedKey("Group0"), 7);
  // The file mentions no group above 1, so the huge count is cut to the lowest bound, 1023, which
  // gives 1024 groups.
  EXPECT_EQ(reader.LastGroupIndex(2147483647), 1023);
  const Configuration c = ReadConfiguration(reader);
  ASSERT_EQ(c.Groups.size(), 1024u);
  EXPECT_EQ(c.Groups[0].Items.size(), 2u);
  EXPECT_EQ(c.Groups[1023].Name, "Group1023");
}

TEST_F(Readers, GroupBoundRule) {
  // The bound is the smaller of the count and the highest group mentioned, where the latter counts
  // as at least 1023. Here section Group5000 lies above the name 2000, so a count of 3000 stands
  // and 2147483647 is cut to 5000.
  WriteBytes(ini_, "[GroupName]\n0=a\n2000=far\n007=padded\n[Group5000]\nPrg_Count=1\n"
                   "[Group99999999999]\n[Group0100000]\n");
  ConfigReader reader(ini_);
  EXPECT_EQ(reader.LastGroupIndex(-1), -1);
  EXPECT_EQ(reader.LastGroupIndex(2), 2);
  EXPECT_EQ(reader.LastGroupIndex(1023), 1023);
  EXPECT_EQ(reader.LastGroupIndex(3000), 3000);
  // The highest group the file mentions is section Group5000; the eleven-digit name and
  // the zero-padded one are not spelled as the program writes numbers.
  EXPECT_EQ(reader.LastGroupIndex(2147483647), 5000);

  // A name key raises the bound just as a section does: with no section for it, group 3000 is
  // still reached.
  WriteBytes(ini_, "[GroupName]\n3000=x\n");
  EXPECT_EQ(ConfigReader(ini_).LastGroupIndex(2147483647), 3000);
}

TEST_F(Readers, BytesThatAreNeitherUtf8NorShiftJis) {
  // Bad bytes stand in a number, a comment, a group name, an item title and after the last line
  // end, so each kind of place is read and then saved around.
  const std::string bytes =
      "[Config]\r\nGrp_Count=0\r\nStrtGrp=0\r\nIntval=\x81\xFF\x80\xFD\r\n"
      "Wait=5\r\n; \xFF\xFE\r\n[GroupName]\r\n0=ok\xA0\xFF\r\n[Group0]\r\n"
      "Prg_Count=1\r\n1=\"\x81\xFF\",\"/bin/true\",\"\",0,00:00,00:00\r\n\xFF";
  WriteBytes(ini_, bytes);
  Configuration c = Load();
  // The undecodable text is no number, so Intval falls back to its default 0, and the keys after
  // it are still read.
  EXPECT_EQ(c.Intval, 0);
  ASSERT_EQ(c.Groups.size(), 1u);
  EXPECT_TRUE(c.Groups[0].Name.starts_with("ok")) << c.Groups[0].Name;
  // These three bytes are U+FFFD in UTF-8, the character that takes the place of bytes which
  // cannot be decoded.
  EXPECT_NE(c.Groups[0].Name.find("\xEF\xBF\xBD"), std::string::npos);
  ASSERT_EQ(c.Groups[0].Items.size(), 1u);
  EXPECT_EQ(c.Groups[0].Items[0].Path, "/bin/true");
  EXPECT_TRUE(IsValidUtf8(c.Groups[0].Items[0].Title));

  // What the save writes is encodable; the undecodable bytes it does not own stay.
  c.Intval = 100;
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  // Only the Intval line differs. The group name was read with U+FFFD in it, yet its line keeps
  // the original bytes, because the value to save equals what that line reads as.
  EXPECT_EQ(ReadBytes(ini_), Replace(bytes, "Intval=\x81\xFF\x80\xFD", "Intval=100"));
}

TEST_F(Readers, StartWindowAndConfigurationWindowWalkTheSameGroups) {
  // Group 0 has an empty name, group 1 has no name and no section, and the items of group 2 stand
  // in the file in reverse order.
  WriteBytes(ini_, "[Config]\nGrp_Count=2\nIntval=300\nStrtGrp=1\nWait=0x1E\n"
                   "[GroupName]\n0=\n2=Two\n"
                   "[Group2]\nPrg_Count=2\n2=\"b\",\"/b\",\"\",0,00:00,00:00\n"
                   "1=\"a\",\"/a\",\"\",0,00:00,00:00\n");
  const ConfigReader reader(ini_);
  // Both ways of reading give three names and differ only for group 1, whose key is missing. Group
  // 0 is empty in both, since its key exists.
  EXPECT_EQ(ReadGroupNames(reader, MissingGroupName::Empty),
            (std::vector<std::string>{"", "", "Two"}));
  EXPECT_EQ(ReadGroupNames(reader, MissingGroupName::SectionName),
            (std::vector<std::string>{"", "Group1", "Two"}));
  // Items come in the order of their numbers, not of their lines.
  EXPECT_EQ(ReadGroupItems(reader, 2),
            (std::vector<TMyRec>{{"a", "/a", "", "0", "00:00", "00:00"},
                                 {"b", "/b", "", "0", "00:00", "00:00"}}));
  EXPECT_TRUE(ReadGroupItems(reader, 1).empty());
}

// One file with the index of the last group that must be visited, -1 for none, and whether the cut
// at the hard limit is reported.
struct GroupBoundCase {
  const char *name;
  std::string file;
  std::int32_t last;
  bool said;
};

void PrintTo(const GroupBoundCase &c, std::ostream *os) {
  *os << c.name;
}

class GroupBound : public TempFolder, public ::testing::WithParamInterface<GroupBoundCase> {};

// Said once a run, although a start reads the names twice: for --group, then for its window.
TEST_P(GroupBound, VisitsAtMostTheHardLimitAndSaysSoOnce) {
  WriteBytes(ini_, GetParam().file);
  ::testing::internal::CaptureStderr();
  // Both reads happen while standard error is captured, and the expected text holds the line once,
  // so a second report would fail the test.
  const std::vector<std::string> names =
      ReadGroupNames(ConfigReader(ini_), MissingGroupName::Empty);
  EXPECT_EQ(ReadGroupNames(ConfigReader(ini_), MissingGroupName::Empty), names);
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The last index plus one is the number of names, so -1 asks for an empty list. Both sides are
  // widened to 64 bits, so that signed and unsigned values are not mixed.
  EXPECT_EQ(static_cast<std::int64_t>(names.size()), std::int64_t{GetParam().last} + 1);
  EXPECT_EQ(said, GetParam().said
                      ? "Zarventa: " + ini_.string() + ": groups after group 65535 are ignored\n"
                      : "");
}

// The line is said only when the hard limit itself cuts groups off. A count of 65535 loses nothing
// to it although Group70000 exists, while 65536 loses one group. With nothing far mentioned the
// count is cut to 1023 without a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupBound,
    ::testing::Values(
        GroupBoundCase{"FarSection", "[Config]\nGrp_Count=2147483647\n[Group99999999]\n", 65535,
                       true},
        GroupBoundCase{"FarName", "[Config]\nGrp_Count=2147483647\n[GroupName]\n2147483647=x\n",
                       65535, true},
        GroupBoundCase{"CountAtTheLimit", "[Config]\nGrp_Count=65535\n[Group70000]\n", 65535,
                       false},
        GroupBoundCase{"CountJustBeyond", "[Config]\nGrp_Count=65536\n[Group70000]\n", 65535, true},
        GroupBoundCase{"NothingFarMentioned", "[Config]\nGrp_Count=2147483647\n", 1023, false},
        GroupBoundCase{"NoGroups", "[Config]\nGrp_Count=-1\n", -1, false}),
    [](const auto &row) { return std::string(row.param.name); });

// One kind of path that cannot be read as a configuration. The function makes it in the test's
// folder, and its path goes into the expected message.
struct UnusableCase {
  const char *name;
  std::function<fs::path(const fs::path &dir)> prepare; // gives the path to read
  std::string said; // on standard error, "%s" standing for the path
};

void PrintTo(const UnusableCase &c, std::ostream *os) {
  *os << c.name;
}

class UnusableFile : public TempFolder, public ::testing::WithParamInterface<UnusableCase> {};

// Each reads as no file at all, says why on standard error, never blocks, and a save
// refuses it without touching it.
TEST_P(UnusableFile, ReadsAsNoFileSaysWhyAndIsNotSavedOver) {
  const fs::path path = GetParam().prepare(dir_);
  // Taken after the case has made its file, so the comparison at the end shows whether the refused
  // save left a temporary or removed something.
  const auto entriesBefore = FolderEntries(dir_);

  ::testing::internal::CaptureStderr();
  const ConfigReader reader(path);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(reader.Usable());
  std::string expected = GetParam().said;
  // Puts the path in place of the two characters "%s", which every case's message must contain,
  // since find gives npos otherwise.
  expected.replace(expected.find("%s"), 2, path.string());
  EXPECT_EQ(said, expected);
  EXPECT_TRUE(ReadConfiguration(reader).Groups.empty());

  // The save is tried on the same path and must fail there. Otherwise defaults read from an
  // unusable file could replace what the user has.
  EXPECT_FALSE(SaveConfiguration(path.string(), ExampleConfiguration()).ok);
  EXPECT_EQ(FolderEntries(dir_), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableFile,
    ::testing::Values(UnusableCase{"Fifo",
                                   [](const fs::path &dir) {
                                     ::mkfifo((dir / "Zarventa.ini").c_str(), 0600);
                                     // Opening a FIFO for reading normally waits for a writer, and
                                     // none comes here. The test would hang if the path were
                                     // opened without regard to its kind.
                                     return dir / "Zarventa.ini";
                                   },
                                   "Zarventa: cannot read %s: not a regular file\n"},
                      UnusableCase{"Folder",
                                   [](const fs::path &dir) {
                                     fs::create_directory(dir / "Zarventa.ini");
                                     return dir / "Zarventa.ini";
                                   },
                                   "Zarventa: cannot read %s: not a regular file\n"},
                      UnusableCase{"PathThroughAFile",
                                   [](const fs::path &dir) {
                                     // The parent in the path is a regular file, so the system's
                                     // own reason is "Not a directory". Such a path fails and does
                                     // not count as a missing file, which would read without a
                                     // message.
                                     WriteBytes(dir / "file", "x");
                                     return dir / "file" / "Zarventa.ini";
                                   },
                                   "Zarventa: cannot read %s: Not a directory\n"},
                      // A sparse file: no disk, and nothing of it may be read into memory.
                      UnusableCase{"LargerThan256MiB",
                                   [](const fs::path &dir) {
                                     WriteBytes(dir / "Zarventa.ini", "[Config]\nWait=1\n");
                                     // One byte above the limit is the smallest size that must be
                                     // refused. Growing the file this way keeps the valid settings
                                     // at its start, and they must not be read either.
                                     fs::resize_file(dir / "Zarventa.ini", kMaxConfigFileSize + 1);
                                     return dir / "Zarventa.ini";
                                   },
                                   "Zarventa: %s is larger than 256 MiB and is not read\n"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(Readers, UnreadableFileIsSaidWithItsReason) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  // The folder is opened to everyone so that only the file's own permission bits can refuse the
  // other user, and the reason is the one under test.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(ini_, fs::perms::none);
  const std::string path = ini_.string();
  // The read runs as an unprivileged user because root may read a file whatever its bits say. The
  // output is captured inside as well, around the reader that writes it.
  EXPECT_TRUE(testing::AsUnprivilegedUser([&] {
    ::testing::internal::CaptureStderr();
    const ConfigReader reader(path);
    const std::string said = ::testing::internal::GetCapturedStderr();
    return !reader.Usable() && said == "Zarventa: cannot read " + path + ": Permission denied\n";
  }));
}

// ---------------------------------------------------------------------------------
// The save

using Save = TempFolder;

TEST_F(Save, ExampleIntoNewFileByteForByte) {
  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  // The stored example fixes the exact form of a new file: the order of sections and keys, the
  // quoting and the line ends. A change to any of them must change that file too.
  EXPECT_EQ(ReadBytes(ini_), ReadBytes(ZARVENTA_TEST_DATA "/example.ini"));

  ConfigReader reader(ini_);
  // The raw line is split by a test helper too, so a mistake that writing and parsing have in
  // common does not go unseen.
  EXPECT_EQ(testing::SplitItemLine(reader.ReadString("Group0", "2", "")),
            (std::vector<std::string>{"Editor", R"(C:\Apps\Edit\edit.exe)",
                                      R"(/n "C:\Notes\to do.txt")", "1", "08:00", "12:00"}));
  ExpectSameConfiguration(ReadConfiguration(reader), ExampleConfiguration());
}

// The second save meets a file that already holds every value, and must not reorder, requote or
// add anything.
TEST_F(Save, SecondSaveOfTheSameConfigurationChangesNothing) {
  Configuration c = ExampleConfiguration();
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const std::string first = ReadBytes(ini_);
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  EXPECT_EQ(ReadBytes(ini_), first);
}

// Every other item changed: the unchanged stretches and the new lines are more pieces
// than one write of the system takes.
TEST_F(Save, ManyScatteredChangesAreAllWritten) {
  Configuration c = ExampleConfiguration();
  // A copy and not a reference, because assign may not be given an element of the vector it
  // overwrites.
  const TMyRec model = c.Groups[0].Items[0];
  c.Groups[0].Items.assign(3000, model);
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  // Changes the items at 0, 2, 4 and so on, 1500 of the 3000, so each new line stands between two
  // unchanged ones and no two changes can be joined.
  for (std::size_t p = 0; p < c.Groups[0].Items.size(); p += 2)
    c.Groups[0].Items[p].Title = "changed " + std::to_string(p);
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  ConfigReader reader(ini_);
  ExpectSameConfiguration(ReadConfiguration(reader), c);
  const std::string saved = ReadBytes(ini_);
  // With the file gone the next save writes all of it from nothing. The result must equal the file
  // made by changing lines in place, so no piece was lost, doubled or put out of order.
  std::remove(ini_.c_str());
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  EXPECT_EQ(ReadBytes(ini_), saved);
}

// Written by hand on another system: comments, blank lines, odd letter case, blanks
// around "=", CR LF, unknown keys and entries beyond the counts.
const std::string kForeign = "; Zarventa settings, edited by hand\r\n"
                             "\r\n"
                             "[config]\r\n"
                             "  grp_count = 1\r\n"
                             "StrtGrp=1\r\n"
                             "Intval = 250 \r\n"
                             "; the wait is in seconds\r\n"
                             "WAIT=  7\r\n"
                             "Theme=dark\r\n"
                             "\r\n"
                             "[GroupName]\r\n"
                             "0=Morning\r\n"
                             "1=\" Evening \"\r\n"
                             "2=Old group\r\n"
                             "\r\n"
                             "[Group0]\r\n"
                             "Prg_Count=1\r\n"
                             "1=\"Mail\",\"/usr/bin/mail\",\"\",0,00:00,00:00\r\n"
                             "2=\"Stale\",\"/usr/bin/stale\",\"\",0,00:00,00:00\r\n"
                             "; keep me\r\n"
                             "\r\n"
                             "[group1]\r\n"
                             "prg_count = 0\r\n"
                             "[Group2]\r\n"
                             "Prg_Count=1\r\n"
                             "1=\"Old\",\"/bin/old\",\"\",0,00:00,00:00\r\n";

TEST_F(Save, ForeignFileKeepsEveryByteTheSaveDoesNotOwn) {
  WriteBytes(ini_, kForeign);
  Configuration c = Load();
  // The count of 1 gives groups 0 and 1. The name and the section of group 2 lie beyond it and are
  // not loaded, but must stay in the file.
  ASSERT_EQ(c.Groups.size(), 2u);
  // The quotes around the name are taken off and the blanks inside them kept, which is what the
  // quotes are for.
  EXPECT_EQ(c.Groups[1].Name, " Evening ");
  EXPECT_EQ(c.Wait, 7);
  EXPECT_EQ(c.Intval, 250);

  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  EXPECT_EQ(ReadBytes(ini_), kForeign) << "an unchanged configuration rewrote bytes";

  c.Wait = 10;
  // This item needs a new line in a section that has none yet, and its arguments hold quotes.
  c.Groups[1].Items.push_back({"Top", "/usr/bin/xterm", "-e \"top\"", "1", "08:00", "12:00"});
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  // Only the number changes. The key's spelling and the two blanks after "=" stay as the user
  // wrote them.
  std::string expected = Replace(kForeign, "WAIT=  7\r\n", "WAIT=  10\r\n");
  // The new line follows the count, the last line of its section, and ends in CR LF like the rest
  // of the file. Each quote inside the arguments is doubled, so -e "top" is written as "-e
  // ""top""".
  expected = Replace(expected, "prg_count = 0\r\n",
                     "prg_count = 1\r\n"
                     "1=\"Top\",\"/usr/bin/xterm\",\"-e \"\"top\"\"\",1,08:00,12:00\r\n");
  EXPECT_EQ(ReadBytes(ini_), expected);

  // A third group reaches the stale entries again and takes them over in place.
  c.GrpCount = 2;
  // The last index and the list of groups have to grow together, as the save does not see a group
  // beyond the count as loaded.
  c.Groups.push_back({"Night", {{"Backup", "/bin/backup", "", "0", "00:00", "00:00"}}});
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  expected = Replace(expected, "  grp_count = 1\r\n", "  grp_count = 2\r\n");
  expected = Replace(expected, "2=Old group\r\n", "2=Night\r\n");
  // The old item line is rewritten where it stands. The count line of that section already says 1
  // and is not touched.
  expected = Replace(expected, "1=\"Old\",\"/bin/old\",", "1=\"Backup\",\"/bin/backup\",");
  EXPECT_EQ(ReadBytes(ini_), expected);
}

TEST_F(Save, GroupNamesReadBackUnchanged) {
  Configuration c;
  // Each name could be misread if written bare: blanks or tabs at the ends would be trimmed,
  // quotes at both ends taken off, and others look like a key, a comment or a section.
  const std::vector<std::string> names = {
      "  blanks at both ends  ", "\"in quotes\"", "'single'",  "", "\"", "a = b ; c",
      "[not a section]",         "\tTab\t",       "グループ１"};
  for (const std::string &name : names)
    c.Groups.push_back({name, {}});
  c.GrpCount = static_cast<std::int32_t>(names.size()) - 1;
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const Configuration back = Load();
  ASSERT_EQ(back.Groups.size(), names.size());
  for (std::size_t g = 0; g < names.size(); ++g)
    EXPECT_EQ(back.Groups[g].Name, names[g]);
}

TEST_F(Save, LineBreakInAValueCannotForgeAKey) {
  Configuration c;
  c.GrpCount = 0;
  c.Groups.push_back({"evil\n[Config]\nWait=1", {{"t\r\n2=x", "/p", "", "0", "00:00", "00:00"}}});
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const Configuration back = Load();
  EXPECT_EQ(back.Wait, 5);
  ASSERT_EQ(back.Groups.size(), 1u);
  // Each line break character becomes one blank, so the name stays on one line. In the title CR LF
  // gives two blanks.
  EXPECT_EQ(back.Groups[0].Name, "evil [Config] Wait=1");
  ASSERT_EQ(back.Groups[0].Items.size(), 1u);
  EXPECT_EQ(back.Groups[0].Items[0].Title, "t  2=x");
}

TEST_F(Save, ShiftJisFileStaysShiftJis) {
  const std::string original = ReadBytes(ZARVENTA_TEST_DATA "/shift_jis.ini");
  // Makes sure the test data really is in another encoding, since a file converted to UTF-8 by an
  // editor would pass the rest without testing anything.
  ASSERT_FALSE(IsValidUtf8(original));
  WriteBytes(ini_, original);
  Configuration c = Load();
  ASSERT_EQ(c.Groups.size(), 2u);
  EXPECT_EQ(c.Groups[0].Name, "グループ１");
  EXPECT_EQ(c.Groups[1].Name, "夜の作業");
  // 表 and 予 end in the byte of "\" in Shift-JIS; they must not split anything.
  EXPECT_EQ(c.Groups[1].Items, (std::vector<TMyRec>{{"表計算", R"(C:\表\計算.exe)",
                                                     "/表 \"予定.xls\"", "1", "18:00", "23:30"}}));

  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  // Nothing was edited, so not even a text that could be encoded in two ways may be written again.
  EXPECT_EQ(ReadBytes(ini_), original);

  c.Groups[1].Name = "夕方";
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  // The new name is written in Shift-JIS, and only its line differs. The second byte of its first
  // character, 0x5B, is that of "[", and must not be taken for the start of a section.
  EXPECT_EQ(ReadBytes(ini_),
            Replace(original, "1=\x96\xE9\x82\xCC\x8D\xEC\x8B\xC6\r\n", "1=\x97\x5B\x95\xFB\r\n"));
}

TEST_F(Save, CharacterShiftJisCannotHoldMovesTheFileToUtf8) {
  WriteBytes(ini_, ReadBytes(ZARVENTA_TEST_DATA "/shift_jis.ini"));
  Configuration c = Load();
  // Shift-JIS has no code for these characters. Writing them as "?" would lose the name, so the
  // whole file changes its encoding, not just this line.
  c.Groups[1].Name = "Café ☕ 🙂";
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const std::string bytes = ReadBytes(ini_);
  EXPECT_TRUE(IsValidUtf8(bytes));
  // The UTF-8 file gets no byte-order mark, as the file had none before.
  EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
  EXPECT_NE(bytes.find("\r\n"), std::string::npos) << "line ends were lost";
  // Texts that were not edited must read the same after the change of encoding.
  ExpectSameConfiguration(Load(), c);
}

// A file keeps the encoding it came in, byte-order mark and all, whatever the save writes.
TEST_F(Save, Utf8WithByteOrderMarkAndUtf16StayInTheirEncoding) {
  // The two bytes of the little-endian mark. In this order each ASCII character is followed by a
  // zero byte, which the loop adds.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string_view("; mine\r\n[Config]\r\nWait=9\r\n"))
    utf16 += {c, '\0'};
  for (const std::string &original :
       {std::string("\xEF\xBB\xBF; mine\n[Config]\nWait=9\n"), utf16}) {
    WriteBytes(ini_, original);
    const Configuration c = ExampleConfiguration();
    ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
    const std::string bytes = ReadBytes(ini_);
    // Four bytes cover the mark and the first character in both cases: three bytes and one in
    // UTF-8, two and two in UTF-16.
    EXPECT_EQ(bytes.substr(0, 4), original.substr(0, 4));
    EXPECT_EQ(IniDocument(bytes).Encoding(), IniDocument(original).Encoding());
    ExpectSameConfiguration(Load(), c);
  }
}

// One kind of path where a save must fail for everyone, root included.
struct Refusal {
  const char *name;
  std::function<fs::path(const fs::path &dir)> prepare; // gives the path to save to
};

class RefusedWrite : public TempFolder, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedWrite, ReportsPathKeepsOldFileLeavesNoTemporary) {
  const fs::path path = GetParam().prepare(dir_);
  const bool hadFile = fs::is_regular_file(path);
  const std::string before = hadFile ? ReadBytes(path) : std::string();
  // Taken after the case is prepared, so a folder it made counts as present and only what the save
  // leaves behind shows up.
  const auto entriesBefore = FolderEntries(dir_);

  Configuration big = ExampleConfiguration();
  // Makes the configuration large, 2000 items in one group, so a failure does not depend on the
  // whole text fitting into one small write.
  big.Groups[0].Items.resize(2000, big.Groups[0].Items[1]);
  const SaveResult result = SaveConfiguration(path, big);

  EXPECT_FALSE(result.ok);
  // The result names the path the caller asked for, which is what a message to the user needs.
  EXPECT_EQ(result.unwritable, path.string());
  if (hadFile) {
    EXPECT_EQ(ReadBytes(path), before);
  }
  EXPECT_EQ(FolderEntries(dir_), entriesBefore);
}

// Tests run as root, for whom permission bits refuse nothing; these refusals are real.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWrite,
    ::testing::Values(Refusal{"FolderDoesNotExist",
                              [](const fs::path &dir) { return dir / "gone" / "Zarventa.ini"; }},
                      Refusal{"PathIsAFolder",
                              [](const fs::path &dir) {
                                // The folder takes the very name of the file, so there is no file
                                // to replace and the folder must stay.
                                fs::create_directory(dir / "Zarventa.ini");
                                return dir / "Zarventa.ini";
                              }},
                      Refusal{"FolderRefusesNewFiles",
                              [](const fs::path &) { return fs::path("/proc/Zarventa.ini"); }}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(Save, ReadOnlyFileIsNotReplaced) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  // Everyone may create files in the folder, and that is all a rename over the old file needs. The
  // save must therefore look at the permissions of the file itself, or the read-only bit would
  // protect nothing.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string path = ini_.string();
  // Run as another user, since root could write the file whatever its bits say.
  EXPECT_TRUE(testing::AsUnprivilegedUser([&] {
    const SaveResult r = SaveConfiguration(path, ExampleConfiguration());
    return !r.ok && r.unwritable == path;
  }));
  EXPECT_EQ(ReadBytes(ini_), "[Config]\nWait=9\n");
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"Zarventa.ini"});
}

// The file a save replaces keeps its mode; a new one takes that of a new file.
TEST_F(Save, ModeOfTheReplacedFileIsKept) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  // Mode 0640 is neither the 0600 of a private temporary nor the usual mode of a new file, so a
  // mode that was not carried over shows.
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  EXPECT_EQ(fs::status(ini_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Save, SymbolicLinkIsWrittenThroughToItsTarget) {
  fs::create_directory(dir_ / "real");
  fs::create_directory(dir_ / "app");
  WriteBytes(dir_ / "real" / "Zarventa.ini", "; mine\n[Config]\nWait=9\n");
  const fs::path link = dir_ / "app" / "Zarventa.ini";
  // The relative target counts from the folder of the link, not from the current one. Resolved
  // wrongly, the save would write a new file elsewhere.
  fs::create_symlink("../real/Zarventa.ini", link);

  ASSERT_TRUE(SaveConfiguration(link, ExampleConfiguration()).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../real/Zarventa.ini");
  const std::string target = ReadBytes(dir_ / "real" / "Zarventa.ini");
  // The comment stays, Wait changes in its place, and the keys the section lacked are added after
  // it.
  EXPECT_TRUE(target.starts_with("; mine\n[Config]\nWait=5\nGrp_Count=1\n")) << target;
  // Neither folder may hold a temporary: not the one with the link, and not the one where the
  // replaced file lies.
  EXPECT_EQ(FolderEntries(dir_ / "app"), std::vector<std::string>{"Zarventa.ini"});
  EXPECT_EQ(FolderEntries(dir_ / "real"), std::vector<std::string>{"Zarventa.ini"});

  // A link whose target does not exist yet: the target is created, the link kept.
  const fs::path dangling = dir_ / "app" / "Other.ini";
  // This link is absolute and its target is missing, so there is no old file whose bytes or mode
  // could be taken over, and the result equals a save into a new file.
  fs::create_symlink(dir_ / "real" / "Other.ini", dangling);
  ASSERT_TRUE(SaveConfiguration(dangling, ExampleConfiguration()).ok);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(dir_ / "real" / "Other.ini"), ReadBytes(ZARVENTA_TEST_DATA "/example.ini"));
}

// ---------------------------------------------------------------------------------
// Item options, stored beside the item lines

constexpr const char *kWithOptions = "[Config]\n"
                                     "Grp_Count=1\n"
                                     "StrtGrp=0\n"
                                     "Intval=0\n"
                                     "Wait=5\n"
                                     "[GroupName]\n"
                                     "0=A\n"
                                     "1=B\n"
                                     "[Group0]\n"
                                     "Prg_Count=3\n"
                                     "1=\"One\",\"/a\",\"\",0,00:00,00:00\n"
                                     "1.Delay=30\n"
                                     "2=\"Two\",\"/b\",\"\",0,00:00,00:00\n"
                                     "2.skipifrunning=1\n"
                                     "2.Colour=blue\n"
                                     "3=\"Three\",\"/c\",\"\",0,00:00,00:00\n"
                                     "3.Weekdays=135\n"
                                     "3.Condition=unless-exists welcome done\n"
                                     "[Group1]\n"
                                     "Prg_Count=1\n"
                                     "1=\"Four\",\"/d\",\"\",0,00:00,00:00\n"
                                     "1.NetworkWait=60\n";

// Builds the options in the order delay, weekdays, network wait, skip, then the keys not known to
// the program. The condition is not among them, and a test that needs one sets it afterwards.
ItemOptions Options(std::int32_t delay, std::uint8_t days, std::int32_t wait, bool skip,
                    std::vector<std::pair<std::string, std::string>> unknown = {}) {
  return {delay, days, wait, skip, std::move(unknown)};
}

// Bit 0 is Monday, so the days 1, 3 and 5 of "Weekdays=135" set the bits 0, 2 and 4.
constexpr std::uint8_t kMonWedFri = 0b0010101;

TEST_F(Save, OptionsReadWithTheirItemsAndAnUnchangedSaveKeepsEveryByte) {
  WriteBytes(ini_, kWithOptions);
  const Configuration c = Load();
  ASSERT_EQ(c.Groups.size(), 2u);
  const auto &a = c.Groups[0].Items;
  ASSERT_EQ(a.size(), 3u);
  // Keys that are not there read as their defaults: every day, no network wait and no skipping.
  EXPECT_EQ(a[0].Options, Options(30, kEveryDay, 0, false));
  // The key is found although the file spells it in small letters. Colour means nothing to the
  // program and is kept with the item, without its number in front.
  EXPECT_EQ(a[1].Options, Options(0, kEveryDay, 0, true, {{"Colour", "blue"}}));
  ItemOptions third = Options(0, kMonWedFri, 0, false);
  third.Condition = "unless-exists welcome done";
  EXPECT_EQ(a[2].Options, third);
  EXPECT_EQ(c.Groups[1].Items.at(0).Options, Options(0, kEveryDay, 60, false));

  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  // The odd spelling and the unknown key are still there, and no key was added for an option at
  // its default.
  EXPECT_EQ(ReadBytes(ini_), kWithOptions);
}

// Came from a fault: a value past 32 bits read as the default, and the next save removed
// its key. Past the bound it reads as the bound; a text that is no number stays.
TEST_F(Save, AnOptionValueNotUnderstoodIsNeverRemoved) {
  const std::string before = "[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=1\n"
                             "1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
                             "1.Delay=99999999999\n1.NetworkWait=soon\n1.SkipIfRunning=yes\n";
  WriteBytes(ini_, before);
  const Configuration c = Load();
  // 99999999999 does not fit 32 bits. It must come out as the largest delay and not as 0, since an
  // option at its default would need no key and the user's setting would be gone.
  EXPECT_EQ(c.Groups.at(0).Items.at(0).Options.DelaySeconds, kMaxDelaySeconds);
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const std::string after = ReadBytes(ini_);
  // The delay is written back as the bound it was read as, 3600.
  EXPECT_NE(after.find("1.Delay=3600\n"), std::string::npos) << after;
  // These two texts read as no setting, but their lines stay as they are, so a typing mistake can
  // still be seen and put right.
  EXPECT_NE(after.find("1.NetworkWait=soon\n1.SkipIfRunning=yes\n"), std::string::npos) << after;
}

// Delete the first item, move the last one into the other group, then delete that group:
// each option stays with its item, written under the item's new number, and no key of
// an item that is gone, or that left its number, stays behind. The item lines beyond
// the counts stay, as they always have.
TEST_F(Save, OptionsFollowTheirItemsThroughEditsAndNoneIsLeftBehind) {
  WriteBytes(ini_, kWithOptions);
  Configuration c = Load();
  // A reference into the first group. It stays valid through the edits below, because no group is
  // added or removed, only items.
  auto &a = c.Groups[0].Items;
  a.erase(a.begin());
  // The copy is made before pop_back, while the last item still exists. It takes the first place,
  // so "Four" moves from number 1 to 2.
  c.Groups[1].Items.insert(c.Groups[1].Items.begin(), a.back());
  a.pop_back();
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  ExpectSameConfiguration(Load(), c);
  EXPECT_EQ(ReadBytes(ini_), "[Config]\n"
                             "Grp_Count=1\n"
                             "StrtGrp=0\n"
                             "Intval=0\n"
                             "Wait=5\n"
                             "[GroupName]\n"
                             "0=A\n"
                             "1=B\n"
                             "[Group0]\n"
                             "Prg_Count=1\n"
                             "1=\"Two\",\"/b\",\"\",0,00:00,00:00\n"
                             "2=\"Two\",\"/b\",\"\",0,00:00,00:00\n"
                             "3=\"Three\",\"/c\",\"\",0,00:00,00:00\n"
                             "1.SkipIfRunning=1\n"
                             "1.Colour=blue\n"
                             "[Group1]\n"
                             "Prg_Count=2\n"
                             "1=\"Three\",\"/c\",\"\",0,00:00,00:00\n"
                             "2=\"Four\",\"/d\",\"\",0,00:00,00:00\n"
                             "1.Weekdays=135\n"
                             "1.Condition=unless-exists welcome done\n"
                             "2.NetworkWait=60\n");
}

TEST_F(Save, ADeletedGroupTakesItsOptionsButLeavesItsLines) {
  WriteBytes(ini_, kWithOptions);
  Configuration c = Load();
  // The list and the last index are lowered together, as deleting the last group does.
  c.Groups.pop_back();
  c.GrpCount = 0;
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const std::string saved = ReadBytes(ini_);
  // The section keeps its count and its item line, so only the last index in Config hides the
  // group.
  EXPECT_NE(saved.find("[Group1]\nPrg_Count=1\n1=\"Four\",\"/d\",\"\",0,00:00,00:00\n"),
            std::string::npos);
  // Were the option key left in place, a group added later under this number could give its first
  // item a network wait that nobody set.
  EXPECT_EQ(saved.find("NetworkWait"), std::string::npos);
  ExpectSameConfiguration(Load(), c);
}

} // namespace
} // namespace zarventa
