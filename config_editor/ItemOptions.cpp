/*
 * Edits one item's options in a form and hands back the result, leaving the caller's object as it
 * was. The constructor keeps a full copy in FOptions and fills the controls from the options;
 * Options lays the controls' values over that copy. Each change of a weekday runs DaysChanged,
 * which judges the same result to switch OK on or off. A spin box of its own kind lets a too large
 * number be typed and brings it down afterwards.
 */
#include "config_editor/ItemOptions.h"

#include "ui_common/WindowCommon.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

using namespace zarventa;

namespace {

// A number above the maximum is taken while it is typed and becomes the maximum when the
// field is left, so that the field never shows a number other than the one typed (a plain
// spin box drops the digit that would pass its maximum: 5000 became 500).
class SecondsSpinBox : public QSpinBox {
public:
  using QSpinBox::QSpinBox;

protected:
  // The base class calls a number above the maximum Invalid, which would refuse the keystroke;
  // Intermediate lets it stand without accepting it as a value. With a maximum of 3600, "9999" is
  // Intermediate here, while "12a" stays Invalid.
  QValidator::State validate(QString &input, int &pos) const override {
    const QValidator::State state = QSpinBox::validate(input, pos);
    return state == QValidator::Invalid && AboveMaximum(input) ? QValidator::Intermediate : state;
  }

  // Qt calls this when the editing ends on text that is not acceptable. With a maximum of 3600,
  // "9999" is replaced by "3600", which then validates.
  void fixup(QString &input) const override {
    if (AboveMaximum(input))
      input = textFromValue(maximum());
    QSpinBox::fixup(input);
  }

private:
  // Digits alone, however many, that make a number above the maximum.
  bool AboveMaximum(const QString &input) const {
    // The text may arrive with the unit behind the number, so the unit is taken off first: "9999
    // 秒" is judged as "9999".
    QString text = input;
    if (!suffix().isEmpty() && text.endsWith(suffix()))
      text.chop(suffix().size());
    text = text.trimmed();
    // An empty field, a minus sign or a letter is left to the base class's verdict. Only the
    // digits 0 to 9 count, not those of other scripts.
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
      return false;
    bool fits = false;
    // Only digits get this far, so a failed conversion means a number too long for 64 bits, which
    // is above the maximum as well.
    const qlonglong typed = text.toLongLong(&fits);
    return !fits || typed > maximum();
  }
};

QSpinBox *SecondsBox(QWidget *parent, int max, int value) {
  auto *box = new SecondsSpinBox(parent);
  box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // The range must come before the value: a new spin box ends at 99 and would cut 300 to 99. A
  // value outside 0 to max is cut to the nearer end, and Options then returns the cut value.
  box->setRange(0, max);
  box->setValue(value);
  box->setSuffix(TItemOptionsDialog::tr(" 秒"));
  box->setAlignment(Qt::AlignRight);
  return box;
}

} // namespace

TItemOptionsDialog::TItemOptionsDialog(const ItemOptions &options, QWidget *parent)
    : QDialog(parent, kDialogFrame), FOptions(options) {
  setWindowTitle(tr("アイテムの詳細"));
  setFont(WindowFont());
  auto *form = new QFormLayout(this);

  SpnDelay = SecondsBox(this, kMaxDelaySeconds, options.DelaySeconds);
  SpnDelay->setObjectName(QStringLiteral("SpnDelay"));
  SpnDelay->setToolTip(tr("実行の開始からこの時間が過ぎるまで、このアイテムを起動しません"));
  form->addRow(tr("起動前の待ち時間(&D):"), SpnDelay);

  auto *days = new QHBoxLayout;
  const QString names[] = {tr("月"), tr("火"), tr("水"), tr("木"), tr("金"), tr("土"), tr("日")};
  const QString spoken[] = {tr("月曜日"), tr("火曜日"), tr("水曜日"), tr("木曜日"),
                            tr("金曜日"), tr("土曜日"), tr("日曜日")};
  for (std::size_t day = 0; day < ChkDays.size(); ++day) {
    ChkDays[day] = new QCheckBox(names[day], this);
    ChkDays[day]->setObjectName(QStringLiteral("ChkDay%1").arg(day + 1));
    ChkDays[day]->setAccessibleName(spoken[day]);
    // Bit 0 is Monday and bit 6 Sunday: 33 is 1 + 32, so Monday and Saturday are ticked.
    ChkDays[day]->setChecked((options.Weekdays & (1u << day)) != 0);
    // Connected after setChecked, because DaysChanged reads controls that are only created further
    // down.
    connect(ChkDays[day], &QCheckBox::toggled, this, &TItemOptionsDialog::DaysChanged);
    ChkDays[day]->installEventFilter(this);
    days->addWidget(ChkDays[day]);
  }
  auto *daysLabel = new QLabel(tr("起動する曜日:"), this);
  form->addRow(daysLabel, days);

  SpnNetworkWait = SecondsBox(this, kMaxNetworkWaitSeconds, options.NetworkWaitSeconds);
  SpnNetworkWait->setObjectName(QStringLiteral("SpnNetworkWait"));
  // Shown in place of the number at the minimum, which is 0.
  SpnNetworkWait->setSpecialValueText(tr("待たない"));
  SpnNetworkWait->setToolTip(
      tr("ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します"));
  form->addRow(tr("ネットワークを待つ(&N):"), SpnNetworkWait);

  ChkSkipRunning = new QCheckBox(tr("起動済みなら起動しない(&S)"), this);
  ChkSkipRunning->setObjectName(QStringLiteral("ChkSkipRunning"));
  ChkSkipRunning->installEventFilter(this);
  ChkSkipRunning->setChecked(options.SkipIfRunning);
  ChkSkipRunning->setToolTip(tr("このプログラムがすでに動いていれば起動しません"));
  form->addRow(ChkSkipRunning);

  EdtCondition = new QLineEdit(QString::fromStdString(options.Condition), this);
  EdtCondition->setObjectName(QStringLiteral("EdtCondition"));
  EdtCondition->setPlaceholderText(tr("なし"));
  EdtCondition->setToolTip(
      tr("if-exists ファイル: ファイルがあるときだけ起動します。unless-exists ファイル: ファイルが"
         "ないときだけ起動します(相対パスは $XDG_CONFIG_HOME から)。ほかの条件は Zarventa は"
         "確かめずに起動します"));
  form->addRow(tr("起動条件(&L):"), EdtCondition);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName(QStringLiteral("Buttons"));
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(Buttons);
  // By now every control exists, so OK can be set for the days the item came with.
  DaysChanged();
}

bool TItemOptionsDialog::eventFilter(QObject *watched, QEvent *event) {
  // Enter confirms the dialog from a check box too, as from a field; Space ticks the box.
  if (qobject_cast<QCheckBox *>(watched) != nullptr && EnterPressesOk(*event, Buttons))
    return true;
  return QDialog::eventFilter(watched, event);
}

// Asks about the complete result of Options, so OK follows the very mask the caller would receive.
void TItemOptionsDialog::DaysChanged() {
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(RunsOnSomeDay(Options()));
}

// Starting from FOptions keeps the fields that have no control here; a fresh ItemOptions would
// lose them.
ItemOptions TItemOptionsDialog::Options() const {
  ItemOptions options = FOptions;
  options.DelaySeconds = SpnDelay->value();
  // Builds the mask the constructor took apart: Monday and Wednesday give 1 + 4 = 5. All seven
  // days give 127, which fits the eight bits it is stored in.
  unsigned days = 0;
  for (std::size_t day = 0; day < ChkDays.size(); ++day)
    if (ChkDays[day]->isChecked())
      days |= 1u << day;
  options.Weekdays = static_cast<std::uint8_t>(days);
  options.NetworkWaitSeconds = SpnNetworkWait->value();
  options.SkipIfRunning = ChkSkipRunning->isChecked();
  // Taken as typed, with no trimming or check of the condition's form.
  options.Condition = EdtCondition->text().toStdString();
  return options;
}
