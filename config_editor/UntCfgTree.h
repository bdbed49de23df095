// The configuration window: the groups and their items as a two-level tree with an edit
// panel beside it, kept in memory until "適用" or "OK" writes the whole file back.
#pragma once

#include "config_editor/ImageList.h"
#include "config_editor/ImportDialog.h"
#include "launch/config_edit.h"
#include "launch/settings_file.h"
#include "session/autostart.h"
#include "ui_common/WindowCommon.h"

#include <QDialog>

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
class QTreeWidgetItem;
class TTreeView;
class TUpDown;

namespace zarventa {
class IconLookup;
class Platform;
class TRightEdit;
class XdgIndex;
} // namespace zarventa

class TFrmConfigTree : public QDialog {
  Q_OBJECT

public:
  // Runs the open-file dialog and gives the chosen file, or nothing when cancelled.
  using OpenDialogRunner = std::function<std::optional<QString>(QFileDialog &)>;
  // Edits an item's options in their dialog over the window; nothing when cancelled.
  using OptionsEditor = std::function<std::optional<zarventa::ItemOptions>(
      const zarventa::ItemOptions &, QWidget *parent)>;
  // Shows the login items "取り込み..." offers and gives the choice; nothing when cancelled.
  using ImportChooser = std::function<std::optional<zarventa::ImportChoice>(
      const std::vector<zarventa::AutostartItem> &, QWidget *parent)>;

  // `index` is what the desktop knows, built once by the program and shared by every
  // icon lookup of the window, also those made after the window has gone.
  // `settings` is the file the window reads and saves; `login` is what the login entry
  // written by its "start at login" box runs.
  TFrmConfigTree(QWidget *owner, zarventa::Platform &platform, zarventa::MessageBoxes &boxes,
                 std::shared_ptr<const zarventa::XdgIndex> index, zarventa::SettingsFile settings,
                 zarventa::LoginCommand login);
  ~TFrmConfigTree() override;

  // State the tests and the start window may look at.
  std::int32_t StrtGrp() const { return FStrtGrp; }
  std::int32_t GrpCount() const { return FGrpCount; }
  const zarventa::ImageList &imageList() const { return ImageList1; }

  // Tests answer the file dialog through this instead of showing it.
  void SetOpenDialogRunner(OpenDialogRunner runner) { FOpenDialogRunner = std::move(runner); }
  // Tests answer the options dialog through this instead of showing it.
  void SetOptionsEditor(OptionsEditor editor) { FOptionsEditor = std::move(editor); }
  // Tests answer the import's list through this instead of showing it.
  void SetImportChooser(ImportChooser chooser) { FImportChooser = std::move(chooser); }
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
  void BtnOptionsClick();
  // Shows the launch log in a window of its own, read afresh.
  void BtnLogClick();
  void BtnImportClick();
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
  void CreateModeControls(QWidget *panel);
  void CreateBottomControls();
  void TieLabels();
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
  // One item step of up/down: the sibling at `from` leaves its place and is put back at
  // `to`, so the selected item itself never leaves the tree and stays selected, unrefreshed.
  void MoveSibling(QTreeWidgetItem *group, int from, int to);
  // The icon of `path`, previewed and attached to the selected node as a new image.
  void IconStep(const QString &path, bool takeAsExisting);
  // Appends an item node for `rec` at the end of `group` and selects it.
  QTreeWidgetItem *AppendItem(QTreeWidgetItem *group, zarventa::TMyRec rec);
  // The panel's fields as a record, with the options the panel does not show.
  zarventa::TMyRec PanelRecord(zarventa::ItemOptions options = {}) const;
  // Whether a chosen or dropped file can be stored so that it names the same file again;
  // shows why not when it cannot.
  bool Storable(zarventa::PathStorage storage, const QString &path);
  // The title of a new item for a chosen or dropped file.
  static QString TitleForFile(const QString &path);
  // A group node named `name`, with the group image.
  QTreeWidgetItem *NewGroupNode(const QString &name);
  // A group node named as `saved` with a node for each of its items.
  QTreeWidgetItem *NewFilledGroup(zarventa::SavedGroup saved);
  // Fills the tree and the counters from the configuration read on opening.
  void LoadTree(zarventa::Configuration config);
  // The save from the window's state, the login box included; shows the refusal and gives
  // false when it fails.
  bool SaveToFile();
  // Writes or removes the login entry when the box differs from the autostart folders; a
  // refusal is shown and puts the box back to what the folders say.
  bool ApplyLogin();
  // The hides the imported groups still ask for: each one whose item is still in the tree.
  std::vector<zarventa::HideRequest> PendingHides() const;
  // Done: no group asks for them any more.
  void ClearPendingHides();
  // Performs the hides once the save has succeeded; shows a refusal.
  bool HideAfterSave(const std::vector<zarventa::HideRequest> &pending);
  // Controls, named as in the layout (objectName = member name); tests find them by name.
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
  QPushButton *BtnOptions;
  QCheckBox *ChkDef;
  TUpDown *UpDwnIntvl;
  QPushButton *BtnAddChild;
  QPushButton *BtnImport;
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
  QLabel *LblMsec;
  QPushButton *BtnOK;
  QPushButton *BtnAdopt;
  QPushButton *Button4;
  QCheckBox *ChkLogin;
  QPushButton *BtnLog;
  // Made on first use (building Qt's file dialog costs more than the rest of the
  // window), then kept, so it remembers its file name; reach it through OpenDialog().
  QFileDialog *OpenDialog1 = nullptr;

  zarventa::Platform &FPlatform;
  zarventa::MessageBoxes &FBoxes;
  zarventa::SettingsFile FSettings;
  zarventa::LoginCommand FLogin;
  // Every icon lookup of the window; shared with the images that look up their icon when
  // first drawn.
  std::shared_ptr<zarventa::IconLookup> FIcons;
  zarventa::ImageList ImageList1;
  OpenDialogRunner FOpenDialogRunner;
  OptionsEditor FOptionsEditor;
  std::int32_t FStrtGrp = 0;  // index of the default start group
  std::int32_t FGrpCount = 0; // index of the last group: group nodes minus one
  bool FReportTimes = false;  // the next refresh is that of a new selection
  ImportChooser FImportChooser;
};
