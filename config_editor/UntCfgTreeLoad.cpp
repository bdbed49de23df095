// The configuration window's load and the panel refresh in group and item mode. Saving is
// in UntCfgTreeSave.cpp, the test run in UntCfgTreeRun.cpp, the editing commands in
// UntCfgTreeEdit.cpp, the import of the desktop's login items in UntCfgTreeImport.cpp.
#include "config_editor/UntCfgTree.h"

#include "config_editor/GetPrgIcon.h"
#include "config_editor/RightEdit.h"
#include "config_editor/TreeView.h"
#include "config_editor/UpDown.h"
#include "launch/config_edit.h"
#include "launch/config_file.h"
#include "launch/item_line.h"
#include "launch/launch_run.h"
#include "launch/platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimeEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace zarventa;

namespace {

QString Utf8(const std::string &text) {
  return QString::fromStdString(text);
}

void ShowControls(std::initializer_list<QWidget *> controls, bool shown) {
  for (QWidget *control : controls)
    control->setVisible(shown);
}

} // namespace

void TFrmConfigTree::ConnectHandlers() {
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { TreeView1Click(); });
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
  // One node stays selected at all times, even after a Ctrl+click on it.
  connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (QTreeWidgetItem *current = TreeView1->currentItem();
        current != nullptr && TreeView1->selectedItems().isEmpty())
      current->setSelected(true);
  });
  connect(BtnAdopt, &QPushButton::clicked, this, [this] { BtnAdoptClick(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(BtnDoTest, &QPushButton::clicked, this, [this] { BtnDoTestClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(BtnPrgUpDate, &QPushButton::clicked, this, [this] { BtnPrgUpDateClick(); });
  connect(BtnAddPrg, &QPushButton::clicked, this, [this] { BtnAddPrgClick(); });
  connect(BtnAddChild, &QPushButton::clicked, this, [this] { BtnAddChildClick(); });
  connect(BtnImport, &QPushButton::clicked, this, [this] { BtnImportClick(); });
  connect(BtnBrowse, &QPushButton::clicked, this, [this] { BtnBrowseClick(); });
  connect(BtnOptions, &QPushButton::clicked, this, [this] { BtnOptionsClick(); });
  connect(ChkTerm, &QCheckBox::clicked, this, [this] { ChkTermClick(); });
}

QTreeWidgetItem *TFrmConfigTree::NewGroupNode(const QString &name) {
  auto *group = new QTreeWidgetItem;
  SetGroupName(*group, name);
  ImageList1.SetImage(group, ImageList::GroupImage);
  return group;
}

void TFrmConfigTree::FormCreate() {
  EdtCmdLin->clear();
  TreeView1->clear();
  TreeView1->setUpdatesEnabled(false);
  Guarded(FBoxes, this, [this] {
    const std::string iniPath = FileToRead(FSettings, FPlatform);
    if (!FPlatform.FileExists(iniPath)) {
      FStrtGrp = 0;
      FGrpCount = 0;
      return;
    }
    // The reads of the file, in their order and with their defaults, are the core's; a
    // hand-edited count far beyond the groups the file holds is already cut there, and
    // the window counts only the groups it shows.
    const ConfigReader reader(iniPath);
    LoadTree(ReadConfiguration(reader));
  });
  if (TreeView1->topLevelItemCount() == 0) {
    TreeView1->addTopLevelItem(NewGroupNode(tr("グループ１")));
    FGrpCount = 0;
  }
  TreeView1->setUpdatesEnabled(true);

  QTreeWidgetItem *first = TreeView1->topLevelItem(0);
  if (TreeView1->currentItem() == first)
    TreeView1Click();
  else
    TreeView1->setCurrentItem(first);

  AcceptDroppedFiles();
  ChkLogin->setChecked(AutostartIsOn(AutostartFoldersOfUser()));
}

void TFrmConfigTree::LoadTree(Configuration config) {
  RightEditWait->setText(QString::number(config.Wait));
  FGrpCount = config.GrpCount;
  QList<QTreeWidgetItem *> groups;
  groups.reserve(static_cast<qsizetype>(config.Groups.size()));
  auto owned = qScopeGuard([&groups] { qDeleteAll(groups); }); // until the tree takes them
  for (SavedGroup &saved : config.Groups)
    groups.push_back(NewFilledGroup(std::move(saved)));
  // Added with their items in one step, so the view hears of the load once.
  TreeView1->addTopLevelItems(groups);
  owned.dismiss();
  FStrtGrp = config.StrtGrp;
  UpDwnIntvl->SetPosition(config.Intval);
}

QTreeWidgetItem *TFrmConfigTree::NewFilledGroup(SavedGroup saved) {
  QTreeWidgetItem *group = NewGroupNode(Utf8(saved.Name));
  for (TMyRec &rec : saved.Items) {
    auto *node = new TItemNode(std::move(rec));
    node->setText(0, zarventa::ShownName(node->Rec.Title));
    // Every item has its own image from the start, in the order of the file; only the
    // lookup waits until the item is first drawn.
    ImageList1.SetImage(node, ImageList1.AppendLater(node->Rec.Path));
    group->addChild(node);
  }
  return group;
}

void TFrmConfigTree::TreeView1Change() {
  // A click selects on the press and clicks on the release: only the refresh of a new
  // selection reports an unreadable time, so that one click shows one box.
  FReportTimes = true;
  TreeView1Click();
}

void TFrmConfigTree::TreeView1Click() {
  const bool reportTimes = std::exchange(FReportTimes, false);
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  Guarded(FBoxes, this, [this, node, reportTimes] {
    if (node->parent() == nullptr)
      ShowGroupMode(node);
    else
      ShowItemMode(node, reportTimes);
  });
}

void TFrmConfigTree::ShowGroupMode(QTreeWidgetItem *node) {
  TreeView1->setDragEnabled(false);
  ShowControls({Label1, LblMsec, EdtIntval, UpDwnIntvl, ChkDef, BtnAddChild, BtnImport}, true);
  ShowControls({LblCmdLin, EdtCmdLin, LblPath, EdtPath, ChkTerm, TimePicker1, TimePicker2,
                BtnBrowse, BtnOptions, ImgIcon},
               false);
  zarventa::ShowFromStart(*EdtTitle, GroupNameOf(*node));
  LblKara->clear();
  LblKara->adjustSize();
  ChkDef->setChecked(TreeView1->indexOfTopLevelItem(node) == FStrtGrp);
}

void TFrmConfigTree::ShowItemMode(QTreeWidgetItem *node, bool reportTimes) {
  const TMyRec *rec = TItemNode::RecordOf(node);
  if (rec == nullptr)
    return;
  TreeView1->setDragEnabled(true);
  ShowControls({Label1, LblMsec, EdtIntval, UpDwnIntvl, ChkDef, BtnAddChild, BtnImport}, false);
  ShowControls({LblCmdLin, EdtCmdLin, LblPath, EdtPath, ChkTerm, TimePicker1, TimePicker2,
                BtnBrowse, BtnOptions, ImgIcon},
               true);
  zarventa::ShowFromStart(*EdtTitle, Utf8(rec->Title));
  zarventa::ShowFromStart(*EdtPath, Utf8(rec->Path));
  EdtPath->setProperty("hint", EdtPath->text());
  EdtPath->setToolTip(EdtPath->text());
  zarventa::ShowFromStart(*EdtCmdLin, Utf8(rec->CmdLin));
  // A stored time that is no time of day shows as 00:00 and the refresh goes on, so that
  // nothing of the previous item stays on the panel; the box names the first such text.
  std::optional<QString> unreadable;
  for (auto [picker, stored] :
       {std::pair{TimePicker1, &rec->TermStart}, std::pair{TimePicker2, &rec->TermEnd}}) {
    const std::optional<TimeOfDay> time = ReadTimeOfDay(*stored);
    if (!time && !unreadable)
      unreadable = Utf8(*stored);
    picker->setTime(time ? QTime(time->hour, time->minute, time->second, time->msec) : QTime(0, 0));
  }
  LblKara->setText(tr("～"));
  LblKara->adjustSize();
  ChkTerm->setChecked(rec->Term == "1");
  TimePicker1->setEnabled(ChkTerm->isChecked());
  TimePicker2->setEnabled(ChkTerm->isChecked());
  ShowPreview(FIcons->Of(EdtPath->text(), false));
  if (unreadable && reportTimes)
    FBoxes.ShowError(this, tr("'%1' は時刻ではありません").arg(*unreadable));
}

void TFrmConfigTree::ShowPreview(const QIcon &icon) {
  ImgIcon->setPixmap(icon.pixmap(QSize(32, 32), 1.0));
}
