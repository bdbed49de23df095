// The configuration file: item lines, integer rules, the readers and the save, on real
// files in a fresh temporary folder.
#include "launch/atomic_file.h"
#include "launch/config_file.h"
#include "launch/ini_document.h"
#include "launch/start_settings.h"

#include "fake_platform.h"
#include "file_size_limit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarventa {
namespace {

namespace fs = std::filesystem;

} // namespace

void PrintTo(const TMyRec &r, std::ostream *os) {
  *os << "{" << ::testing::PrintToString(r.Title) << ", " << ::testing::PrintToString(r.Path)
      << ", " << ::testing::PrintToString(r.CmdLin) << ", " << ::testing::PrintToString(r.Term)
      << ", " << ::testing::PrintToString(r.TermStart) << ", "
      << ::testing::PrintToString(r.TermEnd) << "}";
}

namespace {

std::string ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> FolderEntries(const fs::path &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Replace(std::string text, const std::string &from, const std::string &to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

class TempFolder : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zarventa-config-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ini_ = dir_ / "Zarventa.ini";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  Configuration Load() const {
    ConfigReader reader(ini_);
    return ReadConfiguration(reader);
  }

  fs::path dir_;
  fs::path ini_;
};

// ---------------------------------------------------------------------------------
// The item line

struct SplitCase {
  const char *name;
  std::string line;
  std::vector<std::string> fields;
};

class SplitItemLineTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitItemLineTable, YieldsFields) {
  EXPECT_EQ(SplitItemLine(GetParam().line), GetParam().fields);
}

// The load's record straight from the line must match the record built from its fields.
TEST_P(SplitItemLineTable, ParsesToTheRecordOfItsFields) {
  EXPECT_EQ(ParseItemLine(GetParam().line), RecordFromFields(GetParam().fields));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SplitItemLineTable,
    ::testing::Values(
        SplitCase{"EmptyMiddleField", "a,,b", {"a", "", "b"}},
        SplitCase{"TrailingCommaAddsNothing", "a,", {"a"}},
        SplitCase{"BlankEndsUnquotedField", "0 1", {"0", "1"}},
        SplitCase{"TextAfterClosingQuoteIsNewField", "\"ab\"cd", {"ab", "cd"}},
        SplitCase{"EmptyQuoted", "\"\"", {""}},
        SplitCase{"DoubledQuotes", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        SplitCase{"BlanksOutsideQuotesDropped", "\"x y\" , z", {"x y", "z"}},
        SplitCase{"EmptyLine", "", {}}, SplitCase{"OnlyBlanksAndControls", " \t\x01 ", {}},
        SplitCase{
            "UnclosedQuoteRunsToEnd", "\"Mail\",\"/usr/bin/ma,il", {"Mail", "/usr/bin/ma,il"}},
        SplitCase{"LeadingCommaGivesEmptyField", ",a", {"", "a"}},
        SplitCase{"UnclosedAfterDoubledQuote", "\"ab\"\"", {"ab\""}},
        SplitCase{"SeventhFieldKeptBySplit",
                  "1,2,\"3\",4,5,6,\"7\"",
                  {"1", "2", "3", "4", "5", "6", "7"}},
        SplitCase{"TabEndsUnquotedField", "a\tb", {"a", "b"}},
        // A NUL is stepped over by nothing; without a stop the walk would never end.
        SplitCase{"NulEndsTheLine", std::string("a,b\0c,d", 7), {"a", "b"}},
        SplitCase{"MultibyteTextIsOpaque", "\"グループ\",表,\"予定\"", {"グループ", "表", "予定"}},
        SplitCase{"ExampleEditorLine",
                  R"("Editor","C:\Apps\Edit\edit.exe","/n ""C:\Notes\to do.txt""",1,08:00,12:00)",
                  {"Editor", R"(C:\Apps\Edit\edit.exe)", R"(/n "C:\Notes\to do.txt")", "1", "08:00",
                   "12:00"}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ItemLine, ComposedLineSplitsBackToTheSameRecord) {
  const std::vector<TMyRec> records = {
      {"Mail", "/usr/bin/mail", "", "0", "00:00", "00:00"},
      {" both ends ", "/opt/a,b/run", "-e \"top\" , x", "1", "08:00", "12:00"},
      {"\"quoted\"", "\"\"", "\"", "0", "23:59", "00:00"},
      {"", "", "", "", "", ""},
  };
  for (const TMyRec &rec : records) {
    const std::string line = ComposeItemLine(rec);
    EXPECT_EQ(RecordFromFields(SplitItemLine(line)), rec) << line;
  }
  EXPECT_EQ(ComposeItemLine(records[0]), R"("Mail","/usr/bin/mail","",0,00:00,00:00)");
  EXPECT_EQ(ComposeItemLine(records[2]), R"("""quoted""","""""","""",0,23:59,00:00)");
}

TEST(ItemLine, StoredLineMatchesOnlyItsExactComposition) {
  const TMyRec rec{"\"q\" t", "/p", "", "1", "08:00", "12:00"};
  const std::string line = ComposeItemLine(rec);
  EXPECT_TRUE(IsComposedItemLine(line, rec));
  EXPECT_TRUE(IsComposedItemLine(R"("","","",,,)", TMyRec{}));
  // Lines that read back as the same record but are not what a save writes must be
  // rewritten, so they do not match.
  for (const std::string &other :
       {std::string(R"("""q"" t","/p","",1,08:00,12:0)"), line + ",", line.substr(1),
        std::string(R"("""q"" t" ,"/p","",1,08:00,12:00)"),
        std::string(R"("""q"" t","/p",,1,08:00,12:00)"),
        std::string(R"("""q" t","/p","",1,08:00,12:00)"), std::string()})
    EXPECT_FALSE(IsComposedItemLine(other, rec)) << other;
}

TEST(ItemLine, MissingFieldsAreEmptyAndExtraFieldsIgnored) {
  EXPECT_EQ(RecordFromFields({"t", "p"}), (TMyRec{"t", "p", "", "", "", ""}));
  EXPECT_EQ(RecordFromFields({"1", "2", "3", "4", "5", "6", "7"}),
            (TMyRec{"1", "2", "3", "4", "5", "6"}));
}

// ---------------------------------------------------------------------------------
// Integer rules

struct IntCase {
  const char *name;
  std::string text;
  std::int32_t expected; // with the default 5
};

class IntegerRules : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerRules, Convert) {
  EXPECT_EQ(StrToIntDef(GetParam().text, 5), GetParam().expected) << '"' << GetParam().text << '"';
}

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
  Configuration c;
  c.GrpCount = 1;
  c.StrtGrp = 0;
  c.Intval = 500;
  c.Wait = 5;
  c.Groups = {
      {"グループ１",
       {{"Mail", R"(C:\Apps\Mail\mail.exe)", "", "0", "00:00", "00:00"},
        {"Editor", R"(C:\Apps\Edit\edit.exe)", R"(/n "C:\Notes\to do.txt")", "1", "08:00",
         "12:00"}}},
      {"Evening", {{"Backup", R"(C:\Apps\Backup\run.bat)", "", "1", "22:00", "02:00"}}},
  };
  return c;
}

void ExpectSameConfiguration(const Configuration &a, const Configuration &b) {
  EXPECT_EQ(a.GrpCount, b.GrpCount);
  EXPECT_EQ(a.StrtGrp, b.StrtGrp);
  EXPECT_EQ(a.Intval, b.Intval);
  EXPECT_EQ(a.Wait, b.Wait);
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
  EXPECT_EQ(reader.HighestNumberedKey("Group0"), 0);
  const Configuration c = ReadConfiguration(reader);
  EXPECT_TRUE(c.Groups.empty());
  EXPECT_EQ(c.GrpCount, -1);
}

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
  EXPECT_EQ(reader.HighestNumberedKey("Group0"), 7);
  EXPECT_EQ(reader.LastGroupIndex(2147483647), 1023);
  const Configuration c = ReadConfiguration(reader);
  ASSERT_EQ(c.Groups.size(), 1024u);
  EXPECT_EQ(c.Groups[0].Items.size(), 2u);
  EXPECT_EQ(c.Groups[1023].Name, "Group1023");
}

TEST_F(Readers, GroupBoundRule) {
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

  WriteBytes(ini_, "[GroupName]\n3000=x\n");
  EXPECT_EQ(ConfigReader(ini_).LastGroupIndex(2147483647), 3000);
}

TEST_F(Readers, BytesThatAreNeitherUtf8NorShiftJis) {
  const std::string bytes =
      "[Config]\r\nGrp_Count=0\r\nStrtGrp=0\r\nIntval=\x81\xFF\x80\xFD\r\n"
      "Wait=5\r\n; \xFF\xFE\r\n[GroupName]\r\n0=ok\xA0\xFF\r\n[Group0]\r\n"
      "Prg_Count=1\r\n1=\"\x81\xFF\",\"/bin/true\",\"\",0,00:00,00:00\r\n\xFF";
  WriteBytes(ini_, bytes);
  Configuration c = Load();
  EXPECT_EQ(c.Intval, 0);
  ASSERT_EQ(c.Groups.size(), 1u);
  EXPECT_TRUE(c.Groups[0].Name.starts_with("ok")) << c.Groups[0].Name;
  EXPECT_NE(c.Groups[0].Name.find("\xEF\xBF\xBD"), std::string::npos);
  ASSERT_EQ(c.Groups[0].Items.size(), 1u);
  EXPECT_EQ(c.Groups[0].Items[0].Path, "/bin/true");
  EXPECT_TRUE(IsValidUtf8(c.Groups[0].Items[0].Title));

  // What the save writes is encodable; the undecodable bytes it does not own stay.
  c.Intval = 100;
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  EXPECT_EQ(ReadBytes(ini_), Replace(bytes, "Intval=\x81\xFF\x80\xFD", "Intval=100"));
}

// ---------------------------------------------------------------------------------
// The save

using Save = TempFolder;

TEST_F(Save, ExampleIntoNewFileByteForByte) {
  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  EXPECT_EQ(ReadBytes(ini_), ReadBytes(ZARVENTA_TEST_DATA "/example.ini"));

  ConfigReader reader(ini_);
  EXPECT_EQ(SplitItemLine(reader.ReadString("Group0", "2", "")),
            (std::vector<std::string>{"Editor", R"(C:\Apps\Edit\edit.exe)",
                                      R"(/n "C:\Notes\to do.txt")", "1", "08:00", "12:00"}));
  ExpectSameConfiguration(ReadConfiguration(reader), ExampleConfiguration());
}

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
  const TMyRec model = c.Groups[0].Items[0];
  c.Groups[0].Items.assign(3000, model);
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  for (std::size_t p = 0; p < c.Groups[0].Items.size(); p += 2)
    c.Groups[0].Items[p].Title = "changed " + std::to_string(p);
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  ConfigReader reader(ini_);
  ExpectSameConfiguration(ReadConfiguration(reader), c);
  const std::string saved = ReadBytes(ini_);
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
  ASSERT_EQ(c.Groups.size(), 2u);
  EXPECT_EQ(c.Groups[1].Name, " Evening ");
  EXPECT_EQ(c.Wait, 7);
  EXPECT_EQ(c.Intval, 250);

  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  EXPECT_EQ(ReadBytes(ini_), kForeign) << "an unchanged configuration rewrote bytes";

  c.Wait = 10;
  c.Groups[1].Items.push_back({"Top", "/usr/bin/xterm", "-e \"top\"", "1", "08:00", "12:00"});
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  std::string expected = Replace(kForeign, "WAIT=  7\r\n", "WAIT=  10\r\n");
  expected = Replace(expected, "prg_count = 0\r\n",
                     "prg_count = 1\r\n"
                     "1=\"Top\",\"/usr/bin/xterm\",\"-e \"\"top\"\"\",1,08:00,12:00\r\n");
  EXPECT_EQ(ReadBytes(ini_), expected);

  // A third group reaches the stale entries again and takes them over in place.
  c.GrpCount = 2;
  c.Groups.push_back({"Night", {{"Backup", "/bin/backup", "", "0", "00:00", "00:00"}}});
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  expected = Replace(expected, "  grp_count = 1\r\n", "  grp_count = 2\r\n");
  expected = Replace(expected, "2=Old group\r\n", "2=Night\r\n");
  expected = Replace(expected, "1=\"Old\",\"/bin/old\",", "1=\"Backup\",\"/bin/backup\",");
  EXPECT_EQ(ReadBytes(ini_), expected);
}

TEST_F(Save, GroupNamesReadBackUnchanged) {
  Configuration c;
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
  EXPECT_EQ(back.Groups[0].Name, "evil [Config] Wait=1");
  ASSERT_EQ(back.Groups[0].Items.size(), 1u);
  EXPECT_EQ(back.Groups[0].Items[0].Title, "t  2=x");
}

TEST_F(Save, ShiftJisFileStaysShiftJis) {
  const std::string original = ReadBytes(ZARVENTA_TEST_DATA "/shift_jis.ini");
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
  EXPECT_EQ(ReadBytes(ini_), original);

  c.Groups[1].Name = "夕方";
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  EXPECT_EQ(ReadBytes(ini_),
            Replace(original, "1=\x96\xE9\x82\xCC\x8D\xEC\x8B\xC6\r\n", "1=\x97\x5B\x95\xFB\r\n"));
}

TEST_F(Save, CharacterShiftJisCannotHoldMovesTheFileToUtf8) {
  WriteBytes(ini_, ReadBytes(ZARVENTA_TEST_DATA "/shift_jis.ini"));
  Configuration c = Load();
  c.Groups[1].Name = "Café ☕ 🙂";
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  const std::string bytes = ReadBytes(ini_);
  EXPECT_TRUE(IsValidUtf8(bytes));
  EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
  EXPECT_NE(bytes.find("\r\n"), std::string::npos) << "line ends were lost";
  ExpectSameConfiguration(Load(), c);
}

struct Refusal {
  const char *name;
  std::function<fs::path(const fs::path &dir)> prepare; // gives the path to save to
};

class RefusedWrite : public TempFolder, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedWrite, ReportsPathKeepsOldFileLeavesNoTemporary) {
  const fs::path path = GetParam().prepare(dir_);
  const bool hadFile = fs::is_regular_file(path);
  const std::string before = hadFile ? ReadBytes(path) : std::string();
  const auto entriesBefore = FolderEntries(dir_);

  Configuration big = ExampleConfiguration();
  big.Groups[0].Items.resize(2000, big.Groups[0].Items[1]);
  const SaveResult result = SaveConfiguration(path, big);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, path.string() + " に書き込めません");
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
                                fs::create_directory(dir / "Zarventa.ini");
                                return dir / "Zarventa.ini";
                              }},
                      Refusal{"FolderRefusesNewFiles",
                              [](const fs::path &) { return fs::path("/proc/Zarventa.ini"); }}),
    [](const auto &row) { return std::string(row.param.name); });

// The disk fills up in the middle of the write: the file size limit makes write() fail.
TEST_F(Save, DiskFullMidWriteKeepsOldFileAndLeavesNoTemporary) {
  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  const std::string before = ReadBytes(ini_);
  const auto entriesBefore = FolderEntries(dir_);

  Configuration big = ExampleConfiguration();
  big.Groups[0].Items.resize(2000, big.Groups[0].Items[1]);

  const SaveResult result = [&] {
    const testing::ScopedFileSizeLimit small(4096);
    return SaveConfiguration(ini_, big);
  }();

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, ini_.string() + " に書き込めません");
  EXPECT_EQ(ReadBytes(ini_), before);
  EXPECT_EQ(FolderEntries(dir_), entriesBefore);
}

TEST_F(Save, SymbolicLinkIsWrittenThroughToItsTarget) {
  fs::create_directory(dir_ / "real");
  fs::create_directory(dir_ / "app");
  WriteBytes(dir_ / "real" / "Zarventa.ini", "; mine\n[Config]\nWait=9\n");
  const fs::path link = dir_ / "app" / "Zarventa.ini";
  fs::create_symlink("../real/Zarventa.ini", link);

  ASSERT_TRUE(SaveConfiguration(link, ExampleConfiguration()).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../real/Zarventa.ini");
  const std::string target = ReadBytes(dir_ / "real" / "Zarventa.ini");
  EXPECT_TRUE(target.starts_with("; mine\n[Config]\nWait=5\nGrp_Count=1\n")) << target;
  EXPECT_EQ(FolderEntries(dir_ / "app"), std::vector<std::string>{"Zarventa.ini"});
  EXPECT_EQ(FolderEntries(dir_ / "real"), std::vector<std::string>{"Zarventa.ini"});

  // A link whose target does not exist yet: the target is created, the link kept.
  const fs::path dangling = dir_ / "app" / "Other.ini";
  fs::create_symlink(dir_ / "real" / "Other.ini", dangling);
  ASSERT_TRUE(SaveConfiguration(dangling, ExampleConfiguration()).ok);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(dir_ / "real" / "Other.ini"), ReadBytes(ZARVENTA_TEST_DATA "/example.ini"));
}

TEST_F(Save, PermissionBitsAreKept) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  EXPECT_EQ(fs::status(ini_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A new file gets the usual bits of a new file, not the temporary file's 0600.
  const mode_t old = ::umask(022);
  const fs::path fresh = dir_ / "New.ini";
  const bool ok = SaveConfiguration(fresh, ExampleConfiguration()).ok;
  ::umask(old);
  ASSERT_TRUE(ok);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
}

// ---------------------------------------------------------------------------------
// The saves of one window: the parse kept between them

// Whatever one ConfigFile remembers, each of its saves must leave the bytes that a save
// reading the file afresh would leave.
class KeptParse : public TempFolder {
protected:
  // What SaveConfiguration writes over a file holding `start` (none: no file).
  std::string FreshSave(const std::optional<std::string> &start, const Configuration &c) {
    const fs::path reference = dir_ / "reference.ini";
    std::remove(reference.c_str());
    if (start)
      WriteBytes(reference, *start);
    EXPECT_TRUE(SaveConfiguration(reference, c).ok);
    std::string bytes = ReadBytes(reference);
    std::remove(reference.c_str());
    return bytes;
  }

  // Saves through file and checks the result against a fresh save of the same start.
  void SaveAndCompare(ConfigFile &file, const Configuration &c, const std::string &step) {
    const std::optional<std::string> start =
        fs::exists(ini_) ? std::optional(ReadBytes(ini_)) : std::nullopt;
    const std::string expected = FreshSave(start, c);
    ASSERT_TRUE(file.Save(ini_, c).ok) << step;
    EXPECT_EQ(ReadBytes(ini_), expected) << step;
  }
};

TEST_F(KeptParse, EverySaveWritesWhatAFreshSaveWould) {
  WriteBytes(ini_, kForeign);
  ConfigFile file;
  Configuration c = file.Read(ini_);
  ExpectSameConfiguration(c, Load());
  const TMyRec added{"Added", "/usr/bin/added", "-x \"y\"", "1", "09:00", "10:00"};
  const std::vector<std::pair<std::string, std::function<void(Configuration &)>>> steps = {
      {"unchanged, after the read", [](Configuration &) {}},
      {"one item's command line", [](Configuration &k) { k.Groups[0].Items[0].CmdLin = "-v"; }},
      {"unchanged, after a save", [](Configuration &) {}},
      {"the same item back", [](Configuration &k) { k.Groups[0].Items[0].CmdLin.clear(); }},
      {"settings",
       [](Configuration &k) {
         k.Wait = 9;
         k.Intval = 0;
         k.StrtGrp = 0;
       }},
      {"an item added", [&](Configuration &k) { k.Groups[0].Items.push_back(added); }},
      {"the first item removed",
       [](Configuration &k) { k.Groups[0].Items.erase(k.Groups[0].Items.begin()); }},
      // Item 2 of group 0 is a stale hand-written line again beyond Prg_Count.
      {"an item dropped", [](Configuration &k) { k.Groups[0].Items.pop_back(); }},
      {"an item added over the stale line",
       [&](Configuration &k) { k.Groups[0].Items.push_back(added); }},
      {"a group renamed", [](Configuration &k) { k.Groups[1].Name = "Night"; }},
      {"a group added",
       [&](Configuration &k) {
         k.Groups.push_back({"Third", {added, added}});
         k.GrpCount = 2;
       }},
      {"a group removed",
       [](Configuration &k) {
         k.Groups.erase(k.Groups.begin() + 1);
         k.GrpCount = 1;
       }},
      {"a group added where the removed one's lines are",
       [&](Configuration &k) {
         k.Groups.push_back({"Fourth", {}});
         k.GrpCount = 2;
       }},
      {"a line break in a name", [](Configuration &k) { k.Groups[2].Name = "a\n[Config]"; }},
  };
  for (const auto &[step, change] : steps) {
    change(c);
    SaveAndCompare(file, c, step);
  }
}

// The save compares each item with the one last written at its place; an item taken for
// unchanged when it is not would be an edit lost. Edits that move the items around inside
// one group, each followed by a save.
TEST_F(KeptParse, EditsInsideAGroupAreEachWritten) {
  Configuration c;
  c.GrpCount = 0;
  c.Groups.push_back({"Group", {}});
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    c.Groups[0].Items.push_back({"Item " + n, "/usr/bin/item" + n, "-n " + n, "0", "", "17:00"});
  }
  const TMyRec middle = c.Groups[0].Items[2];
  ASSERT_TRUE(SaveConfiguration(ini_, c).ok);
  ConfigFile file;
  c = file.Read(ini_);
  ASSERT_EQ(c.Groups.size(), 1u);
  std::vector<TMyRec> &items = c.Groups[0].Items;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"unchanged", [] {}},
      {"the middle item made longer", [&] { items[2].Path += "/longer"; }},
      {"the next item given the middle one's old text", [&] { items[3] = middle; }},
      {"the first and last swapped", [&] { std::swap(items[0], items[4]); }},
      {"the first and last swapped back", [&] { std::swap(items[0], items[4]); }},
      {"the middle item back", [&] { items[2] = middle; }},
      {"one character of an item, same length", [&] { items[4].Title.back() = 'x'; }},
      // The six texts run together the same; only where one ends differs.
      {"the end of a band moved to its start",
       [&] { std::swap(items[1].TermStart, items[1].TermEnd); }},
      {"an item inserted at the front", [&] { items.insert(items.begin(), middle); }},
      {"the middle item removed", [&] { items.erase(items.begin() + 2); }},
      {"the last two removed", [&] { items.resize(items.size() - 2); }},
      {"an item added at the end", [&] { items.push_back(middle); }},
  };
  for (const auto &[step, change] : steps) {
    change();
    SaveAndCompare(file, c, step);
  }
}

struct OtherWriter {
  const char *name;
  std::function<void(const fs::path &ini, const struct stat &before)> write;
  bool fileStays = true;
};

void PrintTo(const OtherWriter &w, std::ostream *os) {
  *os << w.name;
}

// The bytes of a file of the same size, with "dark" turned "mild".
std::string OtherWritersBytes(const fs::path &ini) {
  return Replace(ReadBytes(ini), "Theme=dark", "Theme=mild");
}

void SetTimes(const fs::path &path, const struct stat &like) {
  const timespec times[2] = {like.st_atim, like.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class KeptParseOtherWriter : public KeptParse, public ::testing::WithParamInterface<OtherWriter> {};

// Between two saves someone else changes the file, leaving as much of its identity as it
// can; the next save must build on their file, not on the parse kept from before.
TEST_P(KeptParseOtherWriter, NextSaveStartsFromTheirFile) {
  WriteBytes(ini_, kForeign);
  ConfigFile file;
  Configuration c = file.Read(ini_);
  c.Wait = 8;
  SaveAndCompare(file, c, "before the other writer");
  struct stat before {};
  ASSERT_EQ(::stat(ini_.c_str(), &before), 0);

  GetParam().write(ini_, before);
  struct stat after {};
  // A file system whose clock has not moved on since the save would show the same ctime;
  // the times are set again until it shows, as any later writer's change would.
  while (GetParam().fileStays && ::stat(ini_.c_str(), &after) == 0 &&
         after.st_ino == before.st_ino && after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
         after.st_ctim.tv_nsec == before.st_ctim.tv_nsec) {
    ::usleep(1000);
    SetTimes(ini_, before);
  }

  c.Groups[0].Items[0].Title = "Post";
  SaveAndCompare(file, c, "after the other writer");
  EXPECT_EQ(ReadBytes(ini_).find("Theme=mild") != std::string::npos, GetParam().fileStays);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptParseOtherWriter,
    ::testing::Values(
        OtherWriter{"InPlaceSameSizeSameMtime",
                    [](const fs::path &ini, const struct stat &before) {
                      const std::string bytes = OtherWritersBytes(ini);
                      ASSERT_EQ(bytes.size(), static_cast<std::size_t>(before.st_size));
                      std::fstream out(ini, std::ios::binary | std::ios::in | std::ios::out);
                      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                      out.close();
                      SetTimes(ini, before);
                    }},
        OtherWriter{"ReplacedSameSizeSameMtime",
                    [](const fs::path &ini, const struct stat &before) {
                      const fs::path theirs = ini.parent_path() / "theirs.ini";
                      WriteBytes(theirs, OtherWritersBytes(ini));
                      SetTimes(theirs, before);
                      fs::rename(theirs, ini);
                    }},
        OtherWriter{"Removed", [](const fs::path &ini, const struct stat &) { fs::remove(ini); },
                    false}),
    [](const auto &row) { return std::string(row.param.name); });

// A save that fails half-way leaves the old file; the retry must write all that the
// failed one would have, although the kept parse had already taken its changes in.
TEST_F(KeptParse, SaveFailingMidWriteThenRetry) {
  WriteBytes(ini_, kForeign);
  ConfigFile file;
  Configuration c = file.Read(ini_);
  SaveAndCompare(file, c, "first");
  const std::string before = ReadBytes(ini_);

  c.Groups[0].Items.resize(2000, c.Groups[0].Items[0]);
  c.Groups[0].Items[1].Title = "second";
  c.Wait = 3;
  const SaveResult failed = [&] {
    const testing::ScopedFileSizeLimit small(4096);
    return file.Save(ini_, c);
  }();
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(ReadBytes(ini_), before);

  // The retry, with one of the failed save's changes undone and one kept.
  c.Groups[0].Items[1].Title = "Mail";
  SaveAndCompare(file, c, "retry");
  ExpectSameConfiguration(Load(), c);
}

// ---------------------------------------------------------------------------------
// Hostile and unusable files

// Runs body as an unprivileged user and gives its result; root ignores permission bits,
// so a root test forks a child that drops to "nobody" first. -1 when that fails.
int AsUnprivilegedUser(const std::function<int()> &body) {
  if (::geteuid() != 0)
    return body();
  const pid_t child = ::fork();
  if (child < 0)
    return -1;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
      ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100)
    return -1;
  return WEXITSTATUS(status);
}

using Unusable = TempFolder;

TEST_F(Unusable, ReadOnlyFileIsNotReplacedByASave) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string path = ini_.string();
  // 0: refused with the message; 1: saved; 2: refused with another message.
  const int outcome = AsUnprivilegedUser([&] {
    const SaveResult r = SaveConfiguration(path, ExampleConfiguration());
    return r.ok ? 1 : r.message == path + " に書き込めません" ? 0 : 2;
  });
  if (outcome < 0)
    GTEST_SKIP() << "cannot run as an unprivileged user here";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(ReadBytes(ini_), "[Config]\nWait=9\n");
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"Zarventa.ini"});
}

TEST_F(Unusable, UnreadableFileIsSaidWithItsReason) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::owner_write);
  const std::string path = ini_.string();
  const int outcome = AsUnprivilegedUser([&] {
    ::testing::internal::CaptureStderr();
    const ConfigReader reader(path);
    const std::string said = ::testing::internal::GetCapturedStderr();
    return !reader.Usable() && said == "Zarventa: cannot read " + path + ": Permission denied\n"
               ? 0
               : 1;
  });
  if (outcome < 0)
    GTEST_SKIP() << "cannot run as an unprivileged user here";
  EXPECT_EQ(outcome, 0);
}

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
  const auto entriesBefore = FolderEntries(dir_);

  ::testing::internal::CaptureStderr();
  const ConfigReader reader(path);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(reader.Usable());
  std::string expected = GetParam().said;
  expected.replace(expected.find("%s"), 2, path.string());
  EXPECT_EQ(said, expected);
  EXPECT_TRUE(ReadConfiguration(reader).Groups.empty());

  testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadStartSettings(platform, path.string(), true), std::nullopt);
  ::testing::internal::GetCapturedStderr();

  EXPECT_FALSE(SaveConfiguration(path.string(), ExampleConfiguration()).ok);
  EXPECT_EQ(FolderEntries(dir_), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableFile,
    ::testing::Values(UnusableCase{"Fifo",
                                   [](const fs::path &dir) {
                                     ::mkfifo((dir / "Zarventa.ini").c_str(), 0600);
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
                                     WriteBytes(dir / "file", "x");
                                     return dir / "file" / "Zarventa.ini";
                                   },
                                   "Zarventa: cannot read %s: Not a directory\n"},
                      // A sparse file: no disk, and nothing of it may be read into memory.
                      UnusableCase{"LargerThan256MiB",
                                   [](const fs::path &dir) {
                                     WriteBytes(dir / "Zarventa.ini", "[Config]\nWait=1\n");
                                     fs::resize_file(dir / "Zarventa.ini", kMaxConfigFileSize + 1);
                                     return dir / "Zarventa.ini";
                                   },
                                   "Zarventa: %s is larger than 256 MiB and is not read\n"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(Unusable, FileOfExactlyTheLimitIsStillRead) {
  WriteBytes(ini_, "[Config]\nWait=1\n");
  fs::resize_file(ini_, 1 << 20);
  const FileContents contents = ReadRegularFile(ini_, 1 << 20);
  EXPECT_EQ(contents.status, ReadStatus::Ok);
  EXPECT_EQ(contents.bytes.size(), std::size_t{1} << 20);
  EXPECT_EQ(ReadRegularFile(ini_, (1 << 20) - 1).status, ReadStatus::TooLarge);
}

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

TEST_P(GroupBound, VisitsAtMostTheHardLimitAndSaysSoOnce) {
  WriteBytes(ini_, GetParam().file);
  const ConfigReader reader(ini_);
  ::testing::internal::CaptureStderr();
  const std::vector<std::string> names = ReadGroupNames(reader, MissingGroupName::Empty);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(static_cast<std::int64_t>(names.size()), std::int64_t{GetParam().last} + 1);
  EXPECT_EQ(said, GetParam().said
                      ? "Zarventa: " + ini_.string() + ": groups after group 65535 are ignored\n"
                      : "");
}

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

using SaveKeeps = TempFolder;

TEST_F(SaveKeeps, ExtendedAttributesAndAccessList) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(::setxattr(ini_.c_str(), "user.zarventa.note", "kept", 4, 0), 0);
  // user::rw- user:1234:rw- group::r-- mask::rw- other::---, as the kernel stores it.
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  const Entry entries[] = {
      {0x01, 6, ~0u}, {0x02, 6, 1234}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
  std::string acl(4, '\0');
  acl[0] = 2;
  for (const Entry &e : entries)
    acl.append(reinterpret_cast<const char *>(&e), sizeof e);
  if (::setxattr(ini_.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no access lists on this file system";
  const auto modeBefore = fs::status(ini_).permissions();

  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  char note[16] = {};
  EXPECT_EQ(::getxattr(ini_.c_str(), "user.zarventa.note", note, sizeof note), 4);
  EXPECT_EQ(std::string(note), "kept");
  std::string after(acl.size() + 64, '\0');
  const ssize_t size =
      ::getxattr(ini_.c_str(), "system.posix_acl_access", after.data(), after.size());
  ASSERT_GT(size, 0) << "the access list was dropped, and the mask became the group's bits";
  after.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(after, acl);
  EXPECT_EQ(fs::status(ini_).permissions(), modeBefore);
}

TEST_F(SaveKeeps, OnlyItsOwnTemporariesOfDeadSavesAreRemoved) {
  WriteBytes(ini_, "[Config]\nWait=9\n");
  const std::vector<std::string> stale = {".Zarventa.ini.save-AbCd1234",
                                          ".Zarventa.ini.save-zzzzzzzz"};
  const std::vector<std::string> others = {".Zarventa.ini.save-short", ".Other.ini.save-AbCd1234",
                                           "Zarventa.ini.save-AbCd1234",
                                           ".Zarventa.ini.save-Ab-d1234"};
  for (const auto &name : stale)
    WriteBytes(dir_ / name, "partial");
  for (const auto &name : others)
    WriteBytes(dir_ / name, "not ours");
  // A save still writing holds a lock on its temporary.
  const fs::path live = dir_ / ".Zarventa.ini.save-Live0000";
  WriteBytes(live, "in progress");
  const int liveFd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(liveFd, 0);
  ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

  ASSERT_TRUE(SaveConfiguration(ini_, ExampleConfiguration()).ok);
  ::close(liveFd);
  std::vector<std::string> expected = others;
  expected.push_back(live.filename().string());
  expected.push_back("Zarventa.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(dir_), expected);
}

TEST_F(SaveKeeps, NewFileTakesTheUmask) {
  const mode_t old = ::umask(027);
  const bool ok = SaveConfiguration(ini_, ExampleConfiguration()).ok;
  ::umask(old);
  ASSERT_TRUE(ok);
  EXPECT_EQ(fs::status(ini_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---------------------------------------------------------------------------------
// The walks shared by every reader, and the start window's rules

TEST_F(Readers, StartWindowAndConfigurationWindowWalkTheSameGroups) {
  WriteBytes(ini_, "[Config]\nGrp_Count=2\nIntval=300\nStrtGrp=1\nWait=0x1E\n"
                   "[GroupName]\n0=\n2=Two\n"
                   "[Group2]\nPrg_Count=2\n2=\"b\",\"/b\",\"\",0,00:00,00:00\n"
                   "1=\"a\",\"/a\",\"\",0,00:00,00:00\n");
  const ConfigReader reader(ini_);
  EXPECT_EQ(ReadGroupNames(reader, MissingGroupName::Empty),
            (std::vector<std::string>{"", "", "Two"}));
  EXPECT_EQ(ReadGroupNames(reader, MissingGroupName::SectionName),
            (std::vector<std::string>{"", "Group1", "Two"}));
  EXPECT_EQ(ReadGroupItems(reader, 2),
            (std::vector<TMyRec>{{"a", "/a", "", "0", "00:00", "00:00"},
                                 {"b", "/b", "", "0", "00:00", "00:00"}}));
  EXPECT_TRUE(ReadGroupItems(reader, 1).empty());

  testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  const auto start = ReadStartSettings(platform, ini_.string(), true);
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->GroupNames, (std::vector<std::string>{"", "", "Two"}));
  EXPECT_EQ(start->Intval, 300);
  EXPECT_EQ(start->Wait, 30);
  EXPECT_EQ(start->StrtGrp, 1);
  EXPECT_EQ(ReadStartSettings(platform, ini_.string(), false)->Wait, std::nullopt);
  EXPECT_EQ(ReadStartSettings(platform, (dir_ / "none.ini").string(), true), std::nullopt);
}

TEST(CountdownInterval, OnlyAWaitThatCanFireCountsDown) {
  const std::vector<std::pair<std::int32_t, std::optional<std::int32_t>>> cases = {
      {5, 5000},
      {1, 1000},
      {2147483, 2147483000},
      {0, std::nullopt},
      {-1, std::nullopt},
      {2147484, std::nullopt},
      {std::numeric_limits<std::int32_t>::max(), std::nullopt},
      {std::numeric_limits<std::int32_t>::min(), std::nullopt},
  };
  for (const auto &[wait, interval] : cases)
    EXPECT_EQ(CountdownInterval(wait), interval) << "wait " << wait;
}

TEST(FallbackGroup, OnlyAConfigurationWithoutGroupsGetsIt) {
  struct Case {
    const char *name;
    Configuration before;
    std::vector<std::string> names;
    std::int32_t grpCount;
  };
  Configuration two;
  two.GrpCount = 1;
  two.Groups = {{"a", {}}, {"b", {}}};
  Configuration negative;
  negative.GrpCount = -7;
  for (const Case &c : {Case{"None", Configuration{}, {"グループ１"}, 0},
                        Case{"NegativeCount", negative, {"グループ１"}, 0},
                        Case{"TwoGroups", two, {"a", "b"}, 1}}) {
    Configuration config = c.before;
    EXPECT_EQ(AddFallbackGroup(config), c.before.Groups.empty()) << c.name;
    std::vector<std::string> names;
    for (const SavedGroup &g : config.Groups) {
      names.push_back(g.Name);
      EXPECT_TRUE(g.Items.empty()) << c.name;
    }
    EXPECT_EQ(names, c.names) << c.name;
    EXPECT_EQ(config.GrpCount, c.grpCount) << c.name;
  }
}

} // namespace
} // namespace zarventa
