// The configuration window: the groups and their items as a two-level tree with an edit
// panel beside it, kept in memory until "適用" or "OK" writes the whole file back.
#pragma once

#include "config_editor/ImageList.h"
#include "launch/config_edit.h"
#include "launch/config_file.h"
#include "ui_common/WindowCommon.h"

#include <QDialog>
#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QFileDialog;
class QFileInfo;
class QFrame;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTimeEdit;
class TUpDown;

namespace zarventa {
class IconLookup;
class Platform;
class TRightEdit;
class XdgIndex;
} // namespace zarventa

// An item node of the tree: it owns the item's record for as long as it lives, wherever
// it is moved. Group nodes are plain QTreeWidgetItems and carry no record.
class TItemNode : public zarventa::ImageNode {
public:
  static constexpr int NodeType = QTreeWidgetItem::UserType + 1;
  explicit TItemNode(zarventa::TMyRec rec) : ImageNode(NodeType), Rec(std::move(rec)) {}
  zarventa::TMyRec Rec;
};

// The tree of the window. Dragging a node starts only when the drag mode was automatic
// (an item selected) at the press, and carries our own MIME type, so that only this tree
// takes the drop; what the drop does is the window's.
class TTreeView : public QTreeWidget {
  Q_OBJECT

public:
  static constexpr const char *NodeMimeType = "application/x-zarventa-tree-node";

  explicit TTreeView(QWidget *parent);

  // What lies under a point of the viewport (zarventa::HitKind flags), from the node's
  // row, its indentation, its icon and the width of its label.
  unsigned HitKindsAt(const QPoint &pos) const;
  // The node whose row holds the point, wherever the point is across the row.
  QTreeWidgetItem *NodeAt(const QPoint &pos) const;

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void rowsInserted(const QModelIndex &parent, int start, int end) override;
  void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                   const QList<int> &roles) override;

private:
  // Widens the column to a shown node's width. Qt's own fit to contents measures every
  // shown row on each change, which would make every command cost as much as the tree.
  void FitColumnTo(const QModelIndex &index);

  bool FDragModeAtPress = false;
};

class TFrmConfigTree : public QDialog {
  Q_OBJECT

public:
  // Runs the open-file dialog and gives the chosen file, or nothing when cancelled.
  using OpenDialogRunner = std::function<std::optional<QString>(QFileDialog &)>;

  // `index` is what the desktop knows, built once by the program and shared by every
  // icon lookup of the window, also those made after the window has gone.
  TFrmConfigTree(QWidget *owner, zarventa::Platform &platform, zarventa::MessageBoxes &boxes,
                 std::shared_ptr<const zarventa::XdgIndex> index);
  ~TFrmConfigTree() override;

  // Controls, named as in the layout (objectName = member name).
  QFrame *Panel1;
  QLabel *LblTree;
  TTreeView *TreeView1;
  QPushButton *Button1;
  QPushButton *Button2;
  QPushButton *Button3;
  QCheckBox *ChkTerm;
  QLineEdit *EdtTitle;
  QLineEdit *EdtPath;
  QTimeEdit *TimePicker1;
  QTimeEdit *TimePicker2;
  QPushButton *BtnPrgUpDate;
  QPushButton *BtnBrowse;
  QPushButton *BtnAddPrg;
  QCheckBox *ChkDef;
  TUpDown *UpDwnIntvl;
  QPushButton *BtnAddChild;
  QPushButton *BtnDoTest;
  QLineEdit *EdtCmdLin;
  zarventa::TRightEdit *EdtIntval;
  QLabel *LblName;
  QLabel *LblPath;
  QLabel *Label1;
  QLabel *LblCmdLin;
  QLabel *LblKara;
  QLabel *ImgIcon;
  QLabel *LblVer1;
  QLabel *LblVer2;
  QLabel *Image1;
  QLabel *LblWait;
  zarventa::TRightEdit *RightEditWait;
  QLabel *LblSec;
  QPushButton *BtnOK;
  QPushButton *BtnAdopt;
  QPushButton *Button4;
  // Made on first use (building Qt's file dialog costs more than the rest of the
  // window), then kept, so it remembers its file name; reach it through OpenDialog().
  QFileDialog *OpenDialog1 = nullptr;

  // State the tests and the start window may look at.
  std::int32_t StrtGrp() const { return FStrtGrp; }
  std::int32_t GrpCount() const { return FGrpCount; }
  const zarventa::ImageList &imageList() const { return ImageList1; }

  // The record an item node owns; nullptr for a group node (or no node).
  static zarventa::TMyRec *RecordOf(QTreeWidgetItem *node);

  // Tests answer the file dialog through this instead of showing it.
  void SetOpenDialogRunner(OpenDialogRunner runner) { FOpenDialogRunner = std::move(runner); }
  // OpenDialog1 with its two filters, made the first time it is asked for.
  QFileDialog &OpenDialog();
  // Shows OpenDialog1 through the runner.
  std::optional<QString> ExecuteOpenDialog();

  // What the "アプリケーション" entry of the file dialog lists: executable files and
  // desktop entries (folders stay listed so that the user can move through them).
  static bool IsApplicationFile(const QFileInfo &info);

  // Event handlers.
  void FormCreate();
  void TreeView1Click();
  void TreeView1Change();
  void BtnAdoptClick();
  void BtnOKClick();
  void Button4Click();
  void BtnDoTestClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void BtnPrgUpDateClick();
  void BtnAddPrgClick();
  void BtnAddChildClick();
  void BtnBrowseClick();
  void ChkTermClick();
  // Drag and drop: a drag over the tree is welcome from a tree view only; the drop at a
  // point of the tree's viewport moves the selected item. Files from the desktop go to
  // WMDropFiles, wherever on the window they are dropped.
  bool TreeView1DragOver(const QObject *source) const;
  void TreeView1DragDrop(const QPoint &pos);
  void WMDropFiles(const QMimeData &mime);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void CreateControls();
  void CreateBottomControls();
  void SetTabOrder();
  void ConnectHandlers();
  // Makes the window and every control on it a drop target whose drops reach the
  // window's handlers.
  void AcceptDroppedFiles();
  void ShowGroupMode(QTreeWidgetItem *node);
  // `reportTimes`: show the box for a stored time that is no time of day.
  void ShowItemMode(QTreeWidgetItem *node, bool reportTimes);
  void ShowPreview(const QIcon &icon);
  // Where a node stands, for the rules of the commands.
  zarventa::TreeSpot SpotOf(QTreeWidgetItem *node) const;
  // One item step of up/down: `sibling` leaves its place and is put back at `position`,
  // so the selected item itself never leaves the tree and stays selected, unrefreshed.
  void MoveSibling(QTreeWidgetItem *group, int from, int to);
  // The icon of `path`, previewed and attached to the selected node as a new image.
  void IconStep(const QString &path, bool takeAsExisting);
  // Appends an item node for `rec` at the end of `group` and selects it.
  QTreeWidgetItem *AppendItem(QTreeWidgetItem *group, zarventa::TMyRec rec);
  // The item panel's fields as a record.
  zarventa::TMyRec PanelRecord() const;
  // The title of a new item for a chosen or dropped file.
  static QString TitleForFile(const QString &path);
  // The save from the window's state; shows the refusal and gives false when it fails.
  bool SaveToFile();
  // Runs a handler's body; a failure inside it goes to the standard error box instead
  // of crossing the event loop.
  void Guarded(const std::function<void()> &body);

  zarventa::Platform &FPlatform;
  zarventa::MessageBoxes &FBoxes;
  // Every icon lookup of the window; shared with the images that look up their icon when
  // first drawn.
  std::shared_ptr<zarventa::IconLookup> FIcons;
  zarventa::ImageList ImageList1;
  OpenDialogRunner FOpenDialogRunner;
  std::int32_t FStrtGrp = 0;  // index of the default start group
  std::int32_t FGrpCount = 0; // index of the last group: group nodes minus one
  bool FReportTimes = false;  // the next refresh is that of a new selection
};
