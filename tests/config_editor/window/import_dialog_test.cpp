// The list "取り込み..." shows: what it offers ticked, the hide unticked, and the keyboard.
#include "config_editor/ImportDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using zarventa::AutostartItem;
using zarventa::ConditionNow;

namespace {

// Makes one row of the dialog's input; the folder, delay and tick all follow from `mine` and
// `condition`. Candidate("system.desktop", false) lies in /etc/xdg/autostart, waits 5 seconds and
// is not ticked, while a `mine` item lies in the home folder with no delay.
AutostartItem Candidate(const char *id, bool mine, ConditionNow condition = ConditionNow::None) {
  AutostartItem item{
      id,
      mine,
      {id, std::string(mine ? "/home/u/.config/autostart/" : "/etc/xdg/autostart/") + id}};
  item.program = "/usr/bin/" + std::string(id);
  item.condition = condition;
  if (condition != ConditionNow::None)
    item.rec.Options.Condition = "unless-exists done";
  item.rec.Options.DelaySeconds = mine ? 0 : 5;
  // A tick needs both halves: later.desktop is `mine`, but its condition is NotMet, so it starts
  // unticked.
  item.ticked = mine && condition != ConditionNow::NotMet;
  return item;
}

// The order is part of the tests, which address these rows as 0, 1 and 2 and expect the chosen ids
// in the same order.
const std::vector<AutostartItem> kCandidates = {
    Candidate("mine.desktop", true),
    Candidate("system.desktop", false),
    Candidate("later.desktop", true, ConditionNow::NotMet),
};

// A missing control is reported by name, but the null pointer is still returned, since EXPECT does
// not stop the test.
template <typename T> T *Control(const TImportDialog &dialog, const char *name) {
  T *control = dialog.findChild<T *>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

QTreeWidget *List(const TImportDialog &dialog) {
  return Control<QTreeWidget>(dialog, "LstItems");
}

QPushButton *Ok(const TImportDialog &dialog) {
  return Control<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok);
}

} // namespace

TEST(ImportDialog, ShowsEachCandidateTickedAsOfferedAndTheHideUnticked) {
  TImportDialog dialog(kCandidates, {});
  QTreeWidget *list = List(dialog);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  const QTreeWidgetItem *system = list->topLevelItem(1);
  EXPECT_EQ(system->text(0), "system.desktop");
  EXPECT_EQ(system->text(1), "/usr/bin/system.desktop");
  EXPECT_EQ(system->text(2), "5 秒");
  EXPECT_EQ(system->text(3), "システムの (/etc/xdg/autostart)");
  EXPECT_EQ(list->topLevelItem(2)->text(4), "unless-exists done (今は満たされていません)");
  EXPECT_FALSE(Control<QCheckBox>(dialog, "ChkHide")->isChecked()) << "No by default";
  EXPECT_EQ(dialog.Choice().ids, std::vector<std::string>{"mine.desktop"});
  EXPECT_FALSE(dialog.Choice().hide);

  // mine.desktop was the single ticked row, so this leaves the choice empty and OK must turn grey
  // at once; ticking row 2 brings it back.
  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(Ok(dialog)->isEnabled()) << "nothing chosen: nothing to take";
  list->topLevelItem(2)->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(Ok(dialog)->isEnabled());
  EXPECT_EQ(dialog.Choice().ids, std::vector<std::string>{"later.desktop"});
}

TEST(ImportDialog, SpaceTicksTabReachesTheHideEnterTakesEscapeCancels) {
  {
    TImportDialog dialog(kCandidates, {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget *list = List(dialog);
    QTRY_VERIFY(list->hasFocus());
    // Row 0 is current at first, so Down moves to system.desktop and Space adds it to the ids
    // already ticked.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(dialog.Choice().ids, (std::vector<std::string>{"mine.desktop", "system.desktop"}));
    // The focus change is waited for, because the keys that follow are meant for the check box.
    QTest::keyClick(list, Qt::Key_Tab);
    auto *hide = Control<QCheckBox>(dialog, "ChkHide");
    QTRY_VERIFY(hide->hasFocus());
    QTest::keyClick(hide, Qt::Key_Space);
    EXPECT_TRUE(dialog.Choice().hide);
    QTest::keyClick(hide, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  {
    TImportDialog dialog(kCandidates, {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(List(dialog), Qt::Key_Escape);
    // A dialog's result is Rejected even before it closes, so the visibility check below is what
    // shows that Escape closed it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST(ImportDialog, ControlsHaveNamesAndMnemonics) {
  TImportDialog dialog(kCandidates, {});
  EXPECT_FALSE(List(dialog)->accessibleName().isEmpty());
  EXPECT_TRUE(Control<QCheckBox>(dialog, "ChkHide")->text().contains("(&H)"));
}
