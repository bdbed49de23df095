// The configuration window on a fresh folder per test: the load, the panel's two modes,
// apply / OK / cancel with the file compared byte for byte, and the test run, with the
// platform, the message boxes and the file dialog answered through the window's seams.
#include "config_editor/GetPrgIcon.h"
#include "config_editor/ImageList.h"
#include "config_editor/RightEdit.h"
#include "config_editor/UntCfgTree.h"
#include "config_editor/UpDown.h"
#include "config_window_fixture.h"
#include "file_size_limit.h"
#include "platform/linux_platform.h"
#include "session/launch_log.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using zarventa::TMyRec;
using zarventa::testing::ConfigWindowTest;
using zarventa::testing::FakeEvent;
using zarventa::testing::FakePlatform;
using zarventa::testing::kTwoGroups;
using zarventa::testing::RecordingBoxes;
using zarventa::testing::ScopedFileSizeLimit;

namespace {

// The controls of each panel mode; the other mode's set is hidden.
const std::vector<const char *> kGroupModeControls{"Label1", "EdtIntval", "UpDwnIntvl", "ChkDef",
                                                   "BtnAddChild"};
const std::vector<const char *> kItemModeControls{"LblCmdLin",   "EdtCmdLin", "LblPath",
                                                  "EdtPath",     "ChkTerm",   "TimePicker1",
                                                  "TimePicker2", "BtnBrowse", "ImgIcon"};
// LblKara belongs here although it looks empty in group mode: the mode changes its text, not its
// visibility.
const std::vector<const char *> kAlwaysShown{"LblTree",   "TreeView1", "Button1",      "Button2",
                                             "Button3",   "EdtTitle",  "BtnPrgUpDate", "BtnAddPrg",
                                             "BtnDoTest", "LblName",   "LblKara",      "BtnOK",
                                             "BtnAdopt",  "Button4",   "RightEditWait"};

// ---------------------------------------------------------------------------------------
// Layout

TEST_F(ConfigWindowTest, WindowIsAFixedDialogCaptionedZarventa) {
  auto window = Open();
  EXPECT_EQ(window->objectName(), "FrmConfigTree");
  EXPECT_EQ(window->windowTitle(), "Zarventa");
  EXPECT_EQ(window->size(), QSize(487, 306));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->font().pixelSize(), 12);
}

// A label has no size here: it is sized to its text, not cut and not stretched.
QRect Label(int x, int y) {
  // The zero width and height make QRect::isEmpty() true, which is how the layout test recognises
  // a label entry and compares its size with the size hint instead.
  return {x, y, 0, 0};
}

QString ShownText(QWidget *control) {
  if (auto *button = qobject_cast<QAbstractButton *>(control))
    return button->text();
  if (auto *label = qobject_cast<QLabel *>(control))
    return label->text();
  // A null string stands for a control that is neither a button nor a label. The layout test does
  // not get here unless the table gives a text, so a wrong kind of control fails the comparison.
  return {};
}

// One table drives the checks of position, text, hint and tooltip. A new control needs a row here,
// and a row that leaves out its text or hint falls back on the defaults of the struct.
TEST_F(ConfigWindowTest, EveryControlStandsWhereLaidOutWithItsTextAndHint) {
  // Every control keeps its hint in the property "hint"; only some show it as a tooltip.
  struct Control {
    const char *name;
    QRect geometry;
    QString text = {}; // null: a control without a text of its own
    QString hint = {};
    bool hintShown = false;
  };
  const QString delayHint = "アイテム間の起動遅延時間を設定します";
  const std::vector<Control> controls{
      {"Panel1", {0, 0, 487, 233}},
      {"LblTree", Label(8, 8), "スタートグループ"},
      {"TreeView1", {8, 24, 137, 169}},
      {"Button1", {16, 200, 57, 17}, "上へ", "項目を上へ移動します", true},
      {"Button2", {80, 200, 57, 17}, "下へ", "項目を下へ移動します", true},
      {"Button3", {320, 192, 73, 25}, "削除", "選択されたアイテムを削除します", false},
      {"ChkTerm", {160, 136, 121, 17}, "起動時間帯制限", "時間帯で起動を制限します", true},
      {"LblName", Label(160, 8), "タイトル"},
      {"EdtTitle", {160, 24, 161, 20}, {}, "プログラムのタイトル", false},
      {"LblPath", Label(160, 48), "プログラムのパス"},
      {"EdtPath", {160, 64, 257, 20}},
      {"TimePicker1", {176, 156, 65, 20}, {}, "時間帯の開始時刻", true},
      {"LblKara", Label(248, 160)}, // its text follows the panel's mode
      {"TimePicker2", {264, 156, 65, 20}, {}, "時間帯の終了時刻", true},
      {"BtnPrgUpDate", {400, 192, 73, 25}, "更新", "選択されたアイテムを更新します", false},
      {"BtnBrowse", {424, 64, 48, 22}, "参照..."},
      {"BtnAddPrg", {240, 192, 73, 25}, "追加", "アイテムを追加します", false},
      {"ChkDef",
       {336, 24, 129, 17},
       "デフォルトグループ",
       "起動のデフォルトグループに設定します",
       true},
      {"Label1", Label(160, 60), "遅延時間"},
      {"EdtIntval", {216, 56, 41, 20}, {}, delayHint, true},
      {"UpDwnIntvl", {257, 56, 15, 20}, {}, delayHint, true},
      {"BtnAddChild",
       {160, 96, 113, 25},
       "アイテムを追加...",
       "選択されたグループにアイテムを追加します",
       true},
      {"BtnDoTest", {160, 192, 75, 25}, "テスト実行", "試験的に実行します", true},
      {"LblCmdLin", Label(160, 88), "コマンドラインオプション"},
      {"EdtCmdLin", {160, 104, 257, 20}, {}, "コマンドラインオプションを設定してください", true},
      {"ImgIcon", {336, 12, 33, 33}},
      {"LblVer1", Label(8, 240), "Zarventa"},
      {"LblVer2", Label(32, 262), "Ver. 1.0.0"},
      {"Image1", {86, 240, 33, 33}},
      {"LblWait", Label(136, 240), "起動待ち時間"},
      {"RightEditWait", {152, 256, 41, 20}, {}, "起動するまでの待ち時間を設定します", true},
      {"LblSec", Label(196, 262), "秒"},
      {"BtnOK", {224, 248, 75, 25}, "OK"},
      {"BtnAdopt", {400, 248, 75, 25}, "適用"},
      {"Button4", {312, 248, 75, 25}, "キャンセル"},
      {"ChkLogin",
       {224, 281, 129, 17},
       "ログイン時に起動",
       "ログインしたときに Zarventa を起動します",
       true},
  };
  auto window = Open();
  for (const Control &expected : controls) {
    SCOPED_TRACE(expected.name);
    QWidget *control = Find(*window, expected.name);
    // Find has already recorded the failure. Skipping the row avoids a null dereference and lets
    // the remaining controls be checked.
    if (control == nullptr)
      continue;
    if (expected.geometry.isEmpty()) {
      EXPECT_EQ(control->pos(), expected.geometry.topLeft());
      // A label must be exactly as large as its size hint, so a change of font or text moves the
      // expected size with it.
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      EXPECT_EQ(control->geometry(), expected.geometry);
    }
    // The test is for null, not empty: a row without a text skips the comparison. That covers the
    // edit fields and also LblKara, whose text depends on the panel's mode.
    if (!expected.text.isNull()) {
      EXPECT_EQ(ShownText(control), expected.text);
    }
    EXPECT_EQ(control->property("hint").toString(), expected.hint);
    // Where the table marks a hint as not shown, the tooltip must be empty even though the
    // property holds the text. BtnOK and similar rows have neither.
    EXPECT_EQ(control->toolTip(), expected.hintShown ? expected.hint : QString());
  }
  EXPECT_TRUE(Find<QLabel>(*window, "LblVer1")->font().bold());
  EXPECT_EQ(Find<QLabel>(*window, "LblVer1")->font().pixelSize(), 16);
  EXPECT_FALSE(Find<QLabel>(*window, "Image1")->pixmap().isNull());

  // Every control of the panel lives in it.
  for (const char *name : {"TreeView1", "EdtTitle", "ImgIcon", "BtnDoTest", "LblKara"})
    EXPECT_EQ(Find(*window, name)->parentWidget(), Find(*window, "Panel1")) << name;
}

TEST_F(ConfigWindowTest, TabGoesThroughThePanelThenTheButtonsBelow) {
  const std::vector<std::string> expected{
      "TreeView1", "Button1",     "Button2",     "Button3",      "ChkTerm",      "EdtTitle",
      "EdtPath",   "TimePicker1", "TimePicker2", "BtnPrgUpDate", "BtnBrowse",    "BtnAddPrg",
      "ChkDef",    "UpDwnIntvl",  "BtnAddChild", "BtnDoTest",    "EdtCmdLin",    "EdtIntval",
      "ChkLogin",  "BtnOK",       "BtnAdopt",    "Button4",      "RightEditWait"};
  auto window = Open();
  std::vector<std::string> seen;
  // Qt's focus chain is a ring, so the walk may start at any member and ends on returning to it.
  // Starting at the tree makes the result line up with the expected list.
  QWidget *start = Find(*window, "TreeView1");
  QWidget *w = start;
  do {
    const std::string name = w->objectName().toStdString();
    // The chain also contains labels, the panel and inner widgets such as the line edits of the
    // time pickers. Keeping just the listed names that accept Tab leaves the order the user meets.
    if (std::find(expected.begin(), expected.end(), name) != expected.end() &&
        (w->focusPolicy() & Qt::TabFocus))
      seen.push_back(name);
    w = w->nextInFocusChain();
  } while (w != start);
  EXPECT_EQ(seen, expected);
}

TEST_F(ConfigWindowTest, SpinnerStepsByHundredWithinItsRangeAndWritesTheDelayField) {
  auto window = Open();
  auto *spinner = Find<TUpDown>(*window, "UpDwnIntvl");
  auto *field = Find<zarventa::TRightEdit>(*window, "EdtIntval");
  // The delay can be changed through the spinner alone, so the field's text has to follow each
  // change of position made below.
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(field->text(), "0");

  QTest::mouseClick(spinner->UpButton(), Qt::LeftButton);
  QTest::mouseClick(spinner->UpButton(), Qt::LeftButton);
  EXPECT_EQ(spinner->Position(), 200);
  EXPECT_EQ(field->text(), "200");

  QTest::mouseClick(spinner->DownButton(), Qt::LeftButton);
  EXPECT_EQ(field->text(), "100");

  // The key takes the same step as a click: the position goes from 100 to 200.
  spinner->setFocus();
  QTest::keyClick(spinner, Qt::Key_Up);
  EXPECT_EQ(spinner->Position(), 200);

  // From 2950 the first click would reach 3050 and is held at 3000, and the second must leave it
  // there. Two clicks are needed to tell stopping at the limit from wrapping around after it.
  spinner->SetPosition(2950);
  QTest::mouseClick(spinner->UpButton(), Qt::LeftButton);
  QTest::mouseClick(spinner->UpButton(), Qt::LeftButton);
  EXPECT_EQ(field->text(), "3000") << "no wrap-around past the top";
  // A step down from 50 would give -50 and is held at 0, the lower end of the range.
  spinner->SetPosition(50);
  QTest::mouseClick(spinner->DownButton(), Qt::LeftButton);
  EXPECT_EQ(field->text(), "0") << "no wrap-around past the bottom";
}

// Found on the real binary: the spinner drew no focus, and the arrow keys did nothing
// while the delay field beside it had the focus.
TEST_F(ConfigWindowTest, TheDelaySpinnerShowsItsFocus) {
  auto window = Open();
  window->activateWindow();
  // A widget reports focus only while its window is active, so without this wait the hasFocus
  // check below could fail on timing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto *spinner = Find<TUpDown>(*window, "UpDwnIntvl");
  // The focus is parked on the tree first, so that the picture taken next is certain to show the
  // spinner without it.
  Find(*window, "TreeView1")->setFocus();
  const QImage unfocused = spinner->grab().toImage();
  spinner->setFocus();
  ASSERT_TRUE(spinner->hasFocus());
  EXPECT_NE(spinner->grab().toImage(), unfocused);
}

TEST_F(ConfigWindowTest, ArrowAndPageKeysStepTheSpinnerFromItsDelayField) {
  struct Case {
    const char *name;
    const char *focus;
    Qt::Key key;
    int position;
  };
  // Each case starts at 500. An arrow moves by 100, giving 600 or 400, and a page key by 1000,
  // giving 1500 upwards. Downwards 500 - 1000 would be -500, which is held at 0. The last case
  // shows that the keys are not caught for the whole window.
  const Case cases[] = {
      {"Up in the field", "EdtIntval", Qt::Key_Up, 600},
      {"Down in the field", "EdtIntval", Qt::Key_Down, 400},
      {"Page Up in the field", "EdtIntval", Qt::Key_PageUp, 1500},
      {"Page Down in the field stops at the bottom", "EdtIntval", Qt::Key_PageDown, 0},
      {"Page Up on the spinner", "UpDwnIntvl", Qt::Key_PageUp, 1500},
      {"Up in the title field leaves it", "EdtTitle", Qt::Key_Up, 500},
  };
  auto window = Open();
  auto *spinner = Find<TUpDown>(*window, "UpDwnIntvl");
  for (const Case &c : cases) {
    // Setting the position again for every case keeps the steps from adding up in the one window
    // they share.
    spinner->SetPosition(500);
    QWidget *focus = Find(*window, c.focus);
    focus->setFocus();
    QTest::keyClick(focus, c.key);
    EXPECT_EQ(spinner->Position(), c.position) << c.name;
    EXPECT_EQ(Text(*window, "EdtIntval"), QString::number(c.position)) << c.name;
  }
}

// Found on the real binary: Enter on a focused button did nothing.
TEST_F(ConfigWindowTest, EnterPressesTheFocusedButtonButNoButtonFromAField) {
  struct Case {
    const char *name;
    const char *focus;
    Qt::Key key;
    // saved tells whether the key caused the file to be written, open whether the window is still
    // visible afterwards. Apply gives both, OK saves and closes, and cancel gives neither.
    bool saved, open;
  };
  const Case cases[] = {
      {"Enter on apply", "BtnAdopt", Qt::Key_Return, true, true},
      {"keypad Enter on apply", "BtnAdopt", Qt::Key_Enter, true, true},
      {"Space on apply", "BtnAdopt", Qt::Key_Space, true, true},
      {"Enter on OK", "BtnOK", Qt::Key_Return, true, false},
      {"Enter on cancel", "Button4", Qt::Key_Return, false, false},
      {"Enter in the title field", "EdtTitle", Qt::Key_Return, false, true},
      {"Enter in the wait field", "RightEditWait", Qt::Key_Return, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The file must be gone before the key press, or one saved by an earlier case would make this
    // case look as if it had saved.
    std::remove(IniPath().c_str());
    auto window = Open();
    QWidget *focus = Find(*window, c.focus);
    focus->setFocus();
    // focusWidget() names the widget that has the focus within its window, so this holds whether
    // or not the window itself is active.
    ASSERT_EQ(window->focusWidget(), focus);
    // A real keypad Enter carries the keypad modifier, so it is sent with the key to match what
    // the button would receive.
    QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(IniExists(), c.saved);
    EXPECT_EQ(window->isVisible(), c.open);
  }
}

TEST_F(ConfigWindowTest, FileDialogOffersApplicationsThenAllFiles) {
  auto window = Open();
  QFileDialog *dialog = &window->OpenDialog();
  EXPECT_EQ(dialog, Find<QFileDialog>(*window, "OpenDialog1"));
  EXPECT_EQ(dialog, &window->OpenDialog()) << "one dialog, kept by the window";
  EXPECT_EQ(dialog->nameFilters(), QStringList({"アプリケーション (*)", "全てのファイル (*)"}));
  EXPECT_EQ(dialog->selectedNameFilter(), "アプリケーション (*)");

  QFileDialog *seenDialog = nullptr;
  // The runner stands in for the modal dialog, which would otherwise wait for a user. It receives
  // the window's own dialog, and the path it returns must come back unchanged.
  window->SetOpenDialogRunner([&](QFileDialog &d) -> std::optional<QString> {
    seenDialog = &d;
    return QStringLiteral("/opt/tool");
  });
  EXPECT_EQ(window->ExecuteOpenDialog(), QStringLiteral("/opt/tool"));
  EXPECT_EQ(seenDialog, dialog);
  // An empty optional is the answer of a cancelled dialog and must not turn into an empty path.
  window->SetOpenDialogRunner([](QFileDialog &) { return std::optional<QString>(); });
  EXPECT_EQ(window->ExecuteOpenDialog(), std::nullopt);
}

// The dialog's size, type and date columns are wide enough for what they show.
TEST_F(ConfigWindowTest, FileDialogColumnsShowTheirTextsWhole) {
  const std::string file = folder + "report.txt";
  // A file of 5000 bytes gives the size column more to show than a one-digit size would.
  WriteFile(file, std::string(5000, 'x'));
  auto window = Open();
  QFileDialog &dialog = window->OpenDialog();
  // The last filter is the one for all files. Under the first one, notes and reports without an
  // executable bit are not listed, so the view would stay empty.
  dialog.selectNameFilter(dialog.nameFilters().last());
  dialog.setDirectory(QString::fromStdString(folder));
  dialog.show();
  // The name is the one Qt gives the detail view inside its own dialog, so the lookup depends on
  // Qt's widget being used rather than a native dialog.
  auto *list = dialog.findChild<QTreeView *>("treeView");
  ASSERT_NE(list, nullptr);
  // Qt's file system model fills in the background, so the rows have to be waited for before any
  // width means something.
  QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
  QCoreApplication::processEvents();
  // Column 0 holds the file name and is left out; the check is for the size, type and date columns
  // that follow it.
  for (int column = 1; column < list->header()->count(); ++column) {
    if (list->isColumnHidden(column))
      continue;
    // The cast is needed to compile: sizeHintForColumn is public in QAbstractItemView but
    // protected in QTreeView. The call is virtual, so the tree view's own version still runs.
    EXPECT_GE(list->columnWidth(column),
              static_cast<QAbstractItemView *>(list)->sizeHintForColumn(column))
        << column;
  }
  dialog.hide();
}

// The rule goes by more than the executable bit: a .desktop entry passes without one, and so does
// a folder, while a plain text file and a path that does not exist are refused.
TEST_F(ConfigWindowTest, ApplicationEntryListsExecutablesAndDesktopEntries) {
  const std::string program = folder + "tool";
  const std::string entry = folder + "editor.desktop";
  const std::string document = folder + "notes.txt";
  for (const std::string &path : {program, entry, document})
    WriteFile(path, "x");
  // WriteFile creates the file without an executable bit, so the bit is added here. It is what
  // separates this file from the text file, whose content is the same.
  QFile(QString::fromStdString(program))
      .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  struct Case {
    std::string path;
    bool listed;
  };
  for (const Case &c : std::vector<Case>{{program, true},
                                         {entry, true},
                                         {document, false},
                                         {folder, true},
                                         {folder + "missing", false}})
    EXPECT_EQ(TFrmConfigTree::IsApplicationFile(QFileInfo(QString::fromStdString(c.path))),
              c.listed)
        << c.path;
}

// ---------------------------------------------------------------------------------------
// Load

TEST_F(ConfigWindowTest, WithoutAFileOneFallbackGroupIsShownAndApplyWritesIt) {
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "グループ１");
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  EXPECT_TRUE(tree->topLevelItem(0)->isSelected());
  EXPECT_TRUE(Find<QCheckBox>(*window, "ChkDef")->isChecked());
  // With no file at all the wait is 60. A file that exists but lacks the key gives 5 instead, as
  // the test of missing group names shows.
  EXPECT_EQ(Text(*window, "RightEditWait"), "60");
  EXPECT_EQ(Text(*window, "EdtIntval"), "0");
  EXPECT_EQ(Text(*window, "EdtTitle"), "グループ１");
  // GrpCount is the index of the last group, not the number of groups, so a single group gives 0.
  EXPECT_EQ(window->GrpCount(), 0);
  EXPECT_EQ(window->StrtGrp(), 0);
  EXPECT_EQ(zarventa::ImageList::ImageIndexOf(tree->topLevelItem(0)),
            zarventa::ImageList::GroupImage);
  EXPECT_TRUE(window->acceptDrops());
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_TRUE(boxes.messages.empty());
  // Opening the window must not create the file; the fallback group reaches the disk when apply is
  // clicked.
  EXPECT_FALSE(IniExists());

  Click(*window, "BtnAdopt");
  // Comparing the complete text also fixes the order of sections and keys and the line ends of a
  // newly created file.
  EXPECT_EQ(ReadIni(), "[Config]\n"
                       "Grp_Count=0\n"
                       "StrtGrp=0\n"
                       "Intval=0\n"
                       "Wait=60\n"
                       "[GroupName]\n"
                       "0=グループ１\n"
                       "[Group0]\n"
                       "Prg_Count=0\n");
  EXPECT_TRUE(window->isVisible());
}

// Grp_Count holds the last index, so -1 means no groups. A missing key and -7 must be treated the
// same way. Unlike the case without a file, the stored wait of 9 is still taken from the file.
TEST_F(ConfigWindowTest, AFileWithoutGroupsGetsTheFallbackGroupAndApplyCountsIt) {
  for (const std::string &config :
       {std::string("[Config]\nGrp_Count=-1\nWait=9\n"), std::string("[Config]\nWait=9\n"),
        std::string("[Config]\nGrp_Count=-7\nWait=9\n")}) {
    WriteIni(config);
    auto window = Open();
    EXPECT_EQ(GroupNames(*window), std::vector<std::string>{"グループ１"}) << config;
    EXPECT_EQ(window->GrpCount(), 0) << config;
    EXPECT_EQ(Text(*window, "RightEditWait"), "9") << config;
    Click(*window, "BtnAdopt");
    const std::string saved = ReadIni();
    EXPECT_NE(saved.find("Grp_Count=0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("0=グループ１\n"), std::string::npos) << saved;
  }
}

TEST_F(ConfigWindowTest, MissingGroupNamesAreNamedAfterTheirSectionAndSavedSo) {
  // A count of 2 means the groups 0, 1 and 2, of which the file names just the first. The sections
  // [Group0] to [Group2] are missing as well and load as groups without items.
  WriteIni("[Config]\nGrp_Count=2\n[GroupName]\n0=Only\n");
  auto window = Open();
  EXPECT_EQ(GroupNames(*window), (std::vector<std::string>{"Only", "Group1", "Group2"}));
  EXPECT_EQ(window->GrpCount(), 2);
  Click(*window, "BtnAdopt");
  // The names made up at load are written like real ones, so the next load finds them in the file.
  // Wait becomes 5, the value for a missing key.
  EXPECT_EQ(ReadIni(), "[Config]\n"
                       "Grp_Count=2\n"
                       "StrtGrp=0\n"
                       "Intval=0\n"
                       "Wait=5\n"
                       "[GroupName]\n"
                       "0=Only\n"
                       "1=Group1\n"
                       "2=Group2\n"
                       "[Group0]\n"
                       "Prg_Count=0\n"
                       "[Group1]\n"
                       "Prg_Count=0\n"
                       "[Group2]\n"
                       "Prg_Count=0\n");
}

TEST_F(ConfigWindowTest, ItemsLoadInOrderWithTheirRecordsAndOneIconEach) {
  // The four announced items cover a full line, an empty value, a missing key 3 and a short line
  // with an unquoted path. Inside a quoted field a doubled quote stands for one, so the options of
  // "One" read -a "b c".
  WriteIni("[Config]\nGrp_Count=1\n[GroupName]\n0=A\n1=B\n"
           "[Group0]\nPrg_Count=4\n"
           "1=\"One\",\"/opt/one\",\"-a \"\"b c\"\"\",1,08:00,09:30\n"
           "2=\n"
           "4=\"Four\",/opt/four\n"
           "[Group1]\nPrg_Count=1\n1=\"Five\",\"/opt/five\",\"\",0,00:00,00:00\n");
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem *a = tree->topLevelItem(0);
  ASSERT_EQ(a->childCount(), 2) << "the empty line and the missing key make no node";
  EXPECT_EQ(a->child(0)->text(0), "One");
  EXPECT_EQ(a->child(1)->text(0), "Four");
  EXPECT_EQ(*TItemNode::RecordOf(a->child(0)),
            (TMyRec{"One", "/opt/one", "-a \"b c\"", "1", "08:00", "09:30"}));
  EXPECT_EQ(*TItemNode::RecordOf(a->child(1)), (TMyRec{"Four", "/opt/four", "", "", "", ""}))
      << "a short line leaves the missing fields empty";
  EXPECT_EQ(TItemNode::RecordOf(a), nullptr) << "a group node carries no record";

  // Two layout images, then one per item, each item on its own image.
  EXPECT_EQ(window->imageList().Count(), 2 + 3);
  std::vector<int> indexes;
  for (QTreeWidgetItem *item : {a->child(0), a->child(1), tree->topLevelItem(1)->child(0)})
    indexes.push_back(zarventa::ImageList::ImageIndexOf(item));
  // Numbering runs on from one group to the next in file order: items skipped at load take no
  // index, so the item of the second group gets 4.
  EXPECT_EQ(indexes, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(zarventa::ImageList::ImageIndexOf(tree->topLevelItem(1)),
            zarventa::ImageList::GroupImage);
}

TEST_F(ConfigWindowTest, AnItemsIconIsLookedUpWhenItsRowIsFirstDrawn) {
  // The lambda returns void because a failing ASSERT leaves its function with a plain return.
  auto writePicture = [](const std::string &path, Qt::GlobalColor colour) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
  };
  // The image an item shows: its lookup drawn into the list as any image is.
  auto drawnAtLookup = [](const std::string &path) {
    // A separate list draws the expected picture, so that it goes through the same scaling as the
    // window's images without adding to the window's own list.
    zarventa::ImageList list;
    const QIcon icon = zarventa::IconLookup(zarventa::testing::SharedFixtureIndex())
                           .Of(QString::fromStdString(path), false);
    return list.Image(list.Append(icon)).pixmap(16).toImage();
  };
  const std::string red = folder + "red.png", late = folder + "late.png",
                    blue = folder + "blue.png";
  writePicture(red, Qt::red);
  writePicture(blue, Qt::blue);
  // At this point late.png is named in the configuration but does not exist. A lookup made during
  // the load would therefore find no picture for it.
  WriteIni("[Config]\nGrp_Count=1\n[GroupName]\n0=A\n1=B\n"
           "[Group0]\nPrg_Count=2\n1=\"Red\",\"" +
           red + "\"\n2=\"Late\",\"" + late + "\"\n[Group1]\nPrg_Count=1\n1=\"Blue\",\"" + blue +
           "\"\n");
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  QTreeWidgetItem *a = tree->topLevelItem(0), *b = tree->topLevelItem(1);

  // Made after the window opened, before its row was first drawn: it shows.
  writePicture(late, Qt::green);
  // The expected picture has to be taken now, because the file is removed further down and a later
  // lookup would no longer find it.
  const QImage expectedLate = drawnAtLookup(late);
  // Drawn in the reverse order of the file, each node still shows its own item's file.
  tree->expandItem(b);
  // Grabbing the viewport paints the visible rows, and that painting triggers the lookups. Group a
  // is still closed here, so its rows are not drawn yet.
  tree->viewport()->grab();
  tree->expandItem(a);
  tree->viewport()->grab();
  // Gone once drawn: the picture seen stays.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(late)));

  EXPECT_EQ(window->imageList().Count(), 2 + 3) << "drawing appends no image";
  const std::vector<std::pair<QTreeWidgetItem *, QImage>> expected{
      {a->child(0), drawnAtLookup(red)},
      {a->child(1), expectedLate},
      {b->child(0), drawnAtLookup(blue)}};
  // The list below is in file order, so the indexes must be 2, 3 and 4 even though the item of
  // group b was drawn first.
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    const auto &[node, image] = expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(zarventa::ImageList::ImageIndexOf(node), 2 + i) << "in the order of the file";
    EXPECT_EQ(node->icon(0).pixmap(16).toImage(), image) << node->text(0).toStdString();
  }
  // Had every lookup fallen back to one and the same icon, the comparisons above would still pass;
  // this rules that out.
  EXPECT_NE(expected[0].second, expected[2].second) << "the pictures tell the items apart";
}

TEST_F(ConfigWindowTest, TheLoadWidensTheColumnToItsWidestGroup) {
  // More letters are not always wider, and several names are as wide as each other.
  const std::vector<std::string> names{"Short",        "WWWWWWWWWW", "iiiiiiiiiiiiiiiiiiiiiiii",
                                       "日本語の名前", "Group 1",    "Group 2"};
  // Writes a configuration with the given groups, opens a window on it and returns the width of
  // the tree's column. Grp_Count is the size minus one because it holds the last index, so the
  // argument must not be empty.
  auto columnWidthFor = [this](const std::vector<std::string> &groups) {
    std::string ini =
        "[Config]\nGrp_Count=" + std::to_string(groups.size() - 1) + "\n[GroupName]\n";
    for (std::size_t g = 0; g < groups.size(); ++g)
      ini += std::to_string(g) + "=" + groups[g] + "\n";
    WriteIni(ini);
    // The window is a temporary that lives until the end of this statement, long enough for the
    // width to be read and returned by value.
    return Tree(*Open())->columnWidth(0);
  };
  // Each name is measured in a window of its own, and the largest width must equal the one found
  // with all names together. This needs no assumption about which text the font makes widest.
  int widest = 0;
  for (const std::string &name : names)
    widest = std::max(widest, columnWidthFor({name}));
  EXPECT_EQ(columnWidthFor(names), widest);
  // A column of constant width would satisfy the comparison above, so one name has to come out
  // narrower than the widest.
  EXPECT_GT(widest, columnWidthFor({"Short"}));
}

TEST_F(ConfigWindowTest, StoredNumbersShowByTheIntegerRules) {
  struct Case {
    std::string wait, intval;
    QString waitShown, delayShown;
  };
  // The integer rules themselves are the core's table; the spinner keeps its range.
  const std::vector<Case> cases{
      {"0x1E", "5000", "30", "3000"},
      {"12s", "-100", "5", "0"},
  };
  for (const Case &c : cases) {
    WriteIni("[Config]\nGrp_Count=0\nWait=" + c.wait + "\nIntval=" + c.intval + "\n");
    auto window = Open();
    EXPECT_EQ(Text(*window, "RightEditWait"), c.waitShown) << c.wait;
    EXPECT_EQ(Text(*window, "EdtIntval"), c.delayShown) << c.intval;
  }
}

TEST_F(ConfigWindowTest, HugeStoredCountsStopAtWhatTheFileHolds) {
  // Both counts are the largest 32-bit signed integer, so a loader that trusted them would loop
  // for billions of rounds, and adding one to the last index would overflow.
  WriteIni("[Config]\nGrp_Count=2147483647\n[GroupName]\n0=A\n"
           "[Group0]\nPrg_Count=2147483647\n1=\"x\",\"/x\",\"\",0,00:00,00:00\n");
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  ASSERT_GE(tree->topLevelItemCount(), 1);
  // The count kept by the window is corrected to the groups actually loaded, so a later save does
  // not write the huge number back.
  EXPECT_EQ(window->GrpCount(), tree->topLevelItemCount() - 1);
  EXPECT_LE(tree->topLevelItemCount(), 1024);
  // One item line exists, so one node is made however many the count promises.
  EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
}

// ---------------------------------------------------------------------------------------
// Panel modes

TEST_F(ConfigWindowTest, ThePanelShowsExactlyOneModesControls) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidget *tree = Tree(*window);
  // Both sets are checked in both modes, with opposite expectations, so a control left over from
  // the previous mode fails as surely as one that did not appear.
  auto expectMode = [&](bool group, const std::string &when) {
    for (const char *name : kGroupModeControls)
      EXPECT_EQ(Find(*window, name)->isVisible(), group) << name << " " << when;
    for (const char *name : kItemModeControls)
      EXPECT_EQ(Find(*window, name)->isVisible(), !group) << name << " " << when;
    for (const char *name : kAlwaysShown)
      EXPECT_TRUE(Find(*window, name)->isVisible()) << name << " " << when;
    EXPECT_EQ(Text(*window, "LblKara"), group ? "" : "～") << when;
    // Item nodes can be dragged and group nodes cannot, and the tree's setting has to change with
    // the selection.
    EXPECT_EQ(tree->dragEnabled(), !group) << when;
  };
  expectMode(true, "after the load");
  ClickNode(*window, tree->topLevelItem(0)->child(1));
  expectMode(false, "item");
  EXPECT_EQ(Text(*window, "EdtTitle"), "Notes");
  ClickNode(*window, tree->topLevelItem(1));
  expectMode(true, "group again");
  EXPECT_EQ(Text(*window, "EdtTitle"), "Evening");
  ClickNode(*window, tree->topLevelItem(1)->child(0));
  expectMode(false, "item of another group");
  // Keyboard selection refreshes the panel as a click does.
  tree->setFocus();
  // The current node is the first child of its group, and the click has opened that group, so one
  // step up lands on the group node itself.
  QTest::keyClick(tree, Qt::Key_Up);
  expectMode(true, "key up onto the group");
}

TEST_F(ConfigWindowTest, TheBandBoxDecidesWhetherThePickersAreEnabled) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *morning = Tree(*window)->topLevelItem(0);
  auto *picker1 = Find<QTimeEdit>(*window, "TimePicker1");
  auto *picker2 = Find<QTimeEdit>(*window, "TimePicker2");
  auto *band = Find<QCheckBox>(*window, "ChkTerm");

  ClickNode(*window, morning->child(0)); // Term 0, 09:15 to 10:45
  EXPECT_FALSE(band->isChecked());
  EXPECT_FALSE(picker1->isEnabled());
  EXPECT_FALSE(picker2->isEnabled());
  // The stored times are shown even while the band is off and the pickers are disabled, so they
  // are not lost from view when the item is not limited.
  EXPECT_EQ(picker1->time(), QTime(9, 15));
  EXPECT_EQ(picker2->time(), QTime(10, 45));
  EXPECT_EQ(Text(*window, "EdtCmdLin"), "-q");

  ClickNode(*window, morning->child(1)); // Term 1, 08:00 to 12:00
  EXPECT_TRUE(band->isChecked());
  EXPECT_TRUE(picker1->isEnabled());
  EXPECT_TRUE(picker2->isEnabled());
  EXPECT_EQ(picker1->time(), QTime(8, 0));
  EXPECT_EQ(picker2->time(), QTime(12, 0));
  EXPECT_EQ(Text(*window, "EdtCmdLin"), "");
}

// A click into the hours or the minutes selects them, so typed digits replace them.
TEST_F(ConfigWindowTest, DigitsTypedAfterAClickReplaceTheClickedPartOfTheTime) {
  WriteIni(kTwoGroups);
  auto window = Open();
  window->show();
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(1)); // 08:00 to 12:00, band on
  auto *picker = Find<QTimeEdit>(*window, "TimePicker1");
  // The picker's own inner line edit has to receive the click, since the position inside its text
  // decides which part is selected.
  auto *field = picker->findChild<QLineEdit *>();
  ASSERT_NE(field, nullptr);
  const QFontMetrics metrics(field->font());
  // The offset is a 3 pixel allowance plus the width of one digit. Taking it from the font keeps
  // the click on the hours whatever font the machine has.
  const int hours = 3 + metrics.horizontalAdvance("0"); // between the two digits
  const int minutes = 3 + metrics.horizontalAdvance("00:0");
  struct Case {
    int x;
    const char *typed;
    QTime time;
  };
  // The cases build on each other: typing 11 turns 08:00 into 11:00, and typing 45 into the
  // minutes then gives 11:45. Had the first case failed, the second would fail too.
  for (const Case &c : {Case{hours, "11", QTime(11, 0)}, Case{minutes, "45", QTime(11, 45)}}) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(c.x, field->height() / 2));
    // Lets work queued by the click finish before the digits arrive, so that the selection is in
    // place when they are typed.
    QCoreApplication::processEvents();
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(picker->time(), c.time) << c.typed;
  }
}

// A long title, path or option is shown from its beginning, as it is read.
TEST_F(ConfigWindowTest, LongFieldsShowTheirBeginning) {
  const std::string longPath = "/opt/" + std::string(300, 'p') + "/tool";
  WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=" + std::string(300, 'g') +
           "\n[Group0]\nPrg_Count=1\n1=\"" + std::string(300, 't') + "\",\"" + longPath + "\",\"" +
           std::string(300, 'o') + "\",0,00:00,00:00\n");
  auto window = Open();
  window->show();
  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  ClickNode(*window, group);
  // QLineEdit leaves the cursor at the end after setText and scrolls to it. Position 0 means the
  // cursor was moved back, which brings the start of the text into view.
  EXPECT_EQ(Find<QLineEdit>(*window, "EdtTitle")->cursorPosition(), 0) << "group mode";
  ClickNode(*window, group->child(0));
  for (const char *name : {"EdtTitle", "EdtPath", "EdtCmdLin"}) {
    auto *field = Find<QLineEdit>(*window, name);
    EXPECT_GE(field->text().size(), 300) << name;
    EXPECT_EQ(field->cursorPosition(), 0) << name;
  }
}

TEST_F(ConfigWindowTest, ThePathFieldHintIsTheItemsPath) {
  WriteIni(kTwoGroups);
  auto window = Open();
  ClickNode(*window, Tree(*window)->topLevelItem(1)->child(0));
  EXPECT_EQ(Text(*window, "EdtPath"), "/opt/backup/run");
  // The tooltip carries the whole path, which the field may be too narrow to show.
  EXPECT_EQ(Find(*window, "EdtPath")->toolTip(), "/opt/backup/run");
}

TEST_F(ConfigWindowTest, TheDefaultBoxMarksOnlyTheStoredDefaultGroup) {
  WriteIni(kTwoGroups); // StrtGrp=1
  auto window = Open();
  auto *def = Find<QCheckBox>(*window, "ChkDef");
  EXPECT_FALSE(def->isChecked()) << "group 0 is not the default";
  ClickNode(*window, Tree(*window)->topLevelItem(1));
  EXPECT_TRUE(def->isChecked());
  EXPECT_EQ(window->StrtGrp(), 1);

  // The file is replaced while the first window is open, which is harmless because that window has
  // already loaded. The second one finds group 0 alone and a default of 4, so no box may be
  // ticked.
  WriteIni("[Config]\nGrp_Count=0\nStrtGrp=4\n");
  auto beyond = Open();
  EXPECT_FALSE(Find<QCheckBox>(*beyond, "ChkDef")->isChecked())
      << "a default past the last group marks none";
}

TEST_F(ConfigWindowTest, ClickingTheSelectedNodeAgainDiscardsTyping) {
  WriteIni(kTwoGroups);
  auto window = Open();
  QTreeWidgetItem *item = Tree(*window)->topLevelItem(0)->child(0);
  ClickNode(*window, item);
  auto *title = Find<QLineEdit>(*window, "EdtTitle");
  auto *path = Find<QLineEdit>(*window, "EdtPath");
  QTest::keyClicks(title, "typed");
  path->setText("/elsewhere");
  // The node is already selected, so this click changes no selection. The refresh has to come from
  // the click itself, not from a signal about a new current node.
  ClickNode(*window, item);
  EXPECT_EQ(title->text(), "Mail");
  EXPECT_EQ(path->text(), "/opt/mail/mail");
  // Typing into the fields leaves the node's record alone, which is why the stored title can be
  // brought back.
  EXPECT_EQ(TItemNode::RecordOf(item)->Title, "Mail");

  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  ClickNode(*window, group);
  // Group mode takes its title from another source than an item's record, so the same discard is
  // checked there separately.
  title->setText("Renamed?");
  ClickNode(*window, group);
  EXPECT_EQ(title->text(), "Morning");
}

TEST_F(ConfigWindowTest, ItemModePreviewsTheIconWithoutAddingToTheImageList) {
  WriteIni(kTwoGroups);
  auto window = Open();
  // Counted after the load, when the items already have their images, so that any growth must come
  // from the click.
  const int images = window->imageList().Count();
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0)); // /opt/mail/mail is missing
  const QPixmap shown = Find<QLabel>(*window, "ImgIcon")->pixmap();
  ASSERT_FALSE(shown.isNull());
  // The expected picture is asked for at 32 by 32 and ratio 1, matching the preview; another size
  // would make the images differ even for the same icon.
  EXPECT_EQ(shown.toImage(), zarventa::MissingIcon().pixmap(QSize(32, 32), 1.0).toImage());
  EXPECT_EQ(window->imageList().Count(), images);
}

// Found on the real binary: after an unreadable time the panel showed this item's title
// and path beside the previous item's band box and icon, and one click showed the box twice.
TEST_F(ConfigWindowTest, AStoredTimeThatIsNoTimeOfDayIsReportedOnceAndReadsAsMidnight) {
  // The first item gets a real picture, a ticked band and readable times. Leftovers from it would
  // then be easy to tell from the state the faulty items should show.
  const std::string picture = folder + "picture.png";
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(picture)));
  WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=4\n"
           "1=\"Good\",\"" +
           picture +
           "\",\"\",1,07:00,08:00\n"
           "2=\"NoStart\",\"/opt/nostart\",\"\",0,,10:00\n"
           "3=\"BadEnd\",\"/opt/badend\",\"-x\",1,06:30,25:00\n"
           "4=\"Short\",/opt/short\n");
  struct Case {
    int item;
    std::string error;
    QTime start, end;
    bool band;
  };
  // An empty start reads as 00:00 while the good end stays 10:00, and 25:00 as an end reads as
  // 00:00 beside a good 06:30. The short line has neither time, yet it still gives a single
  // message.
  const Case cases[] = {
      {1, "'' は時刻ではありません", QTime(0, 0), QTime(10, 0), false},
      {2, "'25:00' は時刻ではありません", QTime(6, 30), QTime(0, 0), true},
      {3, "'' は時刻ではありません", QTime(0, 0), QTime(0, 0), false},
  };
  auto window = Open();
  QTreeWidgetItem *group = Tree(*window)->topLevelItem(0);
  auto *picker1 = Find<QTimeEdit>(*window, "TimePicker1");
  auto *picker2 = Find<QTimeEdit>(*window, "TimePicker2");
  auto *band = Find<QCheckBox>(*window, "ChkTerm");
  auto *icon = Find<QLabel>(*window, "ImgIcon");
  const QImage missing = zarventa::MissingIcon().pixmap(QSize(32, 32), 1.0).toImage();

  for (const Case &c : cases) {
    QTreeWidgetItem *item = group->child(c.item);
    SCOPED_TRACE(item->text(0).toStdString());
    // Going back to the good item before every case puts its picture and ticked band on the panel,
    // so the next click has something to replace.
    ClickNode(*window, group->child(0));
    ASSERT_TRUE(boxes.errors.empty());
    // Confirms that the good item's picture is really shown; otherwise the later comparison with
    // the missing icon would prove nothing.
    ASSERT_NE(icon->pixmap().toImage(), missing);

    ClickNode(*window, item);
    EXPECT_EQ(boxes.errors, std::vector<std::string>{c.error}) << "one box per click";
    // Everything on the panel is this item's.
    EXPECT_EQ(Text(*window, "EdtTitle"), item->text(0));
    EXPECT_EQ(picker1->time(), c.start);
    EXPECT_EQ(picker2->time(), c.end);
    EXPECT_EQ(band->isChecked(), c.band);
    // The pickers follow the stored band setting even when a time could not be read, so item 2 has
    // them enabled and the others do not.
    EXPECT_EQ(picker1->isEnabled(), c.band);
    EXPECT_EQ(picker2->isEnabled(), c.band);
    EXPECT_EQ(Text(*window, "LblKara"), "～");
    EXPECT_EQ(icon->pixmap().toImage(), missing);

    // Clicking the selected node again refreshes it without a second box.
    ClickNode(*window, item);
    EXPECT_EQ(boxes.errors.size(), 1u);
    // The boxes are collected for the whole test, so they are emptied for the next case, which
    // starts by asserting that there are none.
    boxes.errors.clear();
  }
  // Midnight is just what the picker shows; viewing the item must not write it into the record in
  // place of the stored text.
  EXPECT_EQ(TItemNode::RecordOf(group->child(2))->TermEnd, "25:00") << "the record is kept";
}

TEST_F(ConfigWindowTest, TimesOfDayAreReadLeniently) {
  // Which texts are times is the core's table; the pickers show what it reads, seconds too.
  WriteIni("[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=1\n"
           "1=\"a\",\"/a\",\"\",1,9:05,00:00:30\n");
  auto window = Open();
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0));
  // An hour of one digit is accepted, and the seconds of the second time reach the picker, so
  // neither counts as an unreadable time.
  EXPECT_EQ(Find<QTimeEdit>(*window, "TimePicker1")->time(), QTime(9, 5));
  EXPECT_EQ(Find<QTimeEdit>(*window, "TimePicker2")->time(), QTime(0, 0, 30));
  EXPECT_TRUE(boxes.errors.empty());
}

// ---------------------------------------------------------------------------------------
// Apply, OK, cancel

TEST_F(ConfigWindowTest, ApplyWritesTheWholeConfigurationKeepingTheRestOfTheFile) {
  // The file mixes things to keep with things to rewrite: a comment, an unknown key and CRLF line
  // ends on one side, and a hexadecimal wait, a missing group name and an empty item on the other.
  const std::string before =
      "; my launcher\r\n"
      "[Config]\r\n"
      "Grp_Count=1\r\n"
      "StrtGrp=1\r\n"
      "Intval=250\r\n"
      "Wait=0x1E\r\n"
      "Extra=keep\r\n"
      "[GroupName]\r\n"
      "0=Morning\r\n"
      "[Group0]\r\n"
      "Prg_Count=3\r\n"
      "1=\"Mail\",\"/opt/mail/mail\",\"\",0,00:00,00:00\r\n"
      "2=\r\n"
      "3=\"Edit \"\"x\"\"\",\"/usr/bin/edit\",\"-n \"\"a b.txt\"\"\",1,08:00,12:00\r\n"
      "[Group1]\r\n"
      "Prg_Count=0\r\n";
  const std::string after =
      "; my launcher\r\n"
      "[Config]\r\n"
      "Grp_Count=1\r\n"
      "StrtGrp=1\r\n"
      "Intval=250\r\n"
      "Wait=30\r\n"
      "Extra=keep\r\n"
      "[GroupName]\r\n"
      "0=Morning\r\n"
      "1=Group1\r\n"
      "[Group0]\r\n"
      "Prg_Count=2\r\n"
      "1=\"Mail\",\"/opt/mail/mail\",\"\",0,00:00,00:00\r\n"
      "2=\"Edit \"\"x\"\"\",\"/usr/bin/edit\",\"-n \"\"a b.txt\"\"\",1,08:00,12:00\r\n"
      "3=\"Edit \"\"x\"\"\",\"/usr/bin/edit\",\"-n \"\"a b.txt\"\"\",1,08:00,12:00\r\n"
      "[Group1]\r\n"
      "Prg_Count=0\r\n";
  WriteIni(before);
  auto window = Open();
  Click(*window, "BtnAdopt");
  EXPECT_EQ(ReadIni(), after);
  EXPECT_TRUE(window->isVisible());
  // The second save starts from a file that already has the new form, so it must reproduce it byte
  // for byte and must not move the items once more.
  Click(*window, "BtnAdopt");
  EXPECT_EQ(ReadIni(), after) << "a second save of the same state changes nothing";
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(ConfigWindowTest, ApplyTakesTheSpinnerAndTheWaitFieldAsTheyStand) {
  WriteIni(kTwoGroups);
  auto window = Open();
  auto *spinner = Find<TUpDown>(*window, "UpDwnIntvl");
  // One click takes the stored 300 to 400; the save must use the spinner's position and not the
  // value loaded from the file.
  QTest::mouseClick(spinner->UpButton(), Qt::LeftButton);
  auto *wait = Find<QLineEdit>(*window, "RightEditWait");
  // The field accepts text that is no number. The save then writes 5, the same value used when a
  // stored wait cannot be read.
  wait->setText("abc");
  Click(*window, "BtnAdopt");
  const std::string saved = ReadIni();
  EXPECT_NE(saved.find("Intval=400\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Wait=5\n"), std::string::npos) << saved;
  EXPECT_EQ(wait->text(), "abc") << "the window is not reloaded after the save";

  wait->setText("0x1E");
  Click(*window, "BtnAdopt");
  EXPECT_NE(ReadIni().find("Wait=30\n"), std::string::npos);
}

TEST_F(ConfigWindowTest, ApplyThenCancelKeepsTheAppliedState) {
  WriteIni(kTwoGroups);
  auto window = Open();
  Find<QLineEdit>(*window, "RightEditWait")->setText("42");
  Click(*window, "BtnAdopt");
  // This change comes after the save, so cancel must drop it while the 42 already written stays in
  // the file.
  Find<QLineEdit>(*window, "RightEditWait")->setText("99");
  Click(*window, "Button4");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Rejected);
  const std::string saved = ReadIni();
  EXPECT_NE(saved.find("Wait=42\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Wait=99"), std::string::npos) << saved;
}

TEST_F(ConfigWindowTest, CancelAndTheCloseBoxLeaveTheFileUntouched) {
  WriteIni(kTwoGroups);
  {
    auto window = Open();
    Find<QLineEdit>(*window, "RightEditWait")->setText("42");
    Click(*window, "Button4");
    EXPECT_EQ(window->result(), QDialog::Rejected);
  }
  {
    auto window = Open();
    Find<QLineEdit>(*window, "RightEditWait")->setText("42");
    // Closing through the window frame has to end like cancel, with the edit dropped and the
    // result Rejected.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
  }
  {
    auto window = Open();
    // QDialog by default rejects on Escape, so the window has to override that for this check to
    // hold.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Escape is not a cancel button";
  }
  // One comparison at the end covers the three windows, because each was opened on the same file
  // and none may have written to it.
  EXPECT_EQ(ReadIni(), kTwoGroups);
}

TEST_F(ConfigWindowTest, OkSavesAndCloses) {
  WriteIni(kTwoGroups);
  auto window = Open();
  Find<QLineEdit>(*window, "RightEditWait")->setText("11");
  Click(*window, "BtnOK");
  EXPECT_FALSE(window->isVisible());
  // Accepted distinguishes this way of closing from cancel, which also hides the window.
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_NE(ReadIni().find("Wait=11\n"), std::string::npos);
}

TEST_F(ConfigWindowTest, ARefusedWriteKeepsTheWindowOpenWithItsState) {
  // The folder gone does not exist, so loading finds no file and shows the fallback group, and
  // saving fails with ENOENT, whose text the box repeats.
  settings.path = folder + "gone/Zarventa.ini";
  auto window = Open();
  Find<QLineEdit>(*window, "RightEditWait")->setText("33");
  Click(*window, "BtnAdopt");
  EXPECT_EQ(boxes.errors, std::vector<std::string>{folder + "gone/Zarventa.ini に書き込めません\n" +
                                                   std::strerror(ENOENT)});
  EXPECT_TRUE(window->isVisible());

  Click(*window, "BtnOK");
  EXPECT_EQ(boxes.errors.size(), 2u);
  EXPECT_TRUE(window->isVisible()) << "OK does not close when the save fails";
  // A dialog's result is 0 until it is finished, and accepting would make it 1, so 0 means that OK
  // did not get that far.
  EXPECT_EQ(window->result(), 0);
  EXPECT_EQ(Text(*window, "RightEditWait"), "33");
  EXPECT_EQ(GroupNames(*window), std::vector<std::string>{"グループ１"});
  EXPECT_EQ(window->GrpCount(), 0);
}

// Root writes into read-only folders, so the refusal comes from a file size limit, as
// from a full disk; the box says which.
TEST_F(ConfigWindowTest, ARefusedWriteLeavesTheOldFileIntact) {
  WriteIni(kTwoGroups);
  auto window = Open();
  Find<QLineEdit>(*window, "RightEditWait")->setText("33");

  {
    // The limit of 16 bytes is smaller than the configuration, so the write fails partway with
    // EFBIG. The inner scope restricts the limit to the click, and the checks after it run without
    // it.
    const ScopedFileSizeLimit tiny(16);
    Click(*window, "BtnOK");
  }

  EXPECT_EQ(boxes.errors,
            std::vector<std::string>{IniPath() + " に書き込めません\n" + std::strerror(EFBIG)});
  EXPECT_TRUE(window->isVisible());
  // The old text must survive complete, although the failed save had already been allowed to write
  // some bytes.
  EXPECT_EQ(ReadIni(), kTwoGroups);
  EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files),
            QStringList{"Zarventa.ini"})
      << "no temporary file is left behind";
}

// ---------------------------------------------------------------------------------------
// Test run

TEST_F(ConfigWindowTest, TestRunOfAnItemLaunchesTheFieldsAsTyped) {
  const std::string tool = folder + "tool";
  // The file has to exist because a test run skips a path without a file behind it, as the second
  // half of the test shows.
  WriteFile(tool, "#!/bin/sh\n");
  WriteIni(kTwoGroups);
  auto window = Open();
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0));
  Find<QLineEdit>(*window, "EdtPath")->setText(QString::fromStdString(tool));
  Find<QLineEdit>(*window, "EdtCmdLin")->setText("--edited");
  Click(*window, "BtnDoTest");

  ASSERT_EQ(platform.journal.size(), 1u) << "one launch and no pause";
  const FakeEvent &launch = platform.journal[0];
  EXPECT_EQ(launch.kind, FakeEvent::Launch);
  EXPECT_EQ(launch.file, tool);
  EXPECT_EQ(launch.parameters, "--edited");
  // The launch starts in the program's own folder, given with its trailing slash.
  EXPECT_EQ(launch.directory, folder);
  EXPECT_EQ(ReadIni(), kTwoGroups) << "a test run saves nothing";
  // The typed path was used for the launch but not taken into the record, which still holds the
  // loaded one.
  EXPECT_EQ(TItemNode::RecordOf(Tree(*window)->topLevelItem(0)->child(0))->Path, "/opt/mail/mail");

  // The journal is emptied first, so that the launch above does not hide one made for the missing
  // path or for the folder.
  platform.journal.clear();
  for (const std::string &path : {folder + "missing", folder}) {
    Find<QLineEdit>(*window, "EdtPath")->setText(QString::fromStdString(path));
    Click(*window, "BtnDoTest");
  }
  EXPECT_TRUE(platform.journal.empty()) << "no file, no launch, no message";
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_TRUE(boxes.messages.empty());
}

// Came from a fault: the test run built the item from the three fields alone, so an item
// asking to be skipped while its program runs was started a second time.
TEST_F(ConfigWindowTest, TestRunOfAnItemKeepsItsOptions) {
  const std::string tool = folder + "tool";
  WriteFile(tool, "#!/bin/sh\n");
  WriteIni("[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=1\n1=\"Tool\",\"" + tool +
           "\",\"\",0,00:00,00:00\n1.SkipIfRunning=1\n");
  // Marks the program as running already. The option to skip it comes from the item's record, as
  // nothing is typed into the panel here.
  platform.running = {tool};
  auto window = Open();
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0));
  Click(*window, "BtnDoTest");
  EXPECT_TRUE(platform.journal.empty()) << "its program runs already";

  // With the program no longer running, the same click launches it, so the earlier silence was due
  // to the option and not to a broken item.
  platform.running.clear();
  Click(*window, "BtnDoTest");
  EXPECT_EQ(platform.journal.size(), 1u);
}

TEST_F(ConfigWindowTest, TestRunOfAGroupLaunchesItsRecordsWithTheSpinnersPause) {
  const std::string first = folder + "first";
  const std::string outOfBand = folder + "night";
  const std::string last = folder + "last";
  for (const std::string &path : {first, outOfBand, last})
    WriteFile(path, "x");
  // At noon two of the five items may start: the first has no band, and the last lies within 11:00
  // to 13:00. The others are a missing file, a folder, and a band from 22:00 to 06:00, which
  // crosses midnight and does not contain 12:00.
  WriteIni("[Config]\nGrp_Count=0\nIntval=900\n[Group0]\nPrg_Count=5\n"
           "1=\"first\",\"" +
           first +
           "\",\"-1\",0,00:00,00:00\n"
           "2=\"missing\",\"" +
           folder +
           "missing\",\"\",0,00:00,00:00\n"
           "3=\"folder\",\"" +
           folder +
           "\",\"\",0,00:00,00:00\n"
           "4=\"night\",\"" +
           outOfBand +
           "\",\"\",1,22:00,06:00\n"
           "5=\"last\",\"" +
           last + "\",\"-5\",1,11:00,13:00\n");
  platform.now = {12, 0};
  auto window = Open();
  auto *spinner = Find<TUpDown>(*window, "UpDwnIntvl");
  QTest::mouseClick(spinner->DownButton(), Qt::LeftButton); // 900 -> 800, not yet applied
  Click(*window, "BtnDoTest");

  // The journal is turned into plain lines so that one comparison checks launches, pauses and
  // their order together.
  std::vector<std::string> events;
  for (const FakeEvent &e : platform.journal)
    events.push_back(e.kind == FakeEvent::Launch ? "open " + e.file + " " + e.parameters
                                                 : "pause " + std::to_string(e.milliseconds));
  // A pause of 800 follows each launch, the last one included, and items that are skipped cause
  // none. The value is the spinner's, not the 900 still in the file.
  EXPECT_EQ(events, (std::vector<std::string>{"open " + first + " -1", "pause 800",
                                              "open " + last + " -5", "pause 800"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_NE(ReadIni().find("Intval=900"), std::string::npos) << "a test run saves nothing";
  EXPECT_TRUE(boxes.errors.empty());
}

// What a test run could not open is said once after it, in the window's error box, and its
// launch log has every item it reached.
TEST_F(ConfigWindowTest, TestRunFailuresAreOneErrorBoxAfterTheRun) {
  const std::string good = folder + "good";
  // The characters & and < in the name show that the box and the log carry it as plain text,
  // neither escaped nor read as markup.
  const std::string broken = folder + "broken & <b>";
  for (const std::string &path : {good, broken})
    WriteFile(path, "x");
  WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=Daily\n[Group0]\nPrg_Count=3\n"
           "1=\"Good\",\"" +
           good +
           "\",\"\",0,00:00,00:00\n"
           "2=\"Broken & <b>\",\"" +
           broken +
           "\",\"\",0,00:00,00:00\n"
           "3=\"Missing\",\"" +
           folder + "missing\",\"\",0,00:00,00:00\n");
  // The file exists, so the item is not skipped beforehand; the failure comes from the platform
  // when it tries to open it.
  platform.failing = {broken};
  // Good and Broken each add a launch and a pause, and Missing adds nothing, which makes 4
  // entries. A box shown right after the failure would see fewer.
  boxes.whenShown = [this] {
    EXPECT_EQ(platform.journal.size(), 4u) << "the box comes after the run";
  };
  auto window = Open();
  Click(*window, "BtnDoTest");
  // The total is 2, not 3: the missing file is skipped without being tried, so it counts neither
  // as an attempt nor as a failure.
  EXPECT_EQ(boxes.errors,
            std::vector<std::string>{
                "2 件中 1 件のアイテムを開けませんでした\n\n"
                "Broken & <b>: ファイルもフォルダも PATH 上のプログラムもありません"});

  // The same for one item, whose fields are taken as typed.
  boxes.errors.clear();
  // The hook expects exactly 4 entries, and the single run below adds another launch to the same
  // journal, so it has to be removed first.
  boxes.whenShown = nullptr;
  ClickNode(*window, Tree(*window)->topLevelItem(0)->child(1));
  Find<QLineEdit>(*window, "EdtTitle")->setText("Typed");
  Click(*window, "BtnDoTest");
  EXPECT_EQ(boxes.errors, std::vector<std::string>{
                              "1 件中 1 件のアイテムを開けませんでした\n\n"
                              "Typed: ファイルもフォルダも PATH 上のプログラムもありません"});

  std::vector<std::string> lines;
  std::ifstream log(zarventa::LaunchLogPath());
  for (std::string line; std::getline(log, line);)
    lines.push_back(line);
  ASSERT_GE(lines.size(), 4u);
  // The log may already hold lines from earlier runs, so the last four are compared: three from
  // the group run and one from the single item.
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  // Only the end of each line is given, because its beginning is not compared. Missing is absent
  // from the error box but does appear here as skipped, and the single run logs the typed title
  // with the group's name.
  const std::vector<std::string> ends = {"\ttest\tDaily\tGood\t" + good + "\tstarted pid 1",
                                         "\ttest\tDaily\tBroken & <b>\t" + broken +
                                             "\tfailed: no such file or folder, and no such "
                                             "program on PATH",
                                         "\ttest\tDaily\tMissing\t" + folder +
                                             "missing\tskipped: no such file",
                                         "\ttest\tDaily\tTyped\t" + broken +
                                             "\tfailed: no such file or folder, and no such "
                                             "program on PATH"};
  for (std::size_t i = 0; i < ends.size(); ++i)
    EXPECT_TRUE(tail[i].ends_with(ends[i])) << tail[i];
}

// Found on the real binary: a group test run slept on the user-interface thread, so the
// window was neither repainted nor answered for the whole run. The pauses here are the
// real platform's.
TEST_F(ConfigWindowTest, AGroupTestRunKeepsTheWindowPaintedAndDropsInput) {
  class Watching : public FakePlatform {
  public:
    zarventa::OpenOutcome Open(const zarventa::LaunchRequest &request) override {
      // The launch is counted before the callback runs, so the callback sees 1 during the first
      // launch.
      ++launches;
      if (onLaunch)
        onLaunch();
      return FakePlatform::Open(request);
    }
    void Sleep(std::uint32_t milliseconds) override {
      // The fake records the pause for the later comparison, and the real platform then spends the
      // time, since a recorded pause alone would leave no moment in which the window could
      // repaint.
      FakePlatform::Sleep(milliseconds);
      real.Sleep(milliseconds);
    }
    int launches = 0;
    std::function<void()> onLaunch;
    zarventa::LinuxPlatform real{zarventa::testing::FixtureIndex::Get()};
  } watching;
  watching.useRealFileSystem = true;
  const std::string first = folder + "first", second = folder + "second";
  for (const std::string &path : {first, second})
    WriteFile(path, "x");
  const std::string ini = "[Config]\nGrp_Count=0\nIntval=100\n[Group0]\nPrg_Count=2\n"
                          "1=\"first\",\"" +
                          first + "\",\"\",0,00:00,00:00\n2=\"second\",\"" + second +
                          "\",\"\",0,00:00,00:00\n";
  WriteIni(ini);
  // The window is built here and not through Open() because that would hand it the fixture's own
  // platform. It is declared after watching, so it is destroyed first and its platform outlives
  // it.
  TFrmConfigTree window(nullptr, watching, boxes, zarventa::testing::SharedFixtureIndex(), settings,
                        login);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // What happens while the first pause runs: a repaint, a queued task and a user's click
  // on OK, each noting how many launches it saw.
  auto *title = Find<QLineEdit>(window, "EdtTitle");
  // Both start at -1, meaning not seen. Afterwards 1 means during the first pause, while 2 would
  // mean that the event had to wait until the second launch.
  int paintedAfter = -1, taskAfter = -1;
  struct PaintWatch : QObject {
    std::function<void()> painted;
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() == QEvent::Paint)
        painted();
      // Returning false passes the event on, so the field is still painted as usual.
      return false;
    }
  } paintWatch;
  paintWatch.painted = [&] {
    // Paints before the first launch are ignored, and after that the first one is kept, so later
    // repaints cannot overwrite the number.
    if (paintedAfter < 0 && watching.launches > 0)
      paintedAfter = watching.launches;
  };
  title->installEventFilter(&paintWatch);
  watching.onLaunch = [&] {
    // The repaint and the click are prepared once, at the first launch; doing it again at the
    // second would overwrite taskAfter with 2.
    if (watching.launches != 1)
      return;
    // update() merely queues a repaint, so it cannot show up unless events are handled during the
    // pause.
    title->update();
    // A zero timer fires the next time the event loop runs. The click is made from inside it, so
    // it arrives while the run is still going on.
    QTimer::singleShot(0, &window, [&] {
      taskAfter = watching.launches;
      QTest::mouseClick(Find<QPushButton>(window, "BtnOK"), Qt::LeftButton);
    });
  };
  Click(window, "BtnDoTest");
  // Anything still queued after the run is delivered now. A click that had been held back rather
  // than dropped would close the window before the checks below.
  QCoreApplication::processEvents();

  EXPECT_EQ(watching.LaunchedFiles(), (std::vector<std::string>{first, second}));
  std::vector<std::uint32_t> pauses;
  for (const FakeEvent &e : watching.journal)
    if (e.kind == FakeEvent::Pause)
      pauses.push_back(e.milliseconds);
  // Two pauses of 100 match the stored interval and show that the second item also ran to its end
  // in spite of the click.
  EXPECT_EQ(pauses, (std::vector<std::uint32_t>{100, 100}));
  EXPECT_EQ(paintedAfter, 1) << "repainted during the first pause";
  EXPECT_EQ(taskAfter, 1) << "the event loop ran during the first pause";
  EXPECT_TRUE(window.isVisible()) << "the click on OK during the run was dropped";
  EXPECT_EQ(ReadIni(), ini) << "nothing was saved";
}

} // namespace
