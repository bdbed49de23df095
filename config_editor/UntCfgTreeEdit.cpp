// The configuration window's editing commands: each handler reads the panel, asks the
// rules of launch/config_edit what to do, and applies the answer to the tree.
#include "config_editor/UntCfgTree.h"

#include "config_editor/GetPrgIcon.h"
#include "config_editor/ItemOptions.h"
#include "config_editor/TreeView.h"
#include "launch/config_edit.h"
#include "platform/desktop_entry.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

#include <utility>

using namespace zarventa;

namespace {

std::string Std(const QString &text) {
  return text.toStdString();
}

// The file system's bytes of a name that are no UTF-8 reach the window as U+FFFD; such a
// name is told from one that holds U+FFFD itself by there being no file of that name.
PathStorage ChosenPathStorage(const QString &path) {
  if (path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path))
    return PathStorage::NotUtf8;
  return StorablePath(QFile::encodeName(path).toStdString());
}

} // namespace

TreeSpot TFrmConfigTree::SpotOf(QTreeWidgetItem *node) const {
  TreeSpot spot;
  spot.groups = TreeView1->topLevelItemCount();
  QTreeWidgetItem *group = node->parent() == nullptr ? node : node->parent();
  spot.isGroup = group == node;
  spot.group = TreeView1->indexOfTopLevelItem(group);
  spot.groupItems = group->childCount();
  spot.item = spot.isGroup ? -1 : group->indexOfChild(node);
  return spot;
}

bool TFrmConfigTree::Storable(PathStorage storage, const QString &path) {
  if (storage == PathStorage::Storable)
    return true;
  const QString why = storage == PathStorage::HasLineEnd
                          ? tr("ファイル名に改行が含まれているため登録できません")
                          : tr("ファイル名が UTF-8 ではないため登録できません");
  FBoxes.ShowMessage(this, why + u'\n' + path);
  return false;
}

QString TFrmConfigTree::TitleForFile(const QString &path) {
  // A desktop entry's file name is an id; the name it shows is what the user knows it by.
  std::string name;
  if (path.endsWith(QLatin1String(".desktop")))
    name = DesktopEntryName(Std(path));
  return QString::fromStdString(RecordFromFile(Std(path), name).Title);
}

TMyRec TFrmConfigTree::PanelRecord(ItemOptions options) const {
  const QTime start = TimePicker1->time();
  const QTime end = TimePicker2->time();
  return RecordFromPanel({Std(EdtTitle->text()), Std(EdtPath->text()), Std(EdtCmdLin->text()),
                          ChkTerm->isChecked(), start.hour(), start.minute(), end.hour(),
                          end.minute()},
                         std::move(options));
}

void TFrmConfigTree::MoveSibling(QTreeWidgetItem *group, int from, int to) {
  group->insertChild(to, group->takeChild(from));
  TreeView1->Reveal(TreeView1->currentItem());
}

void TFrmConfigTree::IconStep(const QString &path, bool takeAsExisting) {
  const QIcon icon = FIcons->Of(path, takeAsExisting);
  ShowPreview(icon);
  ImageList1.Attach(TreeView1->currentItem(), icon);
}

QTreeWidgetItem *TFrmConfigTree::AppendItem(QTreeWidgetItem *group, TMyRec rec) {
  auto *node = new TItemNode(std::move(rec));
  node->setText(0, zarventa::ShownName(node->Rec.Title));
  ImageList1.SetImage(node, ImageList::ItemImage);
  group->addChild(node);
  group->setExpanded(true);
  TreeView1->setCurrentItem(node);
  TreeView1->Reveal(node);
  return node;
}

void TFrmConfigTree::Button1Click() {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  // The previous sibling moves below the selected item.
  const TreeSpot spot = SpotOf(node);
  if (const std::optional<int> to = MovedPosition(spot, -1))
    MoveSibling(node->parent(), *to, spot.item);
}

void TFrmConfigTree::Button2Click() {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  // The next sibling moves above the selected item.
  const TreeSpot spot = SpotOf(node);
  if (const std::optional<int> to = MovedPosition(spot, +1))
    MoveSibling(node->parent(), *to, spot.item);
}

void TFrmConfigTree::Button3Click() {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  const DeleteAnswer answer = DecideDelete(SpotOf(node), {FStrtGrp, FGrpCount});
  if (answer.outcome == DeleteAnswer::RefuseDefault) {
    FBoxes.ShowMessage(this, tr("デフォルトグループは削除できません"));
    TreeView1Click();
    return;
  }
  if (answer.outcome == DeleteAnswer::RefuseLast) {
    FBoxes.ShowMessage(this, tr("削除できません"));
    return;
  }
  FStrtGrp = answer.counters.StrtGrp;
  FGrpCount = answer.counters.GrpCount;
  {
    // The tree moves the selection to a neighbour while the node is still being taken out;
    // a refresh there could show a box, and its event loop would run inside the removal
    // with the deleted row still drawn. The panel follows once the node is gone.
    const QSignalBlocker quiet(TreeView1);
    delete node; // a group goes with its items
    QTreeWidgetItem *current = TreeView1->currentItem();
    if (current == nullptr) {
      current = TreeView1->topLevelItem(0);
      TreeView1->setCurrentItem(current);
    }
    current->setSelected(true);
    TreeView1->Reveal(current);
  }
  TreeView1Change();
}

void TFrmConfigTree::BtnPrgUpDateClick() {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  const TreeSpot spot = SpotOf(node);
  if (!PanelStorable(!spot.isGroup, Std(EdtTitle->text()), Std(EdtPath->text())))
    return;
  Guarded(FBoxes, this, [&] {
    if (TMyRec *rec = TItemNode::RecordOf(node)) {
      *rec = PanelRecord(std::move(rec->Options));
      IconStep(EdtPath->text(), false);
      node->setText(0, zarventa::ShownName(rec->Title));
    } else {
      const GroupUpdate update = UpdateGroup(spot, ChkDef->isChecked(), {FStrtGrp, FGrpCount});
      FStrtGrp = update.counters.StrtGrp;
      ChkDef->setChecked(update.defaultTicked);
      SetGroupName(*node, EdtTitle->text());
    }
  });
}

void TFrmConfigTree::BtnAddPrgClick() {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  const TreeSpot spot = SpotOf(node);
  if (!PanelStorable(!spot.isGroup, Std(EdtTitle->text()), Std(EdtPath->text())))
    return;
  Guarded(FBoxes, this, [&] {
    if (spot.isGroup) {
      const Counters counters = AddGroup(ChkDef->isChecked(), {FStrtGrp, FGrpCount});
      QTreeWidgetItem *group = NewGroupNode(EdtTitle->text());
      TreeView1->addTopLevelItem(group);
      FStrtGrp = counters.StrtGrp;
      FGrpCount = counters.GrpCount;
      TreeView1->setCurrentItem(group);
      TreeView1->Reveal(group);
    } else {
      AppendItem(node->parent(), PanelRecord());
      IconStep(EdtPath->text(), false);
    }
  });
  TreeView1Click();
}

void TFrmConfigTree::BtnAddChildClick() {
  QTreeWidgetItem *group = TreeView1->currentItem();
  if (group == nullptr || group->parent() != nullptr)
    return;
  const std::optional<QString> chosen = ExecuteOpenDialog();
  if (!chosen || !Storable(ChosenPathStorage(*chosen), *chosen))
    return;
  Guarded(FBoxes, this, [&] {
    AppendItem(group, RecordFromFile(Std(*chosen), Std(TitleForFile(*chosen))));
    IconStep(*chosen, false);
  });
  TreeView1Click();
}

void TFrmConfigTree::BtnBrowseClick() {
  OpenDialog().selectFile(EdtPath->text());
  const std::optional<QString> chosen = ExecuteOpenDialog();
  if (!chosen || !Storable(ChosenPathStorage(*chosen), *chosen))
    return;
  Guarded(FBoxes, this, [&] {
    zarventa::ShowFromStart(*EdtTitle, TitleForFile(*chosen));
    zarventa::ShowFromStart(*EdtPath, *chosen);
    EdtPath->setProperty("hint", *chosen);
    EdtPath->setToolTip(*chosen);
    ShowPreview(FIcons->Of(*chosen, false));
  });
}

void TFrmConfigTree::BtnOptionsClick() {
  TMyRec *rec = TItemNode::RecordOf(TreeView1->currentItem());
  if (rec == nullptr)
    return;
  std::optional<ItemOptions> edited;
  if (FOptionsEditor) {
    edited = FOptionsEditor(rec->Options, this);
  } else {
    TItemOptionsDialog dialog(rec->Options, this);
    if (dialog.exec() == QDialog::Accepted)
      edited = dialog.Options();
  }
  // Like the tree's other edits, kept in memory until 適用 or OK.
  if (edited)
    rec->Options = std::move(*edited);
}

void TFrmConfigTree::ChkTermClick() {
  TimePicker1->setEnabled(ChkTerm->isChecked());
  TimePicker2->setEnabled(ChkTerm->isChecked());
}
