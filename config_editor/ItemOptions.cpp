#include "config_editor/ItemOptions.h"

#include "ui_common/WindowCommon.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace zarventa;

namespace {

QSpinBox *SecondsBox(QWidget *parent, int max, int value) {
  auto *box = new QSpinBox(parent);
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
  SpnDelay->setToolTip(tr("グループの待ち時間に加えて、このアイテムの前に待ちます"));
  form->addRow(tr("起動前の待ち時間(&D):"), SpnDelay);

  auto *days = new QHBoxLayout;
  const QString names[] = {tr("月"), tr("火"), tr("水"), tr("木"), tr("金"), tr("土"), tr("日")};
  const QString spoken[] = {tr("月曜日"), tr("火曜日"), tr("水曜日"), tr("木曜日"),
                            tr("金曜日"), tr("土曜日"), tr("日曜日")};
  for (std::size_t day = 0; day < ChkDays.size(); ++day) {
    ChkDays[day] = new QCheckBox(names[day], this);
    ChkDays[day]->setObjectName(QStringLiteral("ChkDay%1").arg(day + 1));
    ChkDays[day]->setAccessibleName(spoken[day]);
    ChkDays[day]->setChecked((options.Weekdays & (1u << day)) != 0);
    connect(ChkDays[day], &QCheckBox::toggled, this, &TItemOptionsDialog::DaysChanged);
    days->addWidget(ChkDays[day]);
  }
  auto *daysLabel = new QLabel(tr("起動する曜日:"), this);
  form->addRow(daysLabel, days);

  SpnNetworkWait = SecondsBox(this, kMaxNetworkWaitSeconds, options.NetworkWaitSeconds);
  SpnNetworkWait->setObjectName(QStringLiteral("SpnNetworkWait"));
  SpnNetworkWait->setSpecialValueText(tr("待たない"));
  SpnNetworkWait->setToolTip(
      tr("ネットワークにつながるまで最大この時間待ちます。時間が過ぎても起動します"));
  form->addRow(tr("ネットワークを待つ(&N):"), SpnNetworkWait);

  ChkSkipRunning = new QCheckBox(tr("起動済みなら起動しない(&S)"), this);
  ChkSkipRunning->setObjectName(QStringLiteral("ChkSkipRunning"));
  ChkSkipRunning->setChecked(options.SkipIfRunning);
  ChkSkipRunning->setToolTip(tr("このプログラムがすでに動いていれば起動しません"));
  form->addRow(ChkSkipRunning);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName(QStringLiteral("Buttons"));
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(Buttons);
  DaysChanged();
}

void TItemOptionsDialog::DaysChanged() {
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(RunsOnSomeDay(Options()));
}

ItemOptions TItemOptionsDialog::Options() const {
  ItemOptions options = FOptions;
  options.DelaySeconds = SpnDelay->value();
  unsigned days = 0;
  for (std::size_t day = 0; day < ChkDays.size(); ++day)
    if (ChkDays[day]->isChecked())
      days |= 1u << day;
  options.Weekdays = static_cast<std::uint8_t>(days);
  options.NetworkWaitSeconds = SpnNetworkWait->value();
  options.SkipIfRunning = ChkSkipRunning->isChecked();
  return options;
}
