// The item line: how a stored line reads, held to a plain character-by-character reading,
// and what a save composes from a record.
#include "launch/item_line.h"

#include "item_line_oracle.h"
#include "record_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarventa {

namespace {

struct SplitCase {
  const char *name;
  std::string line;
  std::vector<std::string> fields;
};

class ItemLineReading : public ::testing::TestWithParam<SplitCase> {};

// The plain reading gives the fields of the table, and ParseItemLine the first six of them.
TEST_P(ItemLineReading, GivesTheFirstSixFields) {
  const SplitCase &c = GetParam();
  EXPECT_EQ(testing::SplitItemLine(c.line), c.fields);
  EXPECT_EQ(ParseItemLine(c.line), testing::RecordOfFields(c.fields));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ItemLineReading,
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
        SplitCase{
            "SeventhFieldIgnored", "1,2,\"3\",4,5,6,\"7\"", {"1", "2", "3", "4", "5", "6", "7"}},
        SplitCase{"TwoFieldsLeaveTheRestEmpty", "t,p", {"t", "p"}},
        SplitCase{"TabEndsUnquotedField", "a\tb", {"a", "b"}},
        // A NUL is stepped over by nothing; without a stop the walk would never end.
        SplitCase{"NulEndsTheLine", std::string("a,b\0c,d", 7), {"a", "b"}},
        SplitCase{"MultibyteTextIsOpaque", "\"グループ\",表,\"予定\"", {"グループ", "表", "予定"}},
        SplitCase{"ExampleEditorLine",
                  R"("Editor","C:\Apps\Edit\edit.exe","/n ""C:\Notes\to do.txt""",1,08:00,12:00)",
                  {"Editor", R"(C:\Apps\Edit\edit.exe)", R"(/n "C:\Notes\to do.txt")", "1", "08:00",
                   "12:00"}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ItemLine, ComposedLineReadsBackAsTheSameRecord) {
  struct Case {
    TMyRec rec;
    const char *line; // nullptr: only the round trip is checked
  };
  const std::vector<Case> cases = {
      {{"Mail", "/usr/bin/mail", "", "0", "00:00", "00:00"},
       R"("Mail","/usr/bin/mail","",0,00:00,00:00)"},
      {{"\"quoted\"", "\"\"", "\"", "0", "23:59", "00:00"},
       R"("""quoted""","""""","""",0,23:59,00:00)"},
      {{" both ends ", "/opt/a,b/run", "-e \"top\" , x", "1", "08:00", "12:00"}, nullptr},
      {{"", "", "", "", "", ""}, R"("","","",,,)"},
  };
  for (const Case &c : cases) {
    std::string line = "left over from the item before";
    ComposeItemLine(c.rec, line);
    if (c.line) {
      EXPECT_EQ(line, c.line);
    }
    EXPECT_EQ(ParseItemLine(line), c.rec) << line;
  }
}

} // namespace
} // namespace zarventa
