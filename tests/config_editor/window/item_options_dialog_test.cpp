// The options dialog: what it shows of an item's options and what it gives back.
#include "config_editor/ItemOptions.h"
#include "ui_common/Translation.h"
#include "window_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

using zarventa::ItemOptions;

namespace {

// Takes a QString, unlike a plain literal lookup, so that Day can pass a name put together at run
// time.
template <typename T> T *Control(const TItemOptionsDialog &dialog, const QString &name) {
  T *control = dialog.findChild<T *>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

QSpinBox *Spin(const TItemOptionsDialog &dialog, const char *name) {
  return Control<QSpinBox>(dialog, QString::fromLatin1(name));
}

QCheckBox *Check(const TItemOptionsDialog &dialog, const char *name) {
  return Control<QCheckBox>(dialog, QString::fromLatin1(name));
}

// Days count from 1 for Monday to 7 for Sunday, and day n is bit n-1 of the mask in ItemOptions.
QCheckBox *Day(const TItemOptionsDialog &dialog, int isoDay) {
  return Control<QCheckBox>(dialog, QStringLiteral("ChkDay%1").arg(isoDay));
}

QPushButton *OkButton(const TItemOptionsDialog &dialog) {
  return Control<QDialogButtonBox>(dialog, QStringLiteral("Buttons"))->button(QDialogButtonBox::Ok);
}

} // namespace

TEST(ItemOptionsDialog, ShowsTheOptionsAndGivesBackWhatWasSetKeepingUnknownKeys) {
  // The mask 0b1000001 has bits 0 and 6 set, so days 1 and 7 are ticked. "Later" stands for a key
  // the dialog has no field for, which must still come back from Options().
  const ItemOptions stored{15, 0b1000001, 0, false, {{"Later", "x"}}, "unless-exists a b"};
  TItemOptionsDialog dialog(stored);
  EXPECT_EQ(Spin(dialog, "SpnDelay")->value(), 15);
  EXPECT_EQ(Control<QLineEdit>(dialog, "EdtCondition")->text(), "unless-exists a b");
  EXPECT_TRUE(Day(dialog, 1)->isChecked());
  EXPECT_FALSE(Day(dialog, 2)->isChecked());
  EXPECT_TRUE(Day(dialog, 7)->isChecked());
  EXPECT_EQ(dialog.Options(), stored) << "nothing changed, nothing lost";

  Spin(dialog, "SpnDelay")->setValue(99999); // held to its bound
  // Clearing bit 0 and setting bit 2 turns 0b1000001 into 0b1000100, the mask expected below.
  Day(dialog, 1)->setChecked(false);
  Day(dialog, 3)->setChecked(true);
  Spin(dialog, "SpnNetworkWait")->setValue(45);
  Check(dialog, "ChkSkipRunning")->setChecked(true);
  Control<QLineEdit>(dialog, "EdtCondition")->clear();
  // The expected value leaves out the condition, so it is empty as the cleared field is, while the
  // "Later" key is still carried along.
  EXPECT_EQ(dialog.Options(),
            (ItemOptions{zarventa::kMaxDelaySeconds, 0b1000100, 45, true, {{"Later", "x"}}}));
}

TEST(ItemOptionsDialog, NoDayAtAllCannotBeConfirmed) {
  // Only Monday is set, so a single untick empties the mask; ticking any day afterwards must
  // enable OK again.
  TItemOptionsDialog dialog(ItemOptions{0, 0b0000001});
  QPushButton *ok = OkButton(dialog);
  EXPECT_TRUE(ok->isEnabled());
  Day(dialog, 1)->setChecked(false);
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(zarventa::RunsOnSomeDay(dialog.Options())) << "the dialog and the core agree";
  Day(dialog, 5)->setChecked(true);
  EXPECT_TRUE(ok->isEnabled());
}

// Came from faults: Enter on a focused check box ticked it and left the dialog open, and a
// digit typed past a field's maximum was dropped (5000 became 500).
TEST(ItemOptionsDialog, EnterConfirmsAndANumberAboveTheMaximumBecomesTheMaximum) {
  {
    // Default options have Monday ticked, which is why Space unticks it here. Other days stay
    // ticked, so Enter has something to confirm.
    TItemOptionsDialog dialog(ItemOptions{});
    dialog.show();
    QCheckBox *monday = Day(dialog, 1);
    monday->setFocus();
    QTest::keyClick(monday, Qt::Key_Space);
    EXPECT_FALSE(monday->isChecked()) << "Space ticks";
    QTest::keyClick(monday, Qt::Key_Return);
    EXPECT_FALSE(monday->isChecked()) << "Enter does not";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  {
    // With an empty mask OK is disabled from the start. Key_Enter is the keypad's key, where the
    // block above used Key_Return.
    TItemOptionsDialog dialog(ItemOptions{0, 0});
    dialog.show();
    QTest::keyClick(Day(dialog, 3), Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible()) << "no day ticked: nothing to confirm";
  }
  // The second number does not fit even in 64 bits, so it checks that text which cannot be
  // converted to an integer also ends at the maximum.
  for (const char *typed : {"5000", "99999999999999999999"}) {
    TItemOptionsDialog dialog(ItemOptions{});
    dialog.show();
    QSpinBox *delay = Spin(dialog, "SpnDelay");
    delay->setFocus();
    // The old value is selected so that the typed digits replace it instead of being added to it.
    delay->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(delay, QString::fromLatin1(typed));
    // Only the start is compared because the suffix follows the number. The text stays as typed
    // until Return, which then brings it down to the maximum.
    EXPECT_TRUE(delay->text().startsWith(QString::fromLatin1(typed))) << "shown as typed";
    QTest::keyClick(delay, Qt::Key_Return);
    EXPECT_EQ(dialog.Options().DelaySeconds, zarventa::kMaxDelaySeconds) << typed;
    EXPECT_TRUE(delay->text().startsWith(QString::number(zarventa::kMaxDelaySeconds)));
  }
}

// Outside Japanese the keyboard reaches every field and button too, each by a letter of its own.
TEST(ItemOptionsDialog, OutsideJapaneseEveryCaptionHasAMnemonicOfItsOwn) {
  for (const zarventa::ShippedLanguage &row : zarventa::kShippedLanguages) {
    if (row.language == zarventa::Language::Japanese)
      continue;
    SCOPED_TRACE(row.code);
    // Has to exist before the dialog is built, and being declared first it also outlives it.
    const zarventa::Translation translation(row.language);
    TItemOptionsDialog dialog(ItemOptions{});
    QStringList captions;
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
      captions << button->text();
    for (const QLabel *label : dialog.findChildren<QLabel *>())
      if (label->buddy() != nullptr)
        captions << label->text();
    // insert() reports false for a key already present, so two captions that share a letter fail
    // at the second one.
    std::set<QString> keys;
    for (const QString &caption : captions) {
      const QString key = QKeySequence::mnemonic(caption).toString();
      EXPECT_FALSE(key.isEmpty()) << caption.toStdString();
      EXPECT_TRUE(keys.insert(key).second)
          << caption.toStdString() << " repeats " << key.toStdString();
    }
    // 1 + 1 + 7 + 1 + 1 + 2 = 13. Without the count, a label that lost its buddy would drop out of
    // the list and go unchecked.
    EXPECT_EQ(captions.size(), 13) << "delay, network, seven days, skip, condition, OK, Cancel";
    // The suffix and the special value text belong to the spin boxes and are not among the
    // captions, so they are added by hand.
    for (const QString &text :
         {dialog.windowTitle(), Spin(dialog, "SpnDelay")->suffix(),
          Spin(dialog, "SpnNetworkWait")->specialValueText(), captions.join(' ')})
      EXPECT_FALSE(zarventa::testing::HasJapanese(text, row.language)) << text.toStdString();
  }
}
