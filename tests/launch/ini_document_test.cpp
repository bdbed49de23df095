// The INI layer on its own: the reading rules of the Windows profile functions, edits
// in place, and the encodings a file may come in.
#include "launch/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarventa {
namespace {

// One row of the reading table: the bytes of a whole file, a lookup by section and key, and the
// result the lookup must give.
struct ReadCase {
  const char *name;
  // An owned string, because the UTF-16 rows hold zero bytes and pass their length; a plain C
  // string would end at the first zero.
  std::string file;
  const char *section;
  const char *key;
  // An empty string is a different answer: "k=" gives a key that is present with an empty value,
  // while a line "k" gives no key.
  std::optional<std::string> value; // nothing: the key is not found
};

class IniReadingRules : public ::testing::TestWithParam<ReadCase> {};

// Runs once per row of the table instantiated below. Each row parses its own document, so no row
// depends on another.
TEST_P(IniReadingRules, Find) {
  const ReadCase &c = GetParam();
  IniDocument doc(c.file);
  const auto found = doc.Find(c.section, c.key);
  // Copies what was found into an owned string so that both sides have the same optional type.
  // Comparing optionals keeps "not found" apart from "found, but empty".
  EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.value);
}

// Rows that hold zero bytes give their length, which must match the literal. Utf16LeWithBom is 22
// bytes: 2 for the mark, 6 for "[S]", 4 for CR LF, 4 for "k=", 2 for the value and 4 for the last
// CR LF. Literals are split before "a" because that is a hex digit and would be read into the
// escape. In the surrogate row, D83D and DE42 join to U+1F642. In the invalid Shift-JIS pair, 20
// cannot follow 81, so 81 alone becomes U+FFFD and the blank survives.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniReadingRules,
    ::testing::Values(
        ReadCase{"NamesIgnoreLetterCase", "[Config]\nWait=5\n", "cONFIG", "wait", "5"},
        ReadCase{"BlanksAroundNamesAndValues", "  [ Config ]  \n \t Wait \t= \t5 \t\n", "Config",
                 "Wait", "5"},
        ReadCase{"EnclosingDoubleQuotesRemoved", "[S]\nk=\"  kept blanks  \"\n", "S", "k",
                 "  kept blanks  "},
        ReadCase{"EnclosingSingleQuotesRemoved", "[S]\nk='x'\n", "S", "k", "x"},
        ReadCase{"OnlyOnePairRemoved", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
        ReadCase{"MismatchedQuotesKept", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
        ReadCase{"LoneQuoteKept", "[S]\nk=\"\n", "S", "k", "\""},
        ReadCase{"QuotesInsideKept", "[S]\nk=\"a\",\"b\",0\n", "S", "k", "\"a\",\"b\",0"},
        ReadCase{"CommentLine", "[S]\n ;k=1\n", "S", ";k", std::nullopt},
        ReadCase{"NoInlineComments", "[S]\nk=1 ; not a comment\n", "S", "k", "1 ; not a comment"},
        ReadCase{"FirstDuplicateKeyWins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
        ReadCase{"FirstDuplicateSectionWins", "[S]\nk=1\n[s]\nk=2\nj=3\n", "S", "k", "1"},
        ReadCase{"LaterDuplicateSectionIgnored", "[S]\nk=1\n[s]\nk=2\nj=3\n", "S", "j",
                 std::nullopt},
        ReadCase{"CrLfLineEnds", "[S]\r\nk=1\r\nj=2\r\n", "S", "j", "2"},
        ReadCase{"CrLineEnds", "[S]\rk=1\rj=2\r", "S", "j", "2"},
        ReadCase{"MixedLineEnds", "[S]\nk=1\r\nj=2\rm=3", "S", "m", "3"},
        ReadCase{"ValueKeepsLaterEquals", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"EmptyValueIsPresent", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"LineWithoutEqualsIsNoKey", "[S]\nk\n", "S", "k", std::nullopt},
        ReadCase{"KeyBeforeAnySectionBelongsToNone", "k=0\n[S]\n", "S", "k", std::nullopt},
        ReadCase{"TextAfterClosingBracketIgnored", "[S] trailing\nk=1\n", "S", "k", "1"},
        ReadCase{"SectionNameUpToFirstBracket", "[a]b]\nk=1\n", "a", "k", "1"},
        ReadCase{"NoLineEndAtEndOfFile", "[S]\nk=last", "S", "k", "last"},
        ReadCase{"MissingSection", "[S]\nk=1\n", "T", "k", std::nullopt},
        ReadCase{"ValueLongerThanAWindowsBuffer", "[S]\nk=" + std::string(5000, 'v') + "\n", "S",
                 "k", std::string(5000, 'v')},
        ReadCase{"Utf8WithBom", "\xEF\xBB\xBF[S]\nk=グループ\n", "S", "k", "グループ"},
        ReadCase{"Utf16LeWithBom",
                 std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xB0\x30\r\0\n\0", 22), "S", "k",
                 "グ"},
        ReadCase{"ShiftJisHalfWidthKatakana", "[S]\nk=\xB1\xB2\n", "S", "k", "ｱｲ"},
        ReadCase{"Utf16SurrogatePair",
                 std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x3D\xD8\x42\xDE", 18), "S", "k", "🙂"},
        ReadCase{"Utf16LoneSurrogateIsOneReplacement",
                 std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x3D\xD8"
                             "a\0",
                             18),
                 "S", "k",
                 "\xEF\xBF\xBD"
                 "a"},
        ReadCase{"ShiftJisInvalidPairKeepsItsSecondByte", "[S]\nk=\x81\x20x\x83\x4F\n", "S", "k",
                 "\xEF\xBF\xBD xグ"},
        ReadCase{"Utf16OddTrailingByte", std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0a\0b", 17), "S",
                 "k", "a\xEF\xBF\xBD"}),
    [](const auto &row) { return std::string(row.param.name); });

// One row of the writing table: a file, a single write into it, and the exact bytes the document
// must then serialize to.
struct WriteCase {
  const char *name;
  std::string before;
  const char *section;
  const char *key;
  std::string value;
  std::string after;
};

class IniWriting : public ::testing::TestWithParam<WriteCase> {};

// Each row checks the write twice: by the bytes of the file, and by a lookup in the same document.
TEST_P(IniWriting, ChangesOnlyWhatTheWriteOwns) {
  const WriteCase &c = GetParam();
  IniDocument doc(c.before);
  doc.WriteString(c.section, c.key, c.value);
  // A comparison of the whole file, so a change to spacing, key spelling, comments, line ends or
  // byte-order mark fails the row as surely as a wrong value.
  EXPECT_EQ(doc.Serialize(), c.after);
  // Looks in the edited document without parsing again, so lookups must follow a write at once.
  // The value must come back without the quotes the write added. The marker "<missing>" keeps a
  // lost key from passing as the empty value of the EmptyValue row.
  EXPECT_EQ(doc.Find(c.section, c.key).value_or("<missing>"), c.value);
}

// The quoting rows follow from reading, which strips blanks and one enclosing pair of quotes. A
// value of a with a blank on each side is written in quotes, and a value that is itself quoted
// gets a second pair, so one strip gives it back. The item line begins with a quote but ends in a
// digit, so nothing would be stripped and it is written bare. SameValueLeavesLineAlone shows that
// the new value is compared with the value as read: '1' already reads as 1, so its quotes and
// blanks stay. In the last row the emoji has no Shift-JIS form, so the old value is converted to
// UTF-8 too.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniWriting,
    ::testing::Values(
        WriteCase{"NewFile", "", "Config", "Wait", "5", "[Config]\nWait=5\n"},
        WriteCase{"InPlaceKeepsLayoutAndKeySpelling", "[s]\r\n  WAIT = 1  \r\n", "S", "wait", "25",
                  "[s]\r\n  WAIT = 25  \r\n"},
        WriteCase{"SameValueLeavesLineAlone", "[S]\nk=  '1'  \n", "S", "k", "1",
                  "[S]\nk=  '1'  \n"},
        WriteCase{"NewKeyAfterLastKeyBeforeComments", "[S]\nk=1\n\n; note\n[T]\nx=1\n", "S", "j",
                  "2", "[S]\nk=1\nj=2\n\n; note\n[T]\nx=1\n"},
        WriteCase{"NewKeyInSectionWithoutKeys", "[S]\n; note\n", "S", "j", "2",
                  "[S]\nj=2\n; note\n"},
        WriteCase{"NewSectionAtEndWithTheFilesLineEnds", "[S]\r\nk=1\r\n", "T", "j", "2",
                  "[S]\r\nk=1\r\n[T]\r\nj=2\r\n"},
        WriteCase{"LastLineWithoutLineEndGetsOne", "[S]\nk=1", "T", "j", "2",
                  "[S]\nk=1\n[T]\nj=2\n"},
        WriteCase{"InsertAfterUnterminatedLastLine", "[S]\rk=1", "S", "j", "2", "[S]\rk=1\rj=2\r"},
        WriteCase{"WritesIntoFirstOfDuplicateSections", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "3",
                  "[S]\nk=3\n[S]\nk=2\n"},
        WriteCase{"EmptyValue", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
        WriteCase{"BlanksAtEndsGetProtectiveQuotes", "", "S", "k", " a ", "[S]\nk=\" a \"\n"},
        WriteCase{"EnclosingQuotesGetProtectiveQuotes", "", "S", "k", "\"q\"",
                  "[S]\nk=\"\"q\"\"\n"},
        WriteCase{"EnclosingSingleQuotesGetProtectiveQuotes", "", "S", "k", "'q'",
                  "[S]\nk=\"'q'\"\n"},
        WriteCase{"ItemLineNeedsNoQuotes", "", "S", "1", "\"a\",\"b\",\"\",0,00:00,00:00",
                  "[S]\n1=\"a\",\"b\",\"\",0,00:00,00:00\n"},
        WriteCase{"Utf8BomKept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "j", "グ",
                  "\xEF\xBB\xBF[S]\r\nk=1\r\nj=グ\r\n"},
        WriteCase{"Utf16LeKept", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0", 12), "S", "j", "グ",
                  std::string("\xFF\xFE[\0S\0]\0\r\0\n\0j\0=\0\xB0\x30\r\0\n\0", 22)},
        WriteCase{"ShiftJisKept", "[S]\r\nk=\x83\x4F\r\n", "S", "j", "表",
                  "[S]\r\nk=\x83\x4F\r\nj=\x95\x5C\r\n"},
        WriteCase{"ShiftJisThatCannotHoldItBecomesUtf8", "[S]\r\nk=\x83\x4F\r\n", "S", "j", "🙂",
                  "[S]\r\nk=グ\r\nj=🙂\r\n"}),
    [](const auto &row) { return std::string(row.param.name); });

// A byte-order mark decides where there is one. Without it, empty input and valid UTF-8 count as
// UTF-8. The bytes 83 4F are not valid UTF-8, since 83 can only continue a character, and the file
// is taken as Shift-JIS.
TEST(IniDocumentEncoding, DetectedFromTheBytes) {
  EXPECT_EQ(IniDocument("").Encoding(), IniEncoding::Utf8);
  EXPECT_EQ(IniDocument("[S]\nk=グ\n").Encoding(), IniEncoding::Utf8);
  EXPECT_EQ(IniDocument("\xEF\xBB\xBF[S]\n").Encoding(), IniEncoding::Utf8Bom);
  EXPECT_EQ(IniDocument(std::string("\xFF\xFE[\0", 4)).Encoding(), IniEncoding::Utf16Le);
  EXPECT_EQ(IniDocument("[S]\nk=\x83\x4F\n").Encoding(), IniEncoding::ShiftJis);
  // Overlong forms and surrogates are not UTF-8.
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
  // These three bytes would decode to U+D800, the first surrogate.
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
  // The upper limit from both sides: F4 90 80 80 would be U+110000, one past the last code point,
  // and F4 8F BF BF on the next line is U+10FFFF, the last one.
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));
  EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));
}

// FF occurs nowhere in UTF-8. Written as it is, it would make the whole file invalid and could
// change how the other values are read the next time.
TEST(IniDocumentEncoding, InvalidValueBytesAreNotWrittenIntoAUtf8File) {
  IniDocument doc("[S]\nk=グ\n");
  // The literal is split because "b" is a hex digit and would otherwise become part of the escape.
  doc.WriteString("S", "j",
                  "a\xFF"
                  "b");
  const std::string out = doc.Serialize();
  EXPECT_TRUE(IsValidUtf8(out));
  EXPECT_EQ(IniDocument(out).Find("S", "k").value_or(""), "グ");
  // The bad byte has become U+FFFD (EF BF BD), and the letters on both sides of it are kept.
  EXPECT_EQ(IniDocument(out).Find("S", "j").value_or(""), "a\xEF\xBF\xBD"
                                                          "b");
}

// A number here has one spelling: ASCII digits without sign, blank or leading zero, "0" itself
// excepted. Ten digits pass and eleven do not, so 9999999999 is the largest. That exceeds 32 bits,
// hence the 64-bit result. The last row is a full-width digit one, which is not an ASCII digit.
TEST(IniDocumentNumbers, NumbersAsTheProgramWritesThemAndNamesInAnyCase) {
  for (const auto &[text, number] :
       std::vector<std::pair<std::string_view, std::optional<std::int64_t>>>{
           {"0", 0},
           {"7", 7},
           {"4294967296", 4294967296},
           {"9999999999", 9999999999},
           {"", std::nullopt},
           {"01", std::nullopt},
           {"00", std::nullopt},
           {"12345678901", std::nullopt},
           {"-1", std::nullopt},
           {"+1", std::nullopt},
           {" 1", std::nullopt},
           {"1a", std::nullopt},
           {"\xEF\xBC\x91", std::nullopt}})
    EXPECT_EQ(CanonicalNumber(text), number) << text;
  EXPECT_TRUE(SameName("Prg_Count", "pRG_cOUNT"));
  EXPECT_TRUE(SameName("", ""));
  EXPECT_FALSE(SameName("Group", "Group1"));
  EXPECT_FALSE(SameName("Group", "Gro_p"));
  // Only ASCII letters fold: bytes of other characters match as they are.
  EXPECT_FALSE(SameName("\xC3\x84", "\xC3\xA4")); // Ä, ä
  // "@" (40) and "`" (60) differ only in the bit that separates upper from lower case letters.
  // Folding by that bit without first checking for a letter would make them equal.
  EXPECT_FALSE(SameName("@", "`"));
}

// One document for both queries. In [G], "012" has a leading zero and 99999999999 has eleven
// digits, so neither is a number, and 500 stands in a later duplicate of the section. That leaves
// 12 as the highest.
TEST(IniDocumentNumbers, HighestNumberedKeyAndNumberedSections) {
  IniDocument doc("[G]\n1=a\n12=b\n012=c\n99999999999=d\nx=e\n[g]\n500=f\n"
                  "[Group3]\n[Group10]\n[Group01]\n[GroupName]\n[group7]\n[Group]\n"
                  "[ Group3 ]\n[Group 4]\n[Group12345678901]\n");
  EXPECT_EQ(doc.HighestNumberedKey("g"), 12);
  // A section without numbered keys and a missing section give the same answer, so the result does
  // not tell them apart.
  EXPECT_EQ(doc.HighestNumberedKey("Group3"), std::nullopt);
  EXPECT_EQ(doc.HighestNumberedKey("missing"), std::nullopt);
  // The numbers come in file order, not sorted, and a repeated section is listed again: [ Group3 ]
  // is trimmed and gives the second 3. "Group01", "Group 4" and the eleven-digit one fail the
  // number rule. The parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(doc.NumberedSections("Group"), (std::vector<std::int64_t>{3, 10, 7, 3}));
  EXPECT_EQ(doc.NumberedSections("gROUP"), doc.NumberedSections("Group"));
  EXPECT_EQ(doc.NumberedSections("Missing"), std::vector<std::int64_t>{});
  // Writes after the highest key has already been asked for, so an answer kept from the earlier
  // query would show up as 12.
  doc.WriteString("G", "40", "z");
  EXPECT_EQ(doc.HighestNumberedKey("G"), 40);
}

TEST(IniDocumentNumbers, FarNumberedKeysAndDuplicatesStillFirstWins) {
  // "5000" comes before the section is large enough for it to be held densely, and again
  // after; the first must still win, and a key far beyond the rest must still be found.
  std::string file = "[S]\n5000=first\n4000000000=far\n";
  // Adds keys 1 to 6000 after the two early ones, so 5000 occurs a second time with the value
  // v5000, which must lose to "first".
  for (int k = 1; k <= 6000; ++k)
    file += std::to_string(k) + "=v" + std::to_string(k) + "\n";
  file += "4000000000=late\n";
  IniDocument doc(file);
  EXPECT_EQ(doc.Find("S", "5000").value_or(""), "first");
  EXPECT_EQ(doc.Find("S", "4000000000").value_or(""), "far");
  EXPECT_EQ(doc.Find("S", "4999").value_or(""), "v4999");
  // 6001 is just past the run and below the far key, so a lookup in that gap must report nothing.
  EXPECT_EQ(doc.Find("S", "6001"), std::nullopt);
  EXPECT_EQ(doc.HighestNumberedKey("S"), 4000000000);
  doc.WriteString("S", "5000", "changed");
  // The write must change the first 5000 line. The far key right after it in the searched text
  // pins the place, because the later duplicate is followed by 5001.
  EXPECT_NE(doc.Serialize().find("\n5000=changed\n4000000000=far\n"), std::string::npos);
}

// Several writes into a file of several sections: the lines no write touched keep the
// bytes they were read as, line ends included.
struct Edit {
  const char *section;
  const char *key;
  const char *value;
};

// Like WriteCase, but with a list of edits made in order on one document before it is serialized
// once.
struct SectionsCase {
  const char *name;
  std::string before;
  std::vector<Edit> edits;
  std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing row is shown as a dump of the object's raw bytes.
void PrintTo(const SectionsCase &c, std::ostream *os) {
  *os << c.name;
}

class IniSections : public ::testing::TestWithParam<SectionsCase> {};

// Compares only after the last edit, so the edits of a row must also work on top of each other.
TEST_P(IniSections, UntouchedSectionsKeepTheirBytes) {
  const SectionsCase &c = GetParam();
  IniDocument doc(c.before);
  for (const Edit &edit : c.edits)
    doc.WriteString(edit.section, edit.key, edit.value);
  EXPECT_EQ(doc.Serialize(), c.after);
}

// UTF-16LE with a byte-order mark, of ASCII text.
std::string Utf16(std::string_view ascii) {
  std::string wide = "\xFF\xFE";
  // Puts the low byte first and a zero high byte after it: "A" becomes 41 00. This holds for ASCII
  // only; bytes of a longer UTF-8 character would each turn into a character of their own.
  for (const char c : ascii) {
    wide.push_back(c);
    wide.push_back('\0');
  }
  return wide;
}

// The two rows with an unterminated last section belong together. "c=1" without a line end stays
// so while the edit is elsewhere, but "b=1" gains one once [C] is added after it, or the new
// header would join that line. The CR and CR LF rows check that new and kept lines follow the line
// ends of their file.
INSTANTIATE_TEST_SUITE_P(
    Stretches, IniSections,
    ::testing::Values(SectionsCase{"EditInTheMiddleSection",
                                   "; head\n\n[A]\na=1\n\n[B]\nb=1\n; note\n[C]\nc=1\n",
                                   {{"B", "b", "2"}},
                                   "; head\n\n[A]\na=1\n\n[B]\nb=2\n; note\n[C]\nc=1\n"},
                      SectionsCase{"EditsInTheFirstAndLastOfCrLfSections",
                                   "[A]\r\na=1\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n",
                                   {{"A", "a", "2"}, {"C", "c", "2"}},
                                   "[A]\r\na=2\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=2\r\n"},
                      SectionsCase{"InsertAtASectionsEnd",
                                   "[A]\na=1\n\n[B]\nb=1\n",
                                   {{"A", "x", "2"}},
                                   "[A]\na=1\nx=2\n\n[B]\nb=1\n"},
                      SectionsCase{"UntouchedLastSectionWithoutLineEndStaysSo",
                                   "[A]\ra=1\r[B]\rb=1\r[C]\rc=1",
                                   {{"A", "a", "2"}},
                                   "[A]\ra=2\r[B]\rb=1\r[C]\rc=1"},
                      SectionsCase{"UntouchedSectionWithoutLineEndGetsOneBeforeANewSection",
                                   "[A]\na=1\n[B]\nb=1",
                                   {{"A", "x", "2"}, {"C", "c", "3"}},
                                   "[A]\na=1\nx=2\n[B]\nb=1\n[C]\nc=3\n"},
                      SectionsCase{"Utf16SectionsAroundAnEdit",
                                   Utf16("[A]\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\nc=1\r\n"),
                                   {{"B", "b", "2"}},
                                   Utf16("[A]\r\na=1\r\n[B]\r\nb=2\r\n[C]\r\nc=1\r\n")}),
    [](const auto &row) { return std::string(row.param.name); });

// What a save writes must read back as exactly what was written, in the encoding it was
// written in.
struct RoundTripCase {
  const char *name;
  std::string before;
  const char *section;
  const char *key;
  std::string value;
  // The encoding expected after the save, which differs from that of the file before when the old
  // one cannot carry the new value.
  IniEncoding written;
};

void PrintTo(const RoundTripCase &c, std::ostream *os) {
  *os << c.name;
}

class IniRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Goes through the bytes: write, serialize, then parse afresh. The second parse detects the
// encoding anew, so a save whose bytes would be taken for another encoding fails here even if the
// first document was right.
TEST_P(IniRoundTrip, WrittenTextReadsBackExactly) {
  const RoundTripCase &c = GetParam();
  IniDocument doc(c.before);
  doc.WriteString(c.section, c.key, c.value);
  const std::string out = doc.Serialize();
  const IniDocument back(out);
  EXPECT_EQ(back.Encoding(), c.written);
  EXPECT_EQ(back.Find(c.section, c.key).value_or("<missing>"), c.value);
  // Every key of the file before still reads as it did.
  const IniDocument original(c.before);
  // The rows write "j", so "k" must read the same before and after, including when the save moved
  // the file to another encoding. The expected value is read from the old bytes, which also covers
  // a "k" that ends in a replacement character.
  EXPECT_EQ(back.Find("S", "k").value_or("<missing>"),
            original.Find("S", "k").value_or("<missing>"));
}

// The second byte of this character, 5C, is also the ASCII backslash, so code that looks at single
// bytes could misread it.
const std::string kShiftJis = "[S]\r\nk=\x95\x5C\r\n"; // k=表

// The odd-length rows start from 17 bytes, where the last "b" is half of a UTF-16 unit. Text
// appended directly after it would be shifted by one byte and read as other characters, so the
// half unit has to be completed or replaced first.
INSTANTIATE_TEST_SUITE_P(
    Encodings, IniRoundTrip,
    ::testing::Values(
        RoundTripCase{"ShiftJisKeepsWhatItHolds", kShiftJis, "S", "j", "資料～2024",
                      IniEncoding::ShiftJis},
        // Shift-JIS would write these as the bytes of "～" and "\".
        RoundTripCase{"ShiftJisWaveDashMovesToUtf8", kShiftJis, "S", "j", "資料〜2024/run.sh",
                      IniEncoding::Utf8},
        RoundTripCase{"ShiftJisYenSignMovesToUtf8", kShiftJis, "S", "j", "¥100", IniEncoding::Utf8},
        // The only non-ASCII bytes left would be C3 B1: valid UTF-8, read back as "ñ".
        RoundTripCase{"ShiftJisBytesThatWouldReadAsUtf8", "[S]\r\nk=1\r\nj=\x95\x5C\r\n", "S", "j",
                      "ﾃｱ", IniEncoding::Utf8},
        RoundTripCase{"Utf8StaysUtf8", "[S]\nk=グ\n", "S", "j", "〜¥", IniEncoding::Utf8},
        RoundTripCase{"Utf16OddLengthAppendAfterTheOddByte",
                      std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0a\0b", 17), "T", "j", "グ",
                      IniEncoding::Utf16Le},
        RoundTripCase{"Utf16OddLengthNewKeyInTheLastSection",
                      std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0a\0b", 17), "S", "j", "2",
                      IniEncoding::Utf16Le}),
    [](const auto &row) { return std::string(row.param.name); });

// One invalid byte does not outweigh the many valid multi-byte characters around it. Taking this
// file for Shift-JIS would garble every Japanese name in it.
TEST(IniDocumentEncoding, Utf8WithAFewStrayBytesReadsAsUtf8AndKeepsThem) {
  // A Latin-1 "é" in a comment of a file of Japanese names.
  const std::string file = "; caf\xE9\n[GroupName]\n0=グループ１\n1=夜の作業\n[S]\nk=表計算\n";
  IniDocument doc(file);
  EXPECT_EQ(doc.Encoding(), IniEncoding::Utf8);
  EXPECT_EQ(doc.Find("GroupName", "1").value_or(""), "夜の作業");
  doc.WriteString("S", "k", "予定");
  const std::string out = doc.Serialize();
  // The edit is in [S], so the lines before it must come out byte for byte, the stray E9 included.
  // The output is therefore still not valid UTF-8, and the next check shows that it is read as
  // UTF-8 all the same.
  EXPECT_TRUE(out.starts_with("; caf\xE9\n[GroupName]\n0=グループ１\n")) << out;
  EXPECT_EQ(IniDocument(out).Find("S", "k").value_or(""), "予定");

  // Shift-JIS text is not taken for UTF-8 with stray bytes.
  EXPECT_EQ(IniDocument("[S]\r\nk=\x83\x4F\x83\x8B\x81\x5B\x83\x76\r\nj=\x95\x5C\r\n").Encoding(),
            IniEncoding::ShiftJis);
  // The same stray byte with no multi-byte UTF-8 character beside it gives nothing in favour of
  // UTF-8, so the answer is Shift-JIS.
  EXPECT_EQ(DetectEncoding("caf\xE9"), IniEncoding::ShiftJis);
}

// Guards against a save that pads the odd byte again and again. The first save must bring the file
// to whole 16-bit units.
TEST(IniDocumentEncoding, OddLengthUtf16DoesNotGrowWithEverySave) {
  IniDocument first(std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0a\0b", 17));
  first.WriteString("T", "j", "2");
  const std::string once = first.Serialize();
  EXPECT_EQ(once.size() % 2, 0u);
  IniDocument second(once);
  // Writes the value that is already there, so the second save has nothing to change and must
  // return the same bytes.
  second.WriteString("T", "j", "2");
  EXPECT_EQ(second.Serialize(), once);
}

TEST(IniDocumentLineEnds, NewLineNeverMergesWithTheLineEndAfterIt) {
  // The first line end is a lone CR: a new key before an empty LF line must not end in a
  // lone CR, or CR and LF read as one line end and the empty line is gone.
  IniDocument doc("[S]\rk=1\n\n[T]\nx=1\n");
  // The key goes after "k=1" and before the empty line. With the file's first line end it would be
  // "j=2" and CR, followed by the LF of the empty line. Ending it in CR LF keeps that LF a line of
  // its own.
  doc.WriteString("S", "j", "2");
  const std::string out = doc.Serialize();
  EXPECT_EQ(out, "[S]\rk=1\nj=2\r\n\n[T]\nx=1\n");
  IniDocument again(out);
  // Now "j" is the last key, and the new one again lands directly before the empty line, so the
  // same rule must hold on a file that was already saved once.
  again.WriteString("S", "m", "3");
  EXPECT_EQ(again.Serialize(), "[S]\rk=1\nj=2\r\nm=3\r\n\n[T]\nx=1\n");
}

// The file lists 9, 3, 1, but the result is sorted by number. Left out are "01" and "-1", which
// are not numbers by the rule above, "x", and the second 3. Values are read as Find reads them, so
// the quotes and blanks around c are gone.
TEST(IniDocumentNumbers, NumberedValuesAreTheStoredOnesInOrderFirstWins) {
  std::string file = "[S]\n9=i\n3= \"c\" \n1=a\n01=padded\n3=again\nx=no\n4000000000=far\n"
                     "2147483647=top\n-1=negative\n";
  IniDocument doc(file);
  using Values = std::vector<NumberedValue>;
  const Values upToTop = {{1, "a"}, {3, "c"}, {9, "i"}, {2147483647, "top"}};
  // The limit is inclusive: 2147483647 itself is listed, and 4000000000 is not until the limit
  // reaches it. The calls with 9 and 8 below show the same edge on a small number.
  EXPECT_EQ(doc.NumberedValues("s", 2147483647), upToTop);
  Values all = upToTop;
  all.push_back({4000000000, "far"});
  EXPECT_EQ(doc.NumberedValues("S", 4000000000), all);
  EXPECT_EQ(doc.NumberedValues("S", 9), (Values{{1, "a"}, {3, "c"}, {9, "i"}}));
  EXPECT_EQ(doc.NumberedValues("S", 8), (Values{{1, "a"}, {3, "c"}}));
  EXPECT_EQ(doc.NumberedValues("S", 0), Values{});
  EXPECT_EQ(doc.NumberedValues("missing", 10), Values{});
  // One new number and one changed value, after earlier queries. 5 is added behind the existing
  // keys of the file but must appear between 3 and 9, and 9 must show its new value.
  doc.WriteString("S", "5", "e");
  doc.WriteString("S", "9", "nine");
  EXPECT_EQ(doc.NumberedValues("S", 10), (Values{{1, "a"}, {3, "c"}, {5, "e"}, {9, "nine"}}));
}

TEST(IniDocumentNamedKeys, ListedInFileOrderAndRemovedWithTheirDuplicates) {
  const std::string file = "; head\r\n[S]\r\n1=one\r\n B.x = 2 \r\nA=a\r\n;b.x=comment\r\n"
                           "b.X=dup\r\nkeep=k\r\n01=padded\r\n[T]\r\nB.x=t\r\n";
  IniDocument doc(file);
  using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;
  // Named keys keep file order and the spelling of their first occurrence; "b.X" is a duplicate
  // and is dropped. "1" is left out as a number, while "01" counts as a name because of its
  // leading zero.
  EXPECT_EQ(doc.NamedValues("s"),
            (Pairs{{"B.x", "2"}, {"A", "a"}, {"keep", "k"}, {"01", "padded"}}));
  EXPECT_EQ(doc.NamedValues("missing"), Pairs{});

  // Keys spelled as numbers are never touched, whatever the predicate says; the duplicate
  // goes with the first, so it cannot come to light; the comment and the other section stay.
  doc.RemoveKeys("S", [](std::string_view name) { return name != "keep" && name != "01"; });
  EXPECT_EQ(doc.Serialize(), "; head\r\n[S]\r\n1=one\r\n;b.x=comment\r\nkeep=k\r\n01=padded\r\n"
                             "[T]\r\nB.x=t\r\n");
  // Had only the first "B.x" been removed, this lookup would now find "dup".
  EXPECT_FALSE(doc.Find("S", "b.x"));
  EXPECT_EQ(doc.Find("T", "b.x"), "t");

  // Removing the last line of a file that ends without a line end leaves one behind.
  IniDocument tail("[S]\nA=1\nB=2");
  tail.RemoveKeys("S", [](std::string_view name) { return name == "B"; });
  EXPECT_EQ(tail.Serialize(), "[S]\nA=1\n");
  // Adds a key after the removal, so the place for new keys must have moved back to "A=1" and no
  // empty line may be left between them.
  tail.WriteString("S", "C", "3");
  EXPECT_EQ(tail.Serialize(), "[S]\nA=1\nC=3\n");
}

} // namespace
} // namespace zarventa
