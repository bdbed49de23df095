// The configuration window's controls: their places, texts, hints and tab order, and the
// open-file dialog it keeps. The load, the panel and the buttons are in UntCfgTreeLoad.cpp.
#include "config_editor/UntCfgTree.h"

#include "config_editor/GetPrgIcon.h"
#include "config_editor/LaunchLogView.h"
#include "config_editor/RightEdit.h"
#include "config_editor/TreeView.h"
#include "config_editor/UpDown.h"
#include "session/launch_log.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

using zarventa::TRightEdit;

namespace {

// Asked for each time, so that they are in the language installed by then.
QString ApplicationsFilter() {
  return QCoreApplication::translate("TFrmConfigTree", "アプリケーション (*)");
}
QString AllFilesFilter() {
  return QCoreApplication::translate("TFrmConfigTree", "全てのファイル (*)");
}

template <class W> W *Named(W *widget, const char *name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Every control keeps its hint text in the property "hint", which is also what a screen
// reader says of it; only a hint that is shown also becomes the tool tip.
void SetHint(QWidget *widget, const QString &hint, bool shown) {
  widget->setProperty("hint", hint);
  widget->setAccessibleDescription(hint);
  if (shown)
    widget->setToolTip(hint);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int left, int top) {
  auto *label = Named(new QLabel(text, parent), name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A caption wider than the room the laid-out size gives it widens its control to the right
// (the English ones are longer); the Japanese captions fit their laid-out sizes.
template <class B> B *WidenToFit(B *button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QStyle::SubElement contents =
      std::is_same_v<B, QCheckBox> ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
  const int room = button->style()->subElementRect(contents, &option, button).width();
  const int need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
  if (need > room)
    button->resize(button->width() + need - room, button->height());
  return button;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text,
                        const QRect &geometry) {
  auto *button = Named(new QPushButton(text, parent), name);
  button->setGeometry(geometry);
  WidenToFit(button);
  // Enter in a field must not press whichever button Qt would make the default.
  button->setAutoDefault(false);
  return button;
}

QLineEdit *MakeField(QWidget *parent, const char *name, const QRect &geometry) {
  auto *field = Named(new QLineEdit(parent), name);
  field->setGeometry(geometry);
  // QLineEdit would cut a title, path or option at 32767 characters, and an update would
  // store what was cut.
  field->setMaxLength(std::numeric_limits<int>::max());
  return field;
}

// A click into a time field selects the hours or the minutes it landed on, so that typed
// digits replace them; left to Qt, the digits are put beside the old ones, the time they
// make is refused, and nothing seems to happen until the old digits are deleted.
class SectionOnClick : public QObject {
public:
  explicit SectionOnClick(QTimeEdit *picker) : QObject(picker), picker_(picker) {
    if (auto *field = picker->findChild<QLineEdit *>())
      field->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject * /*watched*/, QEvent *event) override {
    // After the field has placed its cursor, which tells the section.
    if (event->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(
          0, picker_, [picker = picker_] { picker->setSelectedSection(picker->currentSection()); });
    return false;
  }

private:
  QTimeEdit *picker_;
};

QTimeEdit *MakeTimePicker(QWidget *parent, const char *name, const QRect &geometry) {
  auto *picker = Named(new QTimeEdit(parent), name);
  new SectionOnClick(picker);
  picker->setGeometry(geometry);
  picker->setDisplayFormat(QStringLiteral("HH:mm"));
  picker->setTime(QTime(0, 0));
  return picker;
}

// The "アプリケーション" entry of the file dialog: its name filter lets every name
// through, and this narrows the list to programs. The other entry shows all files.
class ApplicationFilter : public QSortFilterProxyModel {
public:
  explicit ApplicationFilter(QFileDialog *dialog)
      : QSortFilterProxyModel(dialog), dialog_(dialog) {}
  void Refilter() { invalidateFilter(); }

protected:
  bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
    if (dialog_->selectedNameFilter() != ApplicationsFilter())
      return true;
    auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
    if (files == nullptr)
      return true;
    return TFrmConfigTree::IsApplicationFile(files->fileInfo(files->index(row, 0, parent)));
  }

private:
  QFileDialog *dialog_;
};

// The file dialog's completion list is a pop-up, and a pop-up takes the user's next click to
// close itself: that click never reaches the window. The list can outlive the dialog in two
// ways: still up when the dialog is accepted, or shown again once the folder a typed name
// points into has been read, which can be after the dialog has closed. It is put away in both.
class StrayCompletionGuard : public QObject {
public:
  StrayCompletionGuard(QFileDialog *dialog, QWidget *popup) : QObject(dialog), dialog_(dialog) {
    popup->installEventFilter(this);
    connect(dialog, &QDialog::finished, popup, &QWidget::hide);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Hidden once its showing is done: hidden inside the show, it stays the open pop-up.
    if (event->type() == QEvent::Show && !dialog_->isVisible())
      QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::hide);
    return false;
  }

private:
  QFileDialog *dialog_;
};

// An item's icon, looked up when its node is first drawn. That happens inside a paint,
// where no box can be shown: a lookup that fails shows the generic window.
zarventa::ImageList::LateLookUp LateIconLookUp(std::shared_ptr<zarventa::IconLookup> icons) {
  return [icons = std::move(icons)](const std::string &path) {
    try {
      return icons->Of(QString::fromStdString(path), false);
    } catch (const std::exception &) {
      return zarventa::GenericIcon();
    }
  };
}

} // namespace

TFrmConfigTree::TFrmConfigTree(QWidget *owner, zarventa::Platform &platform,
                               zarventa::MessageBoxes &boxes,
                               std::shared_ptr<const zarventa::XdgIndex> index,
                               zarventa::SettingsFile settings, zarventa::LoginCommand login)
    : QDialog(owner), FPlatform(platform), FBoxes(boxes), FSettings(std::move(settings)),
      FLogin(std::move(login)), FIcons(std::make_shared<zarventa::IconLookup>(std::move(index))),
      ImageList1(LateIconLookUp(FIcons)) {
  setObjectName(QStringLiteral("FrmConfigTree"));
  setWindowTitle(QStringLiteral("Zarventa"));
  setWindowFlags(zarventa::kDialogFrame);
  setFont(zarventa::WindowFont(12));
  // One row below the buttons holds the login box.
  setGeometry(196, 107, 487, 306);
  setFixedSize(487, 306);

  CreateControls();
  SetTabOrder();
  ConnectHandlers();
  FormCreate();
  TreeView1->setFocus();
}

TFrmConfigTree::~TFrmConfigTree() {
  // The tree would die after this object's members: it must not call back into them,
  // and its item nodes draw from the image list, so it goes first.
  disconnect(TreeView1, nullptr, this, nullptr);
  delete TreeView1;
}

void TFrmConfigTree::CreateControls() {
  Panel1 = Named(new QFrame(this), "Panel1");
  Panel1->setGeometry(0, 0, 487, 233);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  QWidget *panel = Panel1;

  LblTree = MakeLabel(panel, "LblTree", tr("スタートグループ"), 8, 8);

  TreeView1 = Named(new TTreeView(panel), "TreeView1");
  TreeView1->setGeometry(8, 24, 137, 169);

  Button1 = MakeButton(panel, "Button1", tr("上へ"), QRect(16, 200, 57, 17));
  SetHint(Button1, tr("項目を上へ移動します"), true);
  Button2 = MakeButton(panel, "Button2", tr("下へ"), QRect(80, 200, 57, 17));
  SetHint(Button2, tr("項目を下へ移動します"), true);
  Button3 = MakeButton(panel, "Button3", tr("削除"), QRect(320, 192, 73, 25));
  SetHint(Button3, tr("選択されたアイテムを削除します"), false);

  ChkTerm = Named(new QCheckBox(tr("起動時間帯制限"), panel), "ChkTerm");
  ChkTerm->setGeometry(160, 136, 121, 17);
  WidenToFit(ChkTerm);
  SetHint(ChkTerm, tr("時間帯で起動を制限します"), true);

  EdtTitle = MakeField(panel, "EdtTitle", QRect(160, 24, 161, 20));
  SetHint(EdtTitle, tr("プログラムのタイトル"), false);

  EdtPath = MakeField(panel, "EdtPath", QRect(160, 64, 257, 20));
  SetHint(EdtPath, QString(), true);

  TimePicker1 = MakeTimePicker(panel, "TimePicker1", QRect(176, 156, 65, 20));
  SetHint(TimePicker1, tr("時間帯の開始時刻"), true);
  TimePicker2 = MakeTimePicker(panel, "TimePicker2", QRect(264, 156, 65, 20));
  SetHint(TimePicker2, tr("時間帯の終了時刻"), true);

  BtnPrgUpDate = MakeButton(panel, "BtnPrgUpDate", tr("更新"), QRect(400, 192, 73, 25));
  SetHint(BtnPrgUpDate, tr("選択されたアイテムを更新します"), false);
  BtnBrowse = MakeButton(panel, "BtnBrowse", tr("参照..."), QRect(424, 64, 48, 22));
  BtnAddPrg = MakeButton(panel, "BtnAddPrg", tr("追加"), QRect(240, 192, 73, 25));
  SetHint(BtnAddPrg, tr("アイテムを追加します"), false);
  BtnOptions = MakeButton(panel, "BtnOptions", tr("詳細..."), QRect(400, 152, 73, 25));
  SetHint(BtnOptions, tr("遅延、曜日、ネットワーク、起動済みの扱いを設定します"), true);

  CreateModeControls(panel);
  CreateBottomControls();
  TieLabels();
}

// What a screen reader calls each field: the label before it (which in English also gives
// the field its mnemonic), or for a field without one, its hint; the buttons without a hint
// get a description of their own.
void TFrmConfigTree::TieLabels() {
  LblTree->setBuddy(TreeView1);
  // A tree is not named by its buddy label, so it carries the label's text itself.
  TreeView1->setAccessibleName(LblTree->text().remove(u'&'));
  LblName->setBuddy(EdtTitle);
  LblPath->setBuddy(EdtPath);
  Label1->setBuddy(EdtIntval);
  LblCmdLin->setBuddy(EdtCmdLin);
  LblWait->setBuddy(RightEditWait);
  // A face with a taller line than the Japanese one (the CJK faces take 18 px at 12 px)
  // would reach a label over the field under it: the label grows upward instead.
  for (QLabel *label : {LblTree, LblName, LblPath, LblCmdLin, LblWait}) {
    const int over = label->geometry().bottom() + 1 - label->buddy()->y();
    if (over > 0)
      label->move(label->x(), label->y() - over);
  }
  UpDwnIntvl->setAccessibleName(Label1->text().remove(u'&'));
  TimePicker1->setAccessibleName(TimePicker1->accessibleDescription());
  TimePicker2->setAccessibleName(TimePicker2->accessibleDescription());
  BtnBrowse->setAccessibleDescription(tr("プログラムのファイルを選びます"));
  BtnOK->setAccessibleDescription(tr("設定を保存して閉じます"));
  BtnAdopt->setAccessibleDescription(tr("設定を保存します"));
  Button4->setAccessibleDescription(tr("保存せずに閉じます"));
}

// The panel's group-mode controls, the test run, the parameters, the labels and the preview.
void TFrmConfigTree::CreateModeControls(QWidget *panel) {
  ChkDef = Named(new QCheckBox(tr("デフォルトグループ"), panel), "ChkDef");
  ChkDef->setGeometry(336, 24, 129, 17);
  WidenToFit(ChkDef);
  SetHint(ChkDef, tr("起動のデフォルトグループに設定します"), true);

  const QString delayHint = tr("アイテム間の起動遅延時間を設定します");
  EdtIntval = Named(new TRightEdit(QStringLiteral("0"), panel), "EdtIntval");
  EdtIntval->setGeometry(216, 56, 41, 20);
  EdtIntval->setReadOnly(true);
  SetHint(EdtIntval, delayHint, true);

  UpDwnIntvl = Named(new TUpDown(panel), "UpDwnIntvl");
  UpDwnIntvl->setGeometry(257, 56, 15, 20);
  UpDwnIntvl->SetRange(0, 3000);
  UpDwnIntvl->SetIncrement(100);
  UpDwnIntvl->SetAssociate(EdtIntval);
  UpDwnIntvl->SetPosition(0);
  SetHint(UpDwnIntvl, delayHint, true);

  BtnAddChild = MakeButton(panel, "BtnAddChild", tr("アイテムを追加..."), QRect(160, 96, 113, 25));
  SetHint(BtnAddChild, tr("選択されたグループにアイテムを追加します"), true);
  BtnImport = MakeButton(panel, "BtnImport", tr("取り込み..."), QRect(280, 96, 113, 25));
  SetHint(BtnImport, tr("デスクトップがログイン時に起動する項目を新しいグループに取り込みます"),
          true);
  BtnDoTest = MakeButton(panel, "BtnDoTest", tr("テスト実行"), QRect(160, 192, 75, 25));
  SetHint(BtnDoTest, tr("試験的に実行します"), true);

  EdtCmdLin = MakeField(panel, "EdtCmdLin", QRect(160, 104, 257, 20));
  SetHint(EdtCmdLin, tr("コマンドラインオプションを設定してください"), true);

  LblName = MakeLabel(panel, "LblName", tr("タイトル"), 160, 8);
  LblPath = MakeLabel(panel, "LblPath", tr("プログラムのパス"), 160, 48);
  Label1 = MakeLabel(panel, "Label1", tr("遅延時間"), 160, 60);
  // The pause is in milliseconds where every other time of the window is in seconds.
  LblMsec = MakeLabel(panel, "LblMsec", tr("ミリ秒"), 276, 60);
  LblCmdLin = MakeLabel(panel, "LblCmdLin", tr("コマンドラインオプション"), 160, 88);
  LblKara = MakeLabel(panel, "LblKara", tr("～"), 248, 160);

  ImgIcon = Named(new QLabel(panel), "ImgIcon");
  ImgIcon->setGeometry(336, 12, 33, 33);
  ImgIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Below the panel: the version, the emblem, the wait and the dialog's own buttons.
void TFrmConfigTree::CreateBottomControls() {
  LblVer1 = MakeLabel(this, "LblVer1", QStringLiteral("Zarventa"), 8, 240);
  QFont bold = zarventa::WindowFont(16);
  bold.setBold(true);
  LblVer1->setFont(bold);
  LblVer1->adjustSize();
  // The version stands under the name, and the emblem right of both, however wide and tall
  // a language's face draws them.
  LblVer2 = MakeLabel(this, "LblVer2", QStringLiteral("Ver. 1.0.0"), 32,
                      std::max(262, LblVer1->geometry().bottom() + 1));
  const auto inkRight = [](const QLabel *label) {
    return label->x() + label->fontMetrics().boundingRect(label->text()).right() + 1;
  };

  Image1 = Named(new QLabel(this), "Image1");
  Image1->setGeometry(std::max({86, inkRight(LblVer1), inkRight(LblVer2)}), 240, 33, 33);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(zarventa::MainIcon().pixmap(QSize(32, 32), 1.0));

  LblWait = MakeLabel(this, "LblWait", tr("起動待ち時間"), 136, 240);
  RightEditWait = Named(new TRightEdit(QStringLiteral("60"), this), "RightEditWait");
  RightEditWait->setGeometry(152, 256, 41, 20);
  SetHint(RightEditWait, tr("起動するまでの待ち時間を設定します"), true);
  LblSec = MakeLabel(this, "LblSec", tr("秒"), 196, 262);

  BtnOK = MakeButton(this, "BtnOK", tr("OK"), QRect(224, 248, 75, 25));
  BtnAdopt = MakeButton(this, "BtnAdopt", tr("適用"), QRect(400, 248, 75, 25));
  Button4 = MakeButton(this, "Button4", tr("キャンセル"), QRect(312, 248, 75, 25));

  ChkLogin = Named(new QCheckBox(tr("ログイン時に起動"), this), "ChkLogin");
  ChkLogin->setGeometry(224, 281, 129, 17);
  WidenToFit(ChkLogin);
  SetHint(ChkLogin, tr("ログインしたときに Zarventa を起動します"), true);

  // At the row's right end; a longer caption grows it to the left, towards the free room.
  BtnLog = MakeButton(this, "BtnLog", tr("ログ..."), QRect(400, 277, 75, 25));
  BtnLog->move(475 - BtnLog->width(), BtnLog->y());
  SetHint(BtnLog, tr("最近の実行で各アイテムがどうなったかを表示します"), true);
  connect(BtnLog, &QPushButton::clicked, this, [this] { BtnLogClick(); });
}

void TFrmConfigTree::BtnLogClick() {
  // One view at a time, showing the log as it is now.
  delete findChild<TFrmLaunchLog *>();
  auto *view = new TFrmLaunchLog(this, FPlatform, zarventa::LaunchLogPath());
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->show();
}

void TFrmConfigTree::SetTabOrder() {
  // The panel's controls come first, then the login box, the buttons below the panel and
  // the wait field.
  const QList<QWidget *> chain{TreeView1,    Button1,   Button2,     Button3,     ChkTerm,
                               EdtTitle,     EdtPath,   TimePicker1, TimePicker2, BtnOptions,
                               BtnPrgUpDate, BtnBrowse, BtnAddPrg,   ChkDef,      UpDwnIntvl,
                               BtnAddChild,  BtnImport, BtnDoTest,   EdtCmdLin,   EdtIntval,
                               ChkLogin,     BtnOK,     BtnAdopt,    Button4,     RightEditWait};
  for (qsizetype i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  // The log button stands in the login box's row: it comes right after the box.
  QWidget::setTabOrder(ChkLogin, BtnLog);
}

void TFrmConfigTree::keyPressEvent(QKeyEvent *event) {
  // No button of this window is its cancel button: Escape must not throw the edits away.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if (zarventa::PressFocusedButton(*this, *event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QFileDialog &TFrmConfigTree::OpenDialog() {
  if (OpenDialog1 != nullptr)
    return *OpenDialog1;
  OpenDialog1 = Named(new QFileDialog(this), "OpenDialog1");
  // Qt's own dialog, so that the "アプリケーション" entry can narrow the list.
  OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  auto *filter = new ApplicationFilter(OpenDialog1);
  OpenDialog1->setProxyModel(filter);
  OpenDialog1->setNameFilters({ApplicationsFilter(), AllFilesFilter()});
  OpenDialog1->selectNameFilter(ApplicationsFilter());
  connect(OpenDialog1, &QFileDialog::filterSelected, filter, [filter] { filter->Refilter(); });
  // Size, type and date are short: shown whole, and the dialog is wide enough that the
  // name keeps room beside them.
  OpenDialog1->resize(780, 460);
  if (auto *list = OpenDialog1->findChild<QTreeView *>(QStringLiteral("treeView")))
    for (int column = 1; column < list->header()->count(); ++column)
      list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  for (const QLineEdit *field : OpenDialog1->findChildren<QLineEdit *>())
    if (QCompleter *completer = field->completer())
      new StrayCompletionGuard(OpenDialog1, completer->popup());
  return *OpenDialog1;
}

std::optional<QString> TFrmConfigTree::ExecuteOpenDialog() {
  QFileDialog &dialog = OpenDialog();
  std::optional<QString> chosen;
  if (FOpenDialogRunner)
    chosen = FOpenDialogRunner(dialog);
  else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    chosen = dialog.selectedFiles().first();
  // The dialog opens next time with the file last chosen in it.
  if (chosen)
    dialog.selectFile(*chosen);
  return chosen;
}

bool TFrmConfigTree::IsApplicationFile(const QFileInfo &info) {
  if (info.isDir())
    return true;
  if (!info.isFile())
    return false;
  return info.isExecutable() || info.suffix() == QLatin1String("desktop");
}
