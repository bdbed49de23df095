// The editing commands of the configuration window, clicked as the user clicks them: one
// case per command for the wiring (the rules themselves are tabled in the core's tests),
// the cases where the tree, the panel and the counters must stay in step, and one save
// after a sequence of commands compared byte for byte.
#include "config_editor/ImageList.h"
#include "config_window_fixture.h"
#include "scoped_env.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimeEdit>

#include <optional>
#include <string>
#include <vector>

using zarventa::ImageList;
using zarventa::TMyRec;
using zarventa::testing::ConfigWindowTest;
using zarventa::testing::FixtureIndex;
using zarventa::testing::kTwoGroups;
using zarventa::testing::ScopedEnv;

namespace {

using Names = std::vector<std::string>;

// Grp_Count is the highest group index, not the number of groups, so 2 stands for three. The
// default is C, the last one, so deleting A must shift its index. B is empty, and c1 is the one
// item with its time band switched on.
const std::string kThreeGroups = "[Config]\n"
                                 "Grp_Count=2\n"
                                 "StrtGrp=2\n"
                                 "[GroupName]\n"
                                 "0=A\n"
                                 "1=B\n"
                                 "2=C\n"
                                 "[Group0]\n"
                                 "Prg_Count=3\n"
                                 "1=\"a1\",\"/opt/a1\",\"\",0,00:00,00:00\n"
                                 "2=\"a2\",\"/opt/a2\",\"\",0,00:00,00:00\n"
                                 "3=\"a3\",\"/opt/a3\",\"\",0,00:00,00:00\n"
                                 "[Group1]\n"
                                 "Prg_Count=0\n"
                                 "[Group2]\n"
                                 "Prg_Count=1\n"
                                 "1=\"c1\",\"/opt/c1\",\"\",1,08:00,09:00\n";

// Adds lookups by object name and a scripted file dialog. A test sets the answer with
// AnswerDialog, clicks the button that opens the dialog, and then reads from dialogRuns and
// openedWith what the window did with it. The commands work on the current node, so ClickNode
// comes before Click.
class EditCommandsTest : public ConfigWindowTest {
protected:
  // Reads what the tree shows, not the records behind it, in the order of the rows.
  static Names Titles(QTreeWidgetItem *group) {
    Names titles;
    for (int i = 0; i < group->childCount(); ++i)
      titles.push_back(group->child(i)->text(0).toStdString());
    return titles;
  }
  // Null when the tree has no current node, so tests that delete assert on it before using it.
  static QTreeWidgetItem *Current(TFrmConfigTree &window) { return Tree(window)->currentItem(); }
  static QLineEdit *Edit(TFrmConfigTree &window, const char *name) {
    return Find<QLineEdit>(window, name);
  }
  static QCheckBox *Box(TFrmConfigTree &window, const char *name) {
    return Find<QCheckBox>(window, name);
  }
  // Answers the file dialog with `file` (nothing: cancelled) and remembers the file name
  // the dialog was opened with.
  void AnswerDialog(TFrmConfigTree &window, const std::optional<QString> &file) {
    // The answer is captured by value because the window calls the runner later, when the
    // parameter is gone. The fixture is captured by pointer, so it has to outlive the window's use
    // of the runner. The dialog is never run: an empty answer counts as a cancel.
    window.SetOpenDialogRunner([this, file](QFileDialog &dialog) {
      ++dialogRuns;
      // value(0) gives an empty string when nothing is selected, where an index would be out of
      // range.
      openedWith = dialog.selectedFiles().value(0);
      return file;
    });
  }

  // Counts over the whole test. GoogleTest builds a new fixture object for each test, so it starts
  // at 0.
  int dialogRuns = 0;
  QString openedWith;
};

// ---------------------------------------------------------------------------------------
// Up and down

TEST_F(EditCommandsTest, UpAndDownSwapWithTheNeighbourAndStopAtTheEnds) {
  WriteIni(kThreeGroups);
  auto window = Open();
  QTreeWidgetItem *a = Tree(*window)->topLevelItem(0);
  // The steps share one tree, so each expected order is the starting point of the next step.
  struct Step {
    const char *item; // the item clicked first
    const char *button;
    Names order;
  };
  // Traced from a1, a2, a3: a2 goes up to the top and a second press changes nothing; a1 then goes
  // down to the end and stays there; a3, now in the middle, goes down past a1, which gives a2, a1,
  // a3.
  const std::vector<Step> steps{
      {"a2", "Button1", {"a2", "a1", "a3"}}, {"a2", "Button1", {"a2", "a1", "a3"}}, // first
      {"a1", "Button2", {"a2", "a3", "a1"}}, {"a1", "Button2", {"a2", "a3", "a1"}}, // last
      {"a3", "Button2", {"a2", "a1", "a3"}},
  };
  for (const Step &step : steps) {
    // Looked up by title in each step, because the earlier steps have changed the positions.
    QTreeWidgetItem *item = nullptr;
    for (int i = 0; i < a->childCount(); ++i)
      if (a->child(i)->text(0) == step.item)
        item = a->child(i);
    ClickNode(*window, item);
    Click(*window, step.button);
    EXPECT_EQ(Titles(a), step.order) << step.item << " " << step.button;
    // The pointer is compared, so the node that was clicked has itself changed places.
    EXPECT_EQ(Current(*window), item) << "the moved item stays selected";
    EXPECT_TRUE(item->isSelected());
  }
}

TEST_F(EditCommandsTest, MovesKeepThePanelsTypingAndDoNothingForAGroup) {
  WriteIni(kThreeGroups);
  auto window = Open();
  QTreeWidgetItem *a = Tree(*window)->topLevelItem(0);
  ClickNode(*window, a->child(1));
  // Never stored, so a reload of the panel during the move would replace it with a2.
  Edit(*window, "EdtTitle")->setText("typed, not stored");
  Click(*window, "Button1");
  EXPECT_EQ(Titles(a), (Names{"a2", "a1", "a3"}));
  EXPECT_EQ(Edit(*window, "EdtTitle")->text(), "typed, not stored") << "no refresh";

  ClickNode(*window, a);
  // A has no group above it but does have one below, so it is Button2 that would show a swap of
  // groups if there were one.
  for (const char *button : {"Button1", "Button2"}) {
    Click(*window, button);
    EXPECT_EQ(GroupNames(*window), (Names{"A", "B", "C"})) << button;
    EXPECT_EQ(Titles(a), (Names{"a2", "a1", "a3"})) << button;
    EXPECT_EQ(Current(*window), a);
  }
}

// ---------------------------------------------------------------------------------------
// Delete

TEST_F(EditCommandsTest, DeletingAGroupBeforeTheDefaultKeepsTheSameDefault) {
  WriteIni(kThreeGroups); // default C at index 2
  auto window = Open();
  // Pressed without a click before it: the window opens with group A as the current node.
  Click(*window, "Button3"); // group A, with its three items
  EXPECT_EQ(GroupNames(*window), (Names{"B", "C"}));
  // The default is kept as an index. With A gone, C slides from 2 to 1, and the index has to
  // follow for C to remain the default.
  EXPECT_EQ(window->StrtGrp(), 1);
  // Two groups are left, so the highest index is 1.
  EXPECT_EQ(window->GrpCount(), 1);
  EXPECT_TRUE(boxes.messages.empty()) << "no question is asked";
  ASSERT_NE(Current(*window), nullptr);
  EXPECT_TRUE(Current(*window)->isSelected());
  // Which group is selected after the deletion is left open; the panel has to agree with it in
  // either case.
  EXPECT_EQ(Edit(*window, "EdtTitle")->text(), Current(*window)->text(0)) << "panel refreshed";

  ClickNode(*window, Tree(*window)->topLevelItem(1));
  EXPECT_TRUE(Box(*window, "ChkDef")->isChecked()) << "C is still the default";
}

TEST_F(EditCommandsTest, DeletingAnItemSelectsANeighbourAndRefreshes) {
  WriteIni(kThreeGroups);
  auto window = Open();
  QTreeWidgetItem *a = Tree(*window)->topLevelItem(0);
  ClickNode(*window, a->child(1));
  Click(*window, "Button3");
  EXPECT_EQ(Titles(a), (Names{"a1", "a3"}));
  // Both numbers concern groups, so deleting an item leaves them alone.
  EXPECT_EQ(window->GrpCount(), 2);
  EXPECT_EQ(window->StrtGrp(), 2);
  QTreeWidgetItem *now = Current(*window);
  ASSERT_NE(now, nullptr);
  EXPECT_TRUE(now->isSelected());
  // A record shows that the selection went to an item and not up to the group. Either neighbour
  // would do; the panel must show the path of the one chosen.
  const TMyRec *rec = TItemNode::RecordOf(now);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(Edit(*window, "EdtPath")->text().toStdString(), rec->Path);
}

// The neighbour a deletion selects may hold a time that is no time of day: its box comes
// once, after the deleted row has left the tree, never from inside the removal.
TEST_F(EditCommandsTest, ABoxAfterADeletionShowsTheTreeWithoutTheDeletedRow) {
  // The second item has both of its times empty. It becomes the selected one when the first is
  // deleted, and loading it into the panel brings up the error box.
  WriteIni("[Config]\nGrp_Count=0\nStrtGrp=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=2\n"
           "1=\"good\",\"/opt/g\",\"\",0,00:00,00:00\n2=\"bad\",\"/opt/b\",\"\",0,,\n");
  auto window = Open();
  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  ClickNode(*window, group->child(0));
  std::vector<Names> behindTheBox;
  // Runs at the moment a box appears and notes the group's rows then, which could not be told from
  // the tree afterwards.
  boxes.whenShown = [&] { behindTheBox.push_back(Titles(group)); };
  Click(*window, "Button3");
  // One message although two times are empty. It quotes the offending text, here nothing between
  // the quotes.
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"'' は時刻ではありません"});
  // One entry shows that the box came once, and its content shows that the row named good had
  // already gone.
  EXPECT_EQ(behindTheBox, std::vector<Names>{{"bad"}});
  EXPECT_EQ(Current(*window), group->child(0));
}

TEST_F(EditCommandsTest, DeleteRefusalsShowTheirMessage) {
  // The two refusals differ in what becomes of unsaved typing: panelReloaded tells whether the
  // title field returns to the stored name or keeps the typed text.
  struct Case {
    const char *name;
    std::string ini;
    int group;
    std::string message;
    bool panelReloaded;
  };
  // In the second case the one group has index 0 while the default is given as 3. It is therefore
  // not the default, yet as the last group left it cannot be deleted either, and the message is a
  // different one.
  const std::vector<Case> cases{
      {"the default group", kThreeGroups, 2, "デフォルトグループは削除できません", true},
      {"lone group, default beyond it", "[Config]\nGrp_Count=0\nStrtGrp=3\n", 0, "削除できません",
       false},
  };
  for (const Case &c : cases) {
    WriteIni(c.ini);
    // Cleared for each case, so that the comparison below sees the messages of this window alone.
    boxes.messages.clear();
    auto window = Open();
    QTreeWidgetItem *group = Tree(*window)->topLevelItem(c.group);
    ClickNode(*window, group);
    Edit(*window, "EdtTitle")->setText("typed");
    const int groups = Tree(*window)->topLevelItemCount();
    const int items = group->childCount();
    Click(*window, "Button3");
    EXPECT_EQ(boxes.messages, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(Tree(*window)->topLevelItemCount(), groups) << c.name;
    EXPECT_EQ(group->childCount(), items) << c.name;
    EXPECT_EQ(Current(*window), group) << c.name;
    EXPECT_EQ(Edit(*window, "EdtTitle")->text(), c.panelReloaded ? group->text(0) : "typed")
        << c.name;
  }
}

// ---------------------------------------------------------------------------------------
// Update

TEST_F(EditCommandsTest, UpdateStoresTheItemPanelAndAppendsOneImageEachTime) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *item = Tree(*window)->topLevelItem(0)->child(1); // Notes, band 08:00-12:00
  ClickNode(*window, item);
  Edit(*window, "EdtTitle")->setText("Notes 2");
  Edit(*window, "EdtPath")->setText("/opt/notes/v2");
  Edit(*window, "EdtCmdLin")->setText("--new");
  // The record holds hours and minutes, so the 59 seconds are dropped and 07:05 is stored.
  Find<QTimeEdit>(*window, "TimePicker1")->setTime(QTime(7, 5, 59));
  Click(*window, "ChkTerm"); // unticked: the pickers are disabled, their times kept
  EXPECT_FALSE(Find(*window, "TimePicker1")->isEnabled());
  EXPECT_FALSE(Find(*window, "TimePicker2")->isEnabled());

  const int images = window->imageList().Count();
  // Pressing again without a change still appends an image. With n images before, the first press
  // gives the node index n and a count of n + 1, the third index n + 2 and a count of n + 3.
  for (int press = 1; press <= 3; ++press) {
    Click(*window, "BtnPrgUpDate");
    EXPECT_EQ(window->imageList().Count(), images + press);
    EXPECT_EQ(ImageList::ImageIndexOf(item), images + press - 1) << "the node shows the last";
  }
  // The band is switched off, but its times are stored all the same: the disabled pickers still
  // supply them. The end was not touched and stays at 12:00.
  EXPECT_EQ(*TItemNode::RecordOf(item),
            (TMyRec{"Notes 2", "/opt/notes/v2", "--new", "0", "07:05", "12:00"}));
  EXPECT_EQ(item->text(0), "Notes 2");
  EXPECT_EQ(Current(*window), item);

  Click(*window, "ChkTerm");
  EXPECT_TRUE(Find(*window, "TimePicker1")->isEnabled());
  Click(*window, "BtnPrgUpDate");
  // Only the switch was changed between the two updates, and it is stored as text.
  EXPECT_EQ(TItemNode::RecordOf(item)->Term, "1");
}

// An empty title stops the update as a whole, so the options typed with it are not stored and no
// image is appended. Three blanks are not empty and are taken as they are, without trimming.
TEST_F(EditCommandsTest, UpdateNeedsATitleButTakesBlanks) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *item = Tree(*window)->topLevelItem(0)->child(0);
  ClickNode(*window, item);
  const int images = window->imageList().Count();
  Edit(*window, "EdtTitle")->clear();
  Edit(*window, "EdtCmdLin")->setText("changed");
  Click(*window, "BtnPrgUpDate");
  EXPECT_EQ(item->text(0), "Mail");
  EXPECT_EQ(TItemNode::RecordOf(item)->CmdLin, "-q");
  EXPECT_EQ(window->imageList().Count(), images);

  Edit(*window, "EdtTitle")->setText("   ");
  Edit(*window, "EdtPath")->setText("/opt/mail/mail");
  Click(*window, "BtnPrgUpDate");
  EXPECT_EQ(item->text(0), "   ");
  EXPECT_EQ(TItemNode::RecordOf(item)->Title, "   ");
}

TEST_F(EditCommandsTest, UpdateOnAGroupRenamesItAndMovesTheDefaultOnlyByTicking) {
  WriteIni(kTwoGroups); // default: Evening (1)
  auto window = Open();
  QTreeWidgetItem *evening = Tree(*window)->topLevelItem(1);
  ClickNode(*window, evening);
  // Unticking on the default group takes nothing away, since there would be no default left. The
  // update below stores the new name and ticks the box again.
  Box(*window, "ChkDef")->setChecked(false);
  Edit(*window, "EdtTitle")->setText("Night");
  Click(*window, "BtnPrgUpDate");
  EXPECT_EQ(evening->text(0), "Night");
  EXPECT_EQ(window->StrtGrp(), 1);
  EXPECT_TRUE(Box(*window, "ChkDef")->isChecked()) << "ticked again: still the default";

  QTreeWidgetItem *morning = Tree(*window)->topLevelItem(0);
  ClickNode(*window, morning);
  // This is how the default moves: by ticking the box on another group. Evening loses it by that
  // alone, as its own box shows at the end.
  Box(*window, "ChkDef")->setChecked(true);
  Click(*window, "BtnPrgUpDate");
  EXPECT_EQ(window->StrtGrp(), 0);
  // Still two groups: an update on a group renames it and adds none.
  EXPECT_EQ(window->GrpCount(), 1);
  ClickNode(*window, evening);
  EXPECT_FALSE(Box(*window, "ChkDef")->isChecked());
}

TEST_F(EditCommandsTest, TheTreeColumnGrowsToALongTitleWhenItIsShown) {
  // Eighty wide letters, more than the column has room for while the group is closed.
  const std::string longTitle(80, 'w');
  WriteIni("[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=1\n1=\"" + longTitle +
           "\",\"/x\",\"\",0,00:00,00:00\n");
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  const int textWidth = tree->fontMetrics().horizontalAdvance(QString::fromStdString(longTitle));
  // The column fits the rows that are shown, and a closed group's items are not among them.
  EXPECT_LT(tree->columnWidth(0), textWidth) << "the item is not shown yet";
  tree->expandItem(tree->topLevelItem(0));
  EXPECT_GT(tree->columnWidth(0), textWidth);

  ClickNode(*window, tree->topLevelItem(0));
  // Twice the title is twice the text width. The column must exceed even that, as the row also
  // needs room for its indentation and icon.
  Edit(*window, "EdtTitle")->setText(QString::fromStdString(longTitle + longTitle));
  Click(*window, "BtnPrgUpDate");
  EXPECT_GT(tree->columnWidth(0), 2 * textWidth) << "a renamed group";
}

// ---------------------------------------------------------------------------------------
// Add

TEST_F(EditCommandsTest, AddOnTheDefaultGroupMakesANewDefaultGroupOfTheSameName) {
  WriteIni(kTwoGroups);
  auto window = Open();
  ClickNode(*window, Tree(*window)->topLevelItem(1)); // Evening, the default; box untouched
  // On a group, this button adds a group built from the panel: the title is Evening and the box is
  // ticked because the default was being shown. The new group, at index 2, therefore takes over as
  // the default.
  Click(*window, "BtnAddPrg");
  EXPECT_EQ(GroupNames(*window), (Names{"Morning", "Evening", "Evening"}));
  // Three groups, so the highest index is 2.
  EXPECT_EQ(window->GrpCount(), 2);
  EXPECT_EQ(window->StrtGrp(), 2);
  QTreeWidgetItem *added = Tree(*window)->topLevelItem(2);
  EXPECT_EQ(Current(*window), added);
  EXPECT_EQ(added->childCount(), 0);
  // A group carries no record, which is how a node can be told from an item.
  EXPECT_EQ(TItemNode::RecordOf(added), nullptr);
  EXPECT_EQ(ImageList::ImageIndexOf(added), ImageList::GroupImage);
  EXPECT_TRUE(Box(*window, "ChkDef")->isChecked());

  ClickNode(*window, Tree(*window)->topLevelItem(0)); // not the default
  // Morning is not the default, so its box is not ticked and the group made from this panel leaves
  // the default at 2.
  Edit(*window, "EdtTitle")->setText("Night");
  Click(*window, "BtnAddPrg");
  EXPECT_EQ(GroupNames(*window).back(), "Night");
  EXPECT_EQ(window->StrtGrp(), 2);
  EXPECT_EQ(window->GrpCount(), 3);

  // With the title empty nothing is added, and the highest index stays at 3.
  Edit(*window, "EdtTitle")->clear();
  Click(*window, "BtnAddPrg");
  EXPECT_EQ(window->GrpCount(), 3) << "no title, no group";
}

TEST_F(EditCommandsTest, AddOnAnItemAppendsItAtTheEndOfItsGroup) {
  // Items are numbered from 1 in the file but from 0 in the tree, so child(1) below is i2.
  std::string ini = "[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=5\n";
  for (int i = 1; i <= 5; ++i)
    ini += std::to_string(i) + "=\"i" + std::to_string(i) + "\",\"/opt/i" + std::to_string(i) +
           "\",\"\",0,00:00,00:00\n";
  WriteIni(ini);
  auto window = Open();
  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  ClickNode(*window, group->child(1));
  Edit(*window, "EdtTitle")->setText("new");
  Edit(*window, "EdtCmdLin")->setText("-n");
  // As each added item appends an image, this count is the index the new item will get.
  const int images = window->imageList().Count();
  Click(*window, "BtnAddPrg");
  // The new item goes to the end and not next to i2, from which it was made.
  EXPECT_EQ(Titles(group), (Names{"i1", "i2", "i3", "i4", "i5", "new"}));
  EXPECT_EQ(Current(*window), group->child(5));
  // A mixture of typed and loaded fields: title and options were typed, while the path is what the
  // panel had loaded from i2.
  EXPECT_EQ(*TItemNode::RecordOf(group->child(5)),
            (TMyRec{"new", "/opt/i2", "-n", "0", "00:00", "00:00"}));
  EXPECT_EQ(TItemNode::RecordOf(group->child(1))->Title, "i2") << "the source is unchanged";
  EXPECT_EQ(ImageList::ImageIndexOf(group->child(5)), images);
  EXPECT_EQ(window->imageList().Count(), images + 1);
  // Items do not count here: the number stays at 0, the index of the one group.
  EXPECT_EQ(window->GrpCount(), 0);
}

TEST_F(EditCommandsTest, AddFromAFileTakesTheFileAloneAndShowsTheNewItem) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *evening = Tree(*window)->topLevelItem(1);
  ClickNode(*window, evening);
  // The suffix .setup is cut off for the title, which leaves tool.
  const QString file = QString::fromStdString(folder + "tool.setup");
  WriteFile(file.toStdString(), "x");
  AnswerDialog(*window, file);
  Click(*window, "BtnAddChild");
  ASSERT_EQ(evening->childCount(), 2);
  QTreeWidgetItem *added = evening->child(1);
  // Title and path come from the file; the options are empty, the band is off and the times are
  // zero.
  EXPECT_EQ(*TItemNode::RecordOf(added),
            (TMyRec{"tool", file.toStdString(), "", "0", "00:00", "00:00"}));
  EXPECT_EQ(added->text(0), "tool");
  EXPECT_EQ(Current(*window), added);
  // The group is opened, so that the new current row can be seen.
  EXPECT_TRUE(evening->isExpanded());
  EXPECT_TRUE(Find(*window, "EdtPath")->isVisible()) << "item mode";
  EXPECT_EQ(Edit(*window, "EdtPath")->text(), file);

  // The dialog reopens on the file last chosen in it; a cancel adds nothing.
  ClickNode(*window, evening);
  // The click on the group above and this empty answer make up the cancelled run. openedWith then
  // shows which file the dialog had been given to start with.
  AnswerDialog(*window, std::nullopt);
  Click(*window, "BtnAddChild");
  EXPECT_EQ(openedWith, file);
  EXPECT_EQ(evening->childCount(), 2);
  EXPECT_EQ(Current(*window), evening);
}

TEST_F(EditCommandsTest, ADesktopEntryIsTitledByItsNameInTheUsersLanguage) {
  const std::string entry = folder + "org.example.Calc.desktop";
  // Holds a plain name and a Japanese one, so the title tells which of the two was chosen.
  WriteFile(entry,
            "[Desktop Entry]\nType=Application\nName=Calculator\nName[ja]=電卓\nExec=calc\n");
  // Without a Name key the title falls back to the file name, with the .desktop suffix removed.
  const std::string nameless = folder + "org.example.Nameless.desktop";
  WriteFile(nameless, "[Desktop Entry]\nType=Application\nExec=x\n");
  // Declared outside the block, so that the window outlives the language setting and can still be
  // examined after it.
  std::unique_ptr<TFrmConfigTree> window;
  {
    // Set before the window opens and in force while both files are added, because the language
    // decides which name is read.
    const ScopedEnv japanese("LC_ALL", "ja_JP.UTF-8");
    window = Open();
    for (const std::string &file : {entry, nameless}) {
      ClickNode(*window, Tree(*window)->topLevelItem(0));
      AnswerDialog(*window, QString::fromStdString(file));
      Click(*window, "BtnAddChild");
    }
  }
  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  // Just the two added items: no configuration was written here, and the window still offers a
  // group to add them to.
  EXPECT_EQ(Titles(group), (Names{"電卓", "org.example.Nameless"}));
}

// ---------------------------------------------------------------------------------------
// Browse

TEST_F(EditCommandsTest, BrowseFillsTheFieldsOnlyAndCancelChangesNothing) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *item = Tree(*window)->topLevelItem(0)->child(0);
  ClickNode(*window, item);
  // A copy, to compare with the record after the dialog has filled the fields.
  const TMyRec before = *TItemNode::RecordOf(item);
  const int images = window->imageList().Count();

  // The dialog opens on what the path field holds, typed or not.
  const QString typed = QString::fromStdString(folder + "typed.bin");
  WriteFile(typed.toStdString(), "x");
  Edit(*window, "EdtPath")->setText(typed);
  AnswerDialog(*window, std::nullopt);
  Click(*window, "BtnBrowse");
  EXPECT_EQ(dialogRuns, 1);
  // The dialog was opened with the text in the field, though it had never been stored in the item.
  EXPECT_EQ(openedWith, typed);
  EXPECT_EQ(Edit(*window, "EdtTitle")->text(), "Mail");
  EXPECT_EQ(Edit(*window, "EdtPath")->text(), typed);

  const std::string chosen = folder + "report.final.txt";
  WriteFile(chosen, "x");
  AnswerDialog(*window, QString::fromStdString(chosen));
  // Taken after the cancelled run and before the second one, so it is the preview that the chosen
  // file has to replace.
  const QImage missingPreview = Find<QLabel>(*window, "ImgIcon")->pixmap().toImage();
  Click(*window, "BtnBrowse");
  // The title is replaced along with the path, even though the field already held one.
  EXPECT_EQ(Edit(*window, "EdtTitle")->text(), "report.final");
  EXPECT_EQ(Edit(*window, "EdtPath")->text().toStdString(), chosen);
  EXPECT_EQ(Find(*window, "EdtPath")->toolTip().toStdString(), chosen);
  EXPECT_NE(Find<QLabel>(*window, "ImgIcon")->pixmap().toImage(), missingPreview)
      << "the preview shows the chosen file";
  // Browsing stops at the panel. The record, the tree's text and the images change with an update,
  // and none was pressed.
  EXPECT_EQ(*TItemNode::RecordOf(item), before);
  EXPECT_EQ(item->text(0), "Mail");
  EXPECT_EQ(window->imageList().Count(), images);
}

// A completion list still up when the dialog closes, or shown again when the folder a typed
// name points into has been read after the dialog closed, is a pop-up that takes the user's
// next click in the window to close itself.
TEST_F(EditCommandsTest, NoCompletionListOutlivesTheDialog) {
  WriteIni(kTwoGroups);
  auto window = Open();
  // Pop-ups and keyboard focus need a window that is on the screen.
  window->show();
  for (const char *name : {"complete-a.desktop", "complete-b.desktop"})
    WriteFile(folder + name, "x");
  // Set inside the runner and used after the click, so the completer has to outlive the closing of
  // its dialog.
  QCompleter *completer = nullptr;
  window->SetOpenDialogRunner([&](QFileDialog &dialog) -> std::optional<QString> {
    dialog.show();
    // The object name that Qt's own file dialog gives its name field; a native dialog of the
    // platform would have no such child.
    auto *field = dialog.findChild<QLineEdit *>("fileNameEdit");
    completer = field->completer();
    field->setFocus();
    QTest::keyClicks(field, QString::fromStdString(folder + "complete-"));
    // The folder is read in the background, so the list has to be waited for. Two completions mean
    // that both files have been found.
    EXPECT_TRUE(QTest::qWaitFor([&] { return completer->completionCount() == 2; }));
    completer->complete();
    QCoreApplication::processEvents();
    EXPECT_TRUE(completer->popup()->isVisible()) << "the list shows while the dialog does";
    // done() is protected in QFileDialog but public in QDialog, hence the cast. The function is
    // virtual, so the file dialog's own version still runs.
    static_cast<QDialog &>(dialog).done(QDialog::Accepted);
    return QString::fromStdString(folder + "complete-a.desktop");
  });
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0));
  Click(*window, "BtnBrowse");
  ASSERT_NE(completer, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "closed with the dialog";
  completer->complete(); // what the folder's late arrival does
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "shown again after the dialog";
}

TEST_F(EditCommandsTest, AChosenFileWhoseNameCannotBeStoredIsRefused) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *evening = Tree(*window)->topLevelItem(1);
  // A name the file system holds as bytes that are no UTF-8 reaches the window decoded.
  const std::string undecodable = folder + "a\xff.txt";
  WriteFile(undecodable, "x");
  // Produces the string that Qt hands out for such a name, which is the form in which a dialog's
  // choice arrives.
  const QString decoded = QFile::decodeName(QByteArray::fromStdString(undecodable));
  struct Case {
    const char *name;
    QString chosen;
  };
  const std::vector<Case> refused = {
      {"line feed", QString::fromStdString(folder + "new\nline.txt")},
      {"carriage return", QString::fromStdString(folder + "new\rline.txt")},
      {"no UTF-8", decoded},
  };
  for (const Case &k : refused) {
    for (const char *command : {"BtnAddChild", "BtnBrowse"}) {
      // Adding a file starts from the group, browsing from an item's panel. The std::string is
      // there to compare characters; two char pointers would be compared as addresses.
      ClickNode(*window, command == std::string("BtnAddChild") ? evening : evening->child(0));
      // Cleared for each command, so the one message expected below belongs to it.
      boxes.messages.clear();
      AnswerDialog(*window, k.chosen);
      Click(*window, command);
      EXPECT_EQ(evening->childCount(), 1) << k.name;
      // For the browse this is the real check, since a refused name must not reach the field
      // either.
      EXPECT_NE(Edit(*window, "EdtPath")->text(), k.chosen) << k.name << " " << command;
      EXPECT_EQ(boxes.messages.size(), 1U) << k.name << " " << command;
    }
  }

  // A name that holds U+FFFD itself is a name like any other, kept whole.
  const QString replacement = QString::fromStdString(folder + "b\uFFFD.txt");
  WriteFile(replacement.toStdString(), "x");
  boxes.messages.clear();
  ClickNode(*window, evening);
  AnswerDialog(*window, replacement);
  Click(*window, "BtnAddChild");
  ASSERT_EQ(evening->childCount(), 2);
  EXPECT_EQ(TItemNode::RecordOf(evening->child(1))->Path, replacement.toStdString());
  EXPECT_TRUE(boxes.messages.empty());
}

// A node a command selects is scrolled fully into view, also when the wide row it brings
// shows the horizontal scroll bar over the tree's bottom row.
TEST_F(EditCommandsTest, ANewItemAtTheEndOfALongGroupIsFullyInView) {
  std::string ini =
      "[Config]\nGrp_Count=0\nStrtGrp=0\n[GroupName]\n0=Long\n[Group0]\nPrg_Count=8\n";
  for (int i = 1; i <= 8; ++i)
    ini +=
        std::to_string(i) + "=\"Item " + std::to_string(i) + "\",\"/opt/x\",\"\",0,00:00,00:00\n";
  WriteIni(ini);
  auto window = Open();
  // Scroll bars and row positions are those of a window that has been laid out on the screen.
  window->show();
  QTreeWidget *tree = Tree(*window);
  QTreeWidgetItem *group = tree->topLevelItem(0);
  ClickNode(*window, group);
  group->setExpanded(true);
  // The file name becomes the title, so 150 wide letters make a row much wider than the tree.
  const QString file = QString::fromStdString(folder + std::string(150, 'w') + ".txt");
  WriteFile(file.toStdString(), "x");
  AnswerDialog(*window, file);
  Click(*window, "BtnAddChild");
  ASSERT_EQ(group->childCount(), 9);
  QTreeWidgetItem *added = group->child(8);
  ASSERT_EQ(Current(*window), added);
  // Lets pending layout and scrolling finish, so that the positions read below are the final ones.
  QCoreApplication::processEvents();
  EXPECT_TRUE(tree->horizontalScrollBar()->isVisible()) << "the wide row brings the bar";
  const QRect row = tree->visualItemRect(added);
  EXPECT_GE(row.top(), 0);
  // The viewport loses height when the horizontal bar appears. A row scrolled to the bottom edge
  // before that would now be cut, and its bottom would fail this comparison.
  EXPECT_LT(row.bottom(), tree->viewport()->height()) << "cut by the tree's bottom edge";
}

// The horizontal scroll bar is there while a shown row needs it: not after the wide row's
// group is collapsed, nor after the wide row is deleted.
TEST_F(EditCommandsTest, TheHorizontalScrollBarGoesWithTheWideRow) {
  WriteIni("[Config]\nGrp_Count=0\nStrtGrp=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=2\n"
           "1=\"" +
           std::string(150, 'w') +
           "\",\"/opt/w\",\"\",0,00:00,00:00\n"
           "2=\"short\",\"/opt/s\",\"\",0,00:00,00:00\n");
  auto window = Open();
  window->show();
  QTreeWidget *tree = Tree(*window);
  QTreeWidgetItem *group = tree->topLevelItem(0);
  // Handles pending events first, because the bar is shown or hidden during a later layout and not
  // at once.
  const auto barShown = [&] {
    QCoreApplication::processEvents();
    return tree->horizontalScrollBar()->isVisible();
  };
  ASSERT_FALSE(barShown()) << "collapsed at the start";
  // The wide title is the group's first item, so opening the group is enough to bring the bar.
  group->setExpanded(true);
  EXPECT_TRUE(barShown());
  group->setExpanded(false);
  EXPECT_FALSE(barShown()) << "collapsed";
  group->setExpanded(true);
  ClickNode(*window, group->child(0));
  // The group stays open with its short item, so the bar can only go because the width is measured
  // again after the deletion.
  Click(*window, "Button3");
  ASSERT_EQ(Titles(group), (Names{"short"}));
  EXPECT_FALSE(barShown()) << "deleted";
}

// Titles, paths, options and names longer than a line edit's usual 32767 characters go
// through the panel and an update whole; the tree lists a long name or title by its
// beginning.
TEST_F(EditCommandsTest, LongTextsGoThroughThePanelWhole) {
  // 40,000 characters are above a QLineEdit's default limit of 32,767, so a field left at that
  // limit would cut the text.
  const std::string name(40'000, 'g');
  const std::string title(40'000, 't');
  const std::string path = "/opt/" + std::string(40'000, 'p');
  const std::string option(40'000, 'o');
  const std::string ini =
      "[Config]\nGrp_Count=0\nStrtGrp=0\nIntval=0\nWait=5\n[GroupName]\n0=" + name +
      "\n[Group0]\nPrg_Count=1\n1=\"" + title + "\",\"" + path + "\",\"" + option +
      "\",0,00:00,00:00\n";
  WriteIni(ini);
  auto window = Open();
  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  ClickNode(*window, group->child(0));
  // The text is plain ASCII, one character to a byte, so the limit in bytes can be compared with
  // the length of the shown string.
  EXPECT_LE(group->child(0)->text(0).size(), qsizetype(zarventa::kShownNameBytes) + 1);
  // Nothing was edited. The update copies the panel's fields into the record, so a record equal to
  // the original proves that no field cut its text.
  Click(*window, "BtnPrgUpDate");
  EXPECT_EQ(*TItemNode::RecordOf(group->child(0)),
            (TMyRec{title, path, option, "0", "00:00", "00:00"}));
  EXPECT_LE(group->text(0).size(), qsizetype(zarventa::kShownNameBytes) + 1);
  ClickNode(*window, group);
  // The tree lists a shortened name, so the full one must come from elsewhere than the node's
  // text.
  EXPECT_EQ(Edit(*window, "EdtTitle")->text().toStdString(), name);
  Click(*window, "BtnPrgUpDate");
  Click(*window, "BtnAdopt");
  EXPECT_TRUE(boxes.errors.empty());
  // Byte for byte the file it started from: the shortened texts in the tree never reach the save.
  EXPECT_EQ(ReadIni(), ini);
}

// ---------------------------------------------------------------------------------------
// A sequence of commands, then the save

TEST_F(EditCommandsTest, ASequenceOfCommandsSavesExactlyTheEditedTree) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  ClickNode(*window, tree->topLevelItem(0)->child(1)); // Notes
  // The moved item stays current, so the title typed next is still that of Notes.
  Click(*window, "Button1");                           // Notes before Mail
  // The comma and the quotes test the writing of an item line: in the file each inner quote is
  // doubled and the title stays one field.
  Edit(*window, "EdtTitle")->setText("Notes, \"daily\"");
  Click(*window, "BtnPrgUpDate");
  ClickNode(*window, tree->topLevelItem(0));
  Edit(*window, "EdtTitle")->setText("Night");
  // The added group becomes the current one, so the file chosen next goes into Night.
  Click(*window, "BtnAddPrg"); // group 2, not the default
  const std::string tool = folder + "tool.sh";
  WriteFile(tool, "#!/bin/sh\n");
  AnswerDialog(*window, QString::fromStdString(tool));
  Click(*window, "BtnAddChild");
  ClickNode(*window, tree->topLevelItem(1)->child(0)); // Backup
  // Leaves Evening empty. The group itself remains, as the default it still is at this point.
  Click(*window, "Button3");
  ClickNode(*window, tree->topLevelItem(0));
  Box(*window, "ChkDef")->setChecked(true);
  Click(*window, "BtnPrgUpDate"); // Morning becomes the default
  Click(*window, "BtnAdopt");
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_TRUE(boxes.errors.empty());

  // Three groups give a count of 2. Notes has number 1 because it was moved up. In Group1 the
  // count falls to 0 while the line of the deleted Backup stays where it was; the unedited values
  // of [Config] are kept.
  EXPECT_EQ(ReadIni(), "[Config]\n"
                       "Grp_Count=2\n"
                       "StrtGrp=0\n"
                       "Intval=300\n"
                       "Wait=7\n"
                       "[GroupName]\n"
                       "0=Morning\n"
                       "1=Evening\n"
                       "2=Night\n"
                       "[Group0]\n"
                       "Prg_Count=2\n"
                       "1=\"Notes, \"\"daily\"\"\",\"/opt/notes/notes\",\"\",1,08:00,12:00\n"
                       "2=\"Mail\",\"/opt/mail/mail\",\"-q\",0,09:15,10:45\n"
                       "[Group1]\n"
                       "Prg_Count=0\n"
                       "1=\"Backup\",\"/opt/backup/run\",\"\",1,22:00,02:00\n"
                       "[Group2]\n"
                       "Prg_Count=1\n"
                       "1=\"tool\",\"" +
                           tool + "\",\"\",0,00:00,00:00\n");
}

// The options dialog edits the selected item's options; they stay with the item through an
// update and a move, the save writes them under the item's number of the moment, and a
// deleted item leaves no key behind.
TEST_F(EditCommandsTest, AnItemsOptionsGoWithItThroughTheCommandsToTheFile) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  // Collects the options handed to the editor at each opening, to show what the window held at
  // that moment.
  std::vector<zarventa::ItemOptions> shown;
  // The second value is a set of weekdays, one bit to a day: the five lowest bits are set, and the
  // file gets 12345.
  std::optional<zarventa::ItemOptions> answer = zarventa::ItemOptions{30, 0b0011111, 0, true};
  // The answer is captured by reference, so changing the variable between two clicks changes what
  // the editor returns.
  window->SetOptionsEditor([&](const zarventa::ItemOptions &options, QWidget *) {
    shown.push_back(options);
    return answer;
  });
  ClickNode(*window, tree->topLevelItem(0));
  EXPECT_FALSE(Find(*window, "BtnOptions")->isVisible()) << "a group has no options";

  QTreeWidgetItem *notes = tree->topLevelItem(0)->child(1);
  ClickNode(*window, notes);
  Click(*window, "BtnOptions");
  answer.reset(); // cancelled: nothing changes
  Click(*window, "BtnOptions");
  ASSERT_EQ(shown.size(), 2u);
  // The second opening was given the first answer, although no update had been pressed in between:
  // the item takes options as soon as the editor returns them.
  EXPECT_EQ(shown[1], (zarventa::ItemOptions{30, 0b0011111, 0, true}));

  Edit(*window, "EdtTitle")->setText("Notes 2");
  Click(*window, "BtnPrgUpDate");
  // Notes 2 was the second item and becomes the first, so its options have to be written with the
  // prefix 1.
  Click(*window, "Button1"); // Notes 2 before Mail
  Click(*window, "BtnAdopt");
  const std::string saved = ReadIni();
  EXPECT_NE(saved.find("1=\"Notes 2\",\"/opt/notes/notes\",\"\",1,08:00,12:00\n"),
            std::string::npos);
  EXPECT_NE(saved.find("\n1.Delay=30\n1.Weekdays=12345\n1.SkipIfRunning=1\n"), std::string::npos)
      << saved;
  // Nothing under its former number, from which the options would be read back for Mail.
  EXPECT_EQ(saved.find("2.Delay"), std::string::npos) << saved;

  // The first child is Notes 2 now, because of the move above.
  ClickNode(*window, tree->topLevelItem(0)->child(0));
  Click(*window, "Button3"); // Notes 2 deleted: its options go with it
  Click(*window, "BtnAdopt");
  // Searches the whole file, so the options cannot have passed to the item that takes over number
  // 1.
  EXPECT_EQ(ReadIni().find("Delay"), std::string::npos) << ReadIni();
}

// Applies one after another, another program changing the file between two of them: each
// save writes the window's tree over that program's file, never over the one it read.
TEST_F(EditCommandsTest, ApplyAgainAfterAnotherProgramChangedTheFile) {
  WriteIni(kTwoGroups);
  auto window = Open();
  // A save without an edit leaves the file as it was. It also makes the next save a second one
  // from the same window.
  Click(*window, "BtnAdopt");
  ASSERT_EQ(ReadIni(), kTwoGroups);
  // Plays the other program: a comment line is added that the window has not read.
  WriteIni(kTwoGroups + "; theirs\n");
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(1)); // Notes
  Edit(*window, "EdtTitle")->setText("Notes 2");
  Click(*window, "BtnPrgUpDate");
  Click(*window, "BtnAdopt");
  std::string expected = kTwoGroups + "; theirs\n";
  // The length 7 covers the word Notes with its two quotes; further down, 9 covers Notes 2 with
  // its quotes.
  expected.replace(expected.find("\"Notes\""), 7, "\"Notes 2\"");
  // The window's edit and the other program's line are both there, so the save started from the
  // file as it is now.
  EXPECT_EQ(ReadIni(), expected);
  // The item is still the current one after the save, so it can be edited again without a click.
  Edit(*window, "EdtTitle")->setText("Notes 3");
  Click(*window, "BtnPrgUpDate");
  Click(*window, "BtnAdopt");
  expected.replace(expected.find("\"Notes 2\""), 9, "\"Notes 3\"");
  // After its own save the window continues from the file it has just written, with the other
  // program's line still in place.
  EXPECT_EQ(ReadIni(), expected);
  EXPECT_TRUE(boxes.errors.empty());
}

} // namespace
