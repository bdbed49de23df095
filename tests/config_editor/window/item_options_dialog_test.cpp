// The options dialog: what it shows of an item's options and what it gives back.
#include "config_editor/ItemOptions.h"
#include "ui_common/Translation.h"
#include "window_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <set>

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

// The keyboard reaches every field and button in English too, each by a letter of its own.
TEST(ItemOptionsDialog, InEnglishEveryCaptionHasAMnemonicOfItsOwn) {
  const zarventa::Translation english(zarventa::Language::English);
  TItemOptionsDialog dialog(ItemOptions{});
  QStringList captions;
  for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
    captions << button->text();
  for (const QLabel *label : dialog.findChildren<QLabel *>())
    if (label->buddy() != nullptr)
      captions << label->text();
  std::set<QString> keys;
  for (const QString &caption : captions) {
    const QString key = QKeySequence::mnemonic(caption).toString();
    EXPECT_FALSE(key.isEmpty()) << caption.toStdString();
    EXPECT_TRUE(keys.insert(key).second)
        << caption.toStdString() << " repeats " << key.toStdString();
  }
  EXPECT_EQ(captions.size(), 12) << "delay, network, seven days, skip, OK, Cancel";
  for (const QString &text : {dialog.windowTitle(), dialog.SpnDelay->suffix(),
                              dialog.SpnNetworkWait->specialValueText(), captions.join(' ')})
    EXPECT_FALSE(zarventa::testing::HasJapanese(text)) << text.toStdString();
}
