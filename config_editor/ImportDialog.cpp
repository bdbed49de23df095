/*
 * Shows the candidate login items as rows of ticked or unticked boxes and turns the ticks back
 * into a list of ids. The constructor builds the controls, Fill adds the rows, and ChoiceChanged
 * then sets the first state of OK. Row i of the tree and FIds[i] belong to the same candidate, and
 * Choice relies on that, so rows must not be sorted, moved or removed on their own. Choice reads
 * the controls afresh at each call and serves both the OK button and the caller.
 */
#include "config_editor/ImportDialog.h"

#include "ui_common/WindowCommon.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace zarventa;

namespace {

// The order must match the header labels set in the constructor; kColumns is the number of columns
// and stays last.
enum Column { kTitle, kProgram, kDelay, kFolder, kCondition, kColumns };

QString Text(const std::string &bytes) {
  return QString::fromStdString(bytes);
}

QString ConditionText(const AutostartItem &item) {
  const QString condition = Text(item.rec.Options.Condition);
  switch (item.condition) {
  case ConditionNow::Met:
    return TImportDialog::tr("%1 (満たされています)").arg(condition);
  case ConditionNow::NotMet:
    return TImportDialog::tr("%1 (今は満たされていません)").arg(condition);
  case ConditionNow::NotChecked:
    return TImportDialog::tr("%1 (Zarventa は確かめません)").arg(condition);
  case ConditionNow::None:
    break;
  }
  return {};
}

// The row is made without a parent, so the caller owns it until it is added to a tree.
QTreeWidgetItem *Row(const AutostartItem &item, const QIcon &icon) {
  auto *row = new QTreeWidgetItem;
  // Naming the flags leaves out dragging and dropping, which a QTreeWidgetItem allows by default.
  row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  row->setCheckState(kTitle, item.ticked ? Qt::Checked : Qt::Unchecked);
  row->setIcon(kTitle, icon);
  row->setText(kTitle, Text(item.rec.Title));
  row->setText(kProgram, Text(item.program));
  // With no delay the cell stays empty instead of showing a zero.
  if (item.rec.Options.DelaySeconds > 0)
    row->setText(kDelay, TImportDialog::tr("%1 秒").arg(item.rec.Options.DelaySeconds));
  row->setTextAlignment(kDelay, Qt::AlignRight | Qt::AlignVCenter);
  // path() is the part before the file name: "/a/b/x.desktop" gives "/a/b".
  const QString folder = QFileInfo(Text(item.rec.Path)).path();
  row->setText(kFolder, item.ownedByUser ? TImportDialog::tr("自分の (%1)").arg(folder)
                                         : TImportDialog::tr("システムの (%1)").arg(folder));
  row->setText(kCondition, ConditionText(item));
  // Runs after all the texts are set, as it copies them: a text cut off by its column can still be
  // read in full.
  for (int column = 0; column < kColumns; ++column)
    row->setToolTip(column, row->text(column));
  return row;
}

} // namespace

TImportDialog::TImportDialog(const std::vector<AutostartItem> &candidates,
                             const std::vector<QIcon> &icons, QWidget *parent)
    : QDialog(parent, kDialogFrame) {
  setWindowTitle(tr("ログイン項目の取り込み"));
  setFont(WindowFont());
  auto *layout = new QVBoxLayout(this);

  auto *label = new QLabel(tr("新しいグループに取り込む項目(&L):"), this);
  layout->addWidget(label);
  LstItems = new QTreeWidget(this);
  LstItems->setObjectName(QStringLiteral("LstItems"));
  LstItems->setAccessibleName(tr("取り込む項目"));
  LstItems->setRootIsDecorated(false);
  LstItems->setUniformRowHeights(true);
  LstItems->setHeaderLabels(
      {tr("名前"), tr("プログラム"), tr("待ち時間"), tr("フォルダー"), tr("条件")});
  label->setBuddy(LstItems);
  LstItems->installEventFilter(this);
  layout->addWidget(LstItems);

  ChkHide = new QCheckBox(tr("選んだ項目をデスクトップが起動しないようにする(&H)"), this);
  ChkHide->setObjectName(QStringLiteral("ChkHide"));
  ChkHide->setToolTip(tr("設定を保存したときに行われます。Zarventa --import-autostart undo で"
                         "元に戻せます"));
  ChkHide->installEventFilter(this);
  layout->addWidget(ChkHide);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName(QStringLiteral("Buttons"));
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(Buttons);

  Fill(candidates, icons);
  // Connected once the rows are in, so the call below is what gives OK its first state.
  connect(LstItems, &QTreeWidget::itemChanged, this, &TImportDialog::ChoiceChanged);
  ChoiceChanged();
  LstItems->setFocus();
}

void TImportDialog::Fill(const std::vector<AutostartItem> &candidates,
                         const std::vector<QIcon> &icons) {
  QList<QTreeWidgetItem *> rows;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // With fewer icons than candidates, the remaining rows get a null icon and are still listed.
    rows.append(Row(candidates[i], i < icons.size() ? icons[i] : QIcon()));
    FIds.push_back(candidates[i].id);
  }
  LstItems->addTopLevelItems(rows);
  if (!rows.isEmpty())
    LstItems->setCurrentItem(rows.front());
  // Every column as wide as its text, within a width that still fits a small screen.
  int width = 0;
  for (int column = 0; column < kColumns; ++column) {
    LstItems->resizeColumnToContents(column);
    // A column of 500 is cut to 320, one of 90 stays at 90.
    LstItems->setColumnWidth(column, std::min(LstItems->columnWidth(column), 320));
    width += LstItems->columnWidth(column);
  }
  // Columns adding up to 830 ask for 854; five columns at their limit add up to 1600 and ask for
  // 900, and the list then scrolls sideways.
  LstItems->setMinimumWidth(std::min(width + 24, 900));
}

bool TImportDialog::eventFilter(QObject *watched, QEvent *event) {
  // Enter takes the choice from the list and the box too, as from a button; Space ticks.
  if ((watched == LstItems || watched == ChkHide) && zarventa::EnterPressesOk(*event, Buttons))
    return true;
  return QDialog::eventFilter(watched, event);
}

// OK needs at least one ticked row; the hide box alone does not enable it.
void TImportDialog::ChoiceChanged() {
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(!Choice().ids.empty());
}

// The ids come out in row order, whatever order they were ticked in. The hide is reported as the
// box stands, even when no id is chosen.
ImportChoice TImportDialog::Choice() const {
  ImportChoice choice;
  for (int i = 0; i < LstItems->topLevelItemCount(); ++i)
    if (LstItems->topLevelItem(i)->checkState(kTitle) == Qt::Checked)
      choice.ids.push_back(FIds[static_cast<std::size_t>(i)]);
  choice.hide = ChkHide->isChecked();
  return choice;
}
