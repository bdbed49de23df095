// Parameters split as a shell splits words, with nothing evaluated.
#include "platform/shell_words.h"
#include "shell_quote.h"

#include <gtest/gtest.h>

namespace zarventa {
namespace {

struct WordsCase {
  const char *name;
  std::string text;
  std::vector<std::string> words;
};

void PrintTo(const WordsCase &c, std::ostream *os) {
  *os << c.name;
}

class SplitShellWordsTable : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SplitShellWordsTable, Splits) {
  EXPECT_EQ(SplitShellWords(GetParam().text), GetParam().words) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Words, SplitShellWordsTable,
    ::testing::Values(WordsCase{"Empty", "", {}}, WordsCase{"OnlyBlanks", " \t\n ", {}},
                      WordsCase{"BlanksSeparate", "  a b\t\tc\nd  ", {"a", "b", "c", "d"}},
                      WordsCase{"DoubleQuotesKeepBlanks", "\"x  y\" z", {"x  y", "z"}},
                      WordsCase{"SingleQuotesKeepEverything", "'a \\ \" $b'", {"a \\ \" $b"}},
                      WordsCase{"QuotedPartsJoin", "pre\"mid dle\"'post'", {"premid dlepost"}},
                      WordsCase{"DoubledQuotesJoinNotEscape", "\"say \"\"hi\"\"\"", {"say hi"}},
                      WordsCase{"EmptyQuotesMakeEmptyWords", "a \"\" '' b", {"a", "", "", "b"}},
                      WordsCase{"LoneEmptyQuotes", "\"\"", {""}}),
    [](const auto &row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Backslashes, SplitShellWordsTable,
    ::testing::Values(
        WordsCase{"EscapesBlankOutsideQuotes", "a\\ b c", {"a b", "c"}},
        WordsCase{"EscapesQuoteOutsideQuotes", "\\\"x\\'", {"\"x'"}},
        WordsCase{"DoubledBackslashOutsideQuotes", "c:\\\\dir", {"c:\\dir"}},
        WordsCase{"DroppedBeforeOrdinaryCharOutsideQuotes", "C:\\Notes\\x", {"C:Notesx"}},
        WordsCase{"KeptBeforeOrdinaryCharInDoubleQuotes", "\"C:\\Notes\\x\"", {"C:\\Notes\\x"}},
        WordsCase{"EscapesSpecialsInDoubleQuotes", "\"\\\" \\$ \\` \\\\\"", {"\" $ ` \\"}},
        WordsCase{"LiteralInSingleQuotes", "'a\\'", {"a\\"}},
        WordsCase{"NewlineContinuation", "ab\\\ncd", {"abcd"}},
        WordsCase{"TrailingBackslashStays", "ab\\", {"ab\\"}}),
    [](const auto &row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NothingEvaluated, SplitShellWordsTable,
    ::testing::Values(WordsCase{"Variables", "$HOME ${PATH}", {"$HOME", "${PATH}"}},
                      WordsCase{"CommandSubstitution", "`id` $(id)", {"`id`", "$(id)"}},
                      WordsCase{"Globs", "* ?.txt ~", {"*", "?.txt", "~"}},
                      WordsCase{
                          "Operators", "a;b | c && d > e", {"a;b", "|", "c", "&&", "d", ">", "e"}},
                      WordsCase{"HashIsNoComment", "#a b", {"#a", "b"}}),
    [](const auto &row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(UnclosedQuotes, SplitShellWordsTable,
                         ::testing::Values(WordsCase{"DoubleRunsToTheEnd", "a \"b c", {"a", "b c"}},
                                           WordsCase{"SingleRunsToTheEnd", "a 'b c", {"a", "b c"}}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(SplitShellWordsMarked, TellsWhichCharactersQuotesKept) {
  const auto words = SplitShellWordsMarked("a\"b c\"\\d'e'f %g");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].text, "ab cdef");
  EXPECT_EQ(words[0].quoted, (std::vector<bool>{false, true, true, true, true, true, false}));
  EXPECT_EQ(words[1].text, "%g");
  EXPECT_EQ(words[1].quoted, (std::vector<bool>{false, false}));
}

TEST(QuoteShellWord, ReadsBackAsTheSameOneWord) {
  for (const std::string text :
       {"", "plain/path-1.0_x:y,z@host+%", "a b", "it's", "'", "''", "say \"hi\"", "$(id)", "`id`",
        "a;b", "line\nnext", "back\\slash", "~user", "*", "a=b", "#x", "tab\there"}) {
    const std::string quoted = testing::QuoteShellWord(text);
    EXPECT_EQ(SplitShellWords(quoted), std::vector<std::string>{text}) << quoted;
  }
  EXPECT_EQ(testing::QuoteShellWord("/d/a.txt"), "/d/a.txt"); // nothing to protect: left readable
  EXPECT_EQ(testing::QuoteShellWord("a=b"), "'a=b'");         // else an assignment in first place
}

} // namespace
} // namespace zarventa
