// The editing commands' rules: moves, the delete rules with the two counters, the default
// group on update and add, the panel guard, new records, titles and stored times of day.
#include "launch/config_edit.h"
#include "launch/item_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zarventa;

namespace {

// The spot of a group node. Its position is -1 because no item is meant. The argument order
// differs from Item below: here the number of groups comes before the number of items.
TreeSpot Group(int index, int groups, int items = 0) {
  return TreeSpot{true, index, -1, items, groups};
}
// The spot of an item, its position counted from 0 within its group, so the last of three items
// stands at 2.
TreeSpot Item(int group, int position, int items, int groups = 1) {
  return TreeSpot{false, group, position, items, groups};
}

// The step is -1 for up and +1 for down, and the answer is the new position in the same group. No
// value means there is nowhere to go: position 2 of 3 items plus 1 would leave the group.
TEST(MovedPosition, StaysWithinTheGroupAndNeverMovesAGroup) {
  struct Case {
    const char *name;
    TreeSpot spot;
    int step;
    std::optional<int> expected;
  };
  const std::vector<Case> cases{
      {"up from the second", Item(0, 1, 3), -1, 0},
      {"up from the first", Item(0, 0, 3), -1, std::nullopt},
      {"down from the first", Item(0, 0, 3), +1, 1},
      {"down from the last", Item(0, 2, 3), +1, std::nullopt},
      {"lone item either way", Item(0, 0, 1), +1, std::nullopt},
      {"group up", Group(1, 3, 4), -1, std::nullopt},
      {"group down", Group(0, 3, 4), +1, std::nullopt},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MovedPosition(c.spot, c.step), c.expected) << c.name;
}

TEST(DecideDelete, RulesInTheirOrderWithTheCounters) {
  struct Case {
    const char *name;
    TreeSpot spot;
    Counters before;
    DeleteAnswer::Outcome outcome;
    Counters after;
  };
  // Counters holds the default group first, then the index of the last group, so three groups
  // count as 2. Deleting group 0 of three with default 2 gives {1, 1}: the default moves down with
  // its group. A lone default group fits both refusals, and RefuseDefault wins. A default past the
  // end is shifted too, from 5 to 4.
  const std::vector<Case> cases{
      {"group before the default shifts it", Group(0, 3), {2, 2}, DeleteAnswer::Delete, {1, 1}},
      {"group after the default", Group(2, 3), {0, 2}, DeleteAnswer::Delete, {0, 1}},
      {"group between", Group(1, 3), {2, 2}, DeleteAnswer::Delete, {1, 1}},
      {"the default group", Group(1, 3, 5), {1, 2}, DeleteAnswer::RefuseDefault, {1, 2}},
      {"lone default group", Group(0, 1), {0, 0}, DeleteAnswer::RefuseDefault, {0, 0}},
      {"lone group, not the default", Group(0, 1), {4, 0}, DeleteAnswer::RefuseLast, {4, 0}},
      {"lone group with items, not the default",
       Group(0, 1, 3),
       {4, 0},
       DeleteAnswer::RefuseLast,
       {4, 0}},
      {"an item changes no counter", Item(1, 0, 1, 2), {1, 1}, DeleteAnswer::Delete, {1, 1}},
      {"an item of the only group", Item(0, 0, 1, 1), {0, 0}, DeleteAnswer::Delete, {0, 0}},
      {"group when the default is past the end", Group(1, 2), {5, 1}, DeleteAnswer::Delete, {4, 0}},
  };
  for (const Case &c : cases) {
    const DeleteAnswer answer = DecideDelete(c.spot, c.before);
    EXPECT_EQ(answer.outcome, c.outcome) << c.name;
    // A refusal hands the counters back unchanged, so they are compared for refused deletes as
    // well.
    EXPECT_EQ(answer.counters, c.after) << c.name;
  }
}

TEST(UpdateGroup, TickingMovesTheDefaultUntickingNeverDropsIt) {
  struct Case {
    const char *name;
    int group;
    bool ticked;
    Counters before;
    std::int32_t strtGrp;
    bool tickedAfter;
  };
  // Unticking the default group leaves it the default and its box comes back ticked. The default
  // moves only when another group is ticked. The last index stays as it was in all four cases.
  const std::vector<Case> cases{
      {"tick on another group", 2, true, {0, 3}, 2, true},
      {"untick on the default", 1, false, {1, 3}, 1, true},
      {"tick on the default", 1, true, {1, 3}, 1, true},
      {"untick on another group", 0, false, {1, 3}, 1, false},
  };
  for (const Case &c : cases) {
    const GroupUpdate update = UpdateGroup(Group(c.group, 4), c.ticked, c.before);
    EXPECT_EQ(update.counters, (Counters{c.strtGrp, c.before.GrpCount})) << c.name;
    EXPECT_EQ(update.defaultTicked, c.tickedAfter) << c.name;
  }
}

TEST(AddGroup, TheNewLastGroupTakesTheDefaultOnlyWhenTicked) {
  // The new group's index is the old last index plus one, here 3, and the tick makes that the
  // default.
  EXPECT_EQ(AddGroup(true, {0, 2}), (Counters{3, 3}));
  EXPECT_EQ(AddGroup(false, {1, 2}), (Counters{1, 3}));
  // No groups means a last index of -1, so the first group gets index 0. StrtGrp is 0 already,
  // which makes that group the default even without a tick.
  EXPECT_EQ(AddGroup(false, {0, -1}), (Counters{0, 0}));
}

TEST(UnusedGroupName, NumbersTheNameFromTwoUntilNoGroupHasIt) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(UnusedGroupName({}, "Login items"), "Login items");
  EXPECT_EQ(UnusedGroupName(Names{"Login"}, "Login items"), "Login items");
  EXPECT_EQ(UnusedGroupName(Names{"Login items"}, "Login items"), "Login items 2");
  // The order of the names does not matter: the plain name, 2 and 3 are all taken, so 4 is the
  // first free number.
  EXPECT_EQ(UnusedGroupName(Names{"Login items 2", "Login items", "Login items 3"}, "Login items"),
            "Login items 4");
}

TEST(AppendGroup, GoesAtTheEndUnderAnUnusedNameAndNeverAsTheDefault) {
  const AppendedGroup added = AppendGroup({"Login items", "Work"}, "Login items", {1, 1});
  EXPECT_EQ(added.name, "Login items 2");
  EXPECT_EQ(added.counters, (Counters{1, 2}));
  // The new last index comes from the counters, 0 plus 1, and not from the empty list of names.
  EXPECT_EQ(AppendGroup({}, "Login items", {0, 0}).counters, (Counters{0, 1}));
}

TEST(PanelStorable, NeedsATitleAndForAnItemAPath) {
  EXPECT_FALSE(PanelStorable(false, "", ""));
  EXPECT_FALSE(PanelStorable(true, "", "/opt/x")) << "a path does not make up for the title";
  EXPECT_FALSE(PanelStorable(true, "x", ""));
  EXPECT_TRUE(PanelStorable(true, " ", "/opt/x")) << "blanks are a title";
  EXPECT_TRUE(PanelStorable(false, "  ", "")) << "a group needs no path";
}

TEST(RecordFromPanel, StoresBothTimesAsHhMmWhateverTheBand) {
  // The band is off here, yet both times must be in the record, so that switching the band off
  // does not lose them. Only Term follows the band.
  ItemPanel panel{"Mail", "/opt/mail", "-q", false, 7, 5, 23, 0};
  EXPECT_EQ(RecordFromPanel(panel), (TMyRec{"Mail", "/opt/mail", "-q", "0", "07:05", "23:00"}));
  panel.band = true;
  EXPECT_EQ(RecordFromPanel(panel).Term, "1");
}

TEST(TitleFromFileName, FolderAndLastExtensionGo) {
  // The title is what stands between the last slash and the last dot after it. In
  // "/home/u/.bashrc" that dot comes first, which leaves nothing. A slash at the end is dropped
  // before the name is taken, and a dot in a folder name does not count.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/opt/apps/tool.setup.exe", "tool.setup"},
      {"/home/u/report.final.txt", "report.final"},
      {"/home/u/.bashrc", ""},
      {"/usr/bin/make", "make"},
      {"relative.sh", "relative"},
      {"/home/u/docs/", "docs"},
      {"/home/u/my.dir/file", "file"},
      {"/srv/データ/資料.pdf", "資料"},
      {"/", ""},
      {"", ""},
  };
  for (const auto &[path, title] : cases)
    EXPECT_EQ(TitleFromFileName(path), title) << path;
}

TEST(RecordFromFile, TakesTheGivenTitleOrTheFileNames) {
  EXPECT_EQ(RecordFromFile("/opt/tool.setup.exe"),
            (TMyRec{"tool.setup", "/opt/tool.setup.exe", "", "0", "00:00", "00:00"}));
  EXPECT_EQ(RecordFromFile("/usr/share/applications/org.example.Calc.desktop", "電卓").Title,
            "電卓");
}

TEST(DropGoesOn, OnTheNodeOrBelowTheNodesButNotOnButtonsRightOfLabelsOrOutside) {
  struct Case {
    const char *name;
    unsigned kinds;
    bool goesOn;
  };
  // The kinds are bits that can come together, and one accepted bit is enough: button with
  // indentation is taken although the button alone is not.
  const std::vector<Case> cases{
      {"icon", HitOnIcon, true},
      {"label", HitOnLabel, true},
      {"indentation", HitOnIndent, true},
      {"below the last node", HitNowhere, true},
      {"expand button", HitOnButton, false},
      {"right of the label", HitOnRight, false},
      {"above", HitAbove, false},
      {"below and left of the tree", HitBelow | HitToLeft, false},
      {"right of the tree", HitToRight, false},
      {"one good kind among bad ones", HitOnButton | HitOnIndent, true},
      {"no kind", 0, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DropGoesOn(c.kinds), c.goesOn) << c.name;
}

TEST(DropDestination, MovesBeforeAnItemOrToTheEndOfAGroup) {
  // Group 0 holds A, B, C; group 1 holds X, Y.
  const TreeSpot a = Item(0, 0, 3, 2), b = Item(0, 1, 3, 2), c = Item(0, 2, 3, 2);
  const TreeSpot y = Item(1, 1, 2, 2);
  struct Case {
    const char *name;
    TreeSpot moved, target;
    std::optional<TreePlace> place;
  };
  // The place counts positions with the moved item already taken out. A onto C: without A, C
  // stands at 1, so A goes in at 1 and the order is B, A, C. Its own group of three has two items
  // left, so its end is 2. In another group nothing shifts, and Y keeps its position 1.
  const std::vector<Case> cases{
      {"A onto C gives B, A, C", a, c, TreePlace{0, 1}},
      {"C onto A gives C, A, B", c, a, TreePlace{0, 0}},
      {"A onto B keeps the order", a, b, TreePlace{0, 0}},
      {"B onto itself keeps the order", b, b, TreePlace{0, 1}},
      {"onto another group's item", b, y, TreePlace{1, 1}},
      {"onto another group", a, Group(1, 2, 2), TreePlace{1, 2}},
      {"onto its own group: to the end", a, Group(0, 2, 3), TreePlace{0, 2}},
      {"onto an empty group", c, Group(1, 2, 0), TreePlace{1, 0}},
      {"a group is never moved", Group(0, 2, 3), y, std::nullopt},
  };
  for (const Case &k : cases)
    EXPECT_EQ(DropDestination(k.moved, k.target), k.place) << k.name;
}

TEST(DroppedFile, ExactlyOneLocalFile) {
  using Urls = std::vector<std::optional<std::string>>;
  EXPECT_EQ(DroppedFile(Urls{"/home/u/a.txt"}), "/home/u/a.txt");
  EXPECT_EQ(DroppedFile(Urls{"/home/u/a.txt", "/home/u/b.txt"}), std::nullopt);
  EXPECT_EQ(DroppedFile(Urls{}), std::nullopt);
  EXPECT_EQ(DroppedFile(Urls{std::nullopt}), std::nullopt) << "a URL that is no local file";
  // The one local file is not picked out of the two: the number of URLs is judged before their
  // kind.
  EXPECT_EQ(DroppedFile(Urls{std::nullopt, "/home/u/a.txt"}), std::nullopt) << "two URLs";
  const std::string longPath = "/" + std::string(300, 'x') + "/" + std::string(300, 'y');
  EXPECT_EQ(DroppedFile(Urls{longPath}), longPath) << "a long name is kept whole";
}

TEST(StorablePath, RefusesWhatWouldReadBackAsAnotherFile) {
  struct Case {
    std::string path;
    PathStorage code;
  };
  // The literal with \xff is split in two because a hex escape takes in every hex digit that
  // follows, and the "b" would become part of it.
  const std::vector<Case> cases = {
      {"/home/u/new\nline.txt", PathStorage::HasLineEnd},
      {"/home/u/new\rline.txt", PathStorage::HasLineEnd},
      {"/home/u/\r\n", PathStorage::HasLineEnd},
      {"/home/u/a\xff"
       "b.txt",
       PathStorage::NotUtf8},
      {"/home/u/\xe6\x97.txt", PathStorage::NotUtf8}, // a cut sequence
      {"/home/u/\xc0\xaf.txt", PathStorage::NotUtf8}, // an overlong "/"
      {"/home/u/plain.txt", PathStorage::Storable},
      {"/home/u/\"quoted\", comma,\tand tab.txt", PathStorage::Storable},
      {"/home/u/日本語 \xef\xbf\xbd.txt", PathStorage::Storable}, // U+FFFD is a real name too
      {"/" + std::string(5000, 'x'), PathStorage::Storable},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(StorablePath(k.path), k.code) << k.path;
    if (k.code != PathStorage::Storable)
      continue;
    // What is called storable comes back whole from its item line.
    std::string line;
    // The path goes through the same record and line as a dropped file's would, so quotes, commas
    // and tabs must survive the quoting and the parsing.
    ComposeItemLine(RecordFromFile(k.path), line);
    EXPECT_EQ(ParseItemLine(line).Path, k.path);
  }
}

TEST(ReadTimeOfDay, AcceptsClockTextsAndRefusesTheRest) {
  using T = TimeOfDay;
  // A bare number is an hour. A fraction is taken only after seconds, so "9:05.5" is refused while
  // "12:34:56.789" gives 789 milliseconds. Blanks around the text are dropped, and a number too
  // long for an integer is refused, not wrapped.
  const std::vector<std::pair<std::string, std::optional<TimeOfDay>>> cases{
      {"09:05", T{9, 5}},          {"9:05", T{9, 5}},          {"7", T{7, 0}},
      {" 23:59 ", T{23, 59}},      {"00:00:30", T{0, 0, 30}},  {"12:34:56.789", T{12, 34, 56, 789}},
      {"", std::nullopt},          {"   ", std::nullopt},      {"24:00", std::nullopt},
      {"12:60", std::nullopt},     {"12:00:60", std::nullopt}, {"9h", std::nullopt},
      {"9:", std::nullopt},        {":30", std::nullopt},      {"9.5", std::nullopt},
      {"9:05.5", std::nullopt},    {"-1:00", std::nullopt},    {"99999999999:00", std::nullopt},
      {"１２:００", std::nullopt}, // full-width digits
  };
  for (const auto &[text, expected] : cases)
    EXPECT_EQ(ReadTimeOfDay(text), expected) << "'" << text << "'";
}

} // namespace
