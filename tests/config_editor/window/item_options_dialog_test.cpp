// The options dialog: what it shows of an item's options and what it gives back.
#include "config_editor/ItemOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using zarventa::ItemOptions;

TEST(ItemOptionsDialog, ShowsTheOptionsAndGivesBackWhatWasSetKeepingUnknownKeys) {
  const ItemOptions stored{15, 0b1000001, 0, false, {{"Later", "x"}}};
  TItemOptionsDialog dialog(stored);
  EXPECT_EQ(dialog.SpnDelay->value(), 15);
  EXPECT_TRUE(dialog.ChkDays[0]->isChecked());
  EXPECT_FALSE(dialog.ChkDays[1]->isChecked());
  EXPECT_TRUE(dialog.ChkDays[6]->isChecked());
  EXPECT_EQ(dialog.Options(), stored) << "nothing changed, nothing lost";

  dialog.SpnDelay->setValue(99999); // held to its bound
  dialog.ChkDays[0]->setChecked(false);
  dialog.ChkDays[2]->setChecked(true);
  dialog.SpnNetworkWait->setValue(45);
  dialog.ChkSkipRunning->setChecked(true);
  EXPECT_EQ(dialog.Options(),
            (ItemOptions{zarventa::kMaxDelaySeconds, 0b1000100, 45, true, {{"Later", "x"}}}));
}

TEST(ItemOptionsDialog, NoDayAtAllCannotBeConfirmed) {
  TItemOptionsDialog dialog(ItemOptions{0, 0b0000001});
  QPushButton *ok = dialog.Buttons->button(QDialogButtonBox::Ok);
  EXPECT_TRUE(ok->isEnabled());
  dialog.ChkDays[0]->setChecked(false);
  EXPECT_FALSE(ok->isEnabled());
  dialog.ChkDays[4]->setChecked(true);
  EXPECT_TRUE(ok->isEnabled());
}
