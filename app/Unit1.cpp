#include "app/Unit1.h"

#include "config_editor/UntCfgTree.h"
#include "launch/launch_run.h"
#include "launch/start_settings.h"
#include "session/launch_log.h"
#include "ui_common/LivePause.h"
#include "ui_common/WindowCommon.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

using namespace zarventa;

TForm1::TForm1(Platform &platform, MessageBoxes &boxes, std::shared_ptr<const XdgIndex> index,
               SettingsFile settings, LoginCommand login, QWidget *parent)
    : QDialog(parent), FPlatform(platform), FBoxes(boxes), FXdg(std::move(index)),
      FSettings(std::move(settings)), FLogin(std::move(login)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Zarventa"));
  setWindowFlags(kDialogFrame);
  setFont(WindowFont(12));
  setGeometry(195, 107, 314, 76);
  setFixedSize(314, 76);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);
  // A coarse timer may fire 5 % late, a quarter of a second on a wait of five.
  Timer1->setTimerType(Qt::PreciseTimer);

  Button1 = new QPushButton(tr("Run Now"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(216, 8, 75, 25);
  Button1->setToolTip(tr("今すぐ実行します"));
  Button1->setDefault(true);

  CmbGroup = new QComboBox(this);
  CmbGroup->setObjectName(QStringLiteral("CmbGroup"));
  CmbGroup->setGeometry(24, 36, 145, 20);
  CmbGroup->setEditable(false);
  CmbGroup->setToolTip(tr("スタートグループを選択してください"));

  BtnCancel = new QPushButton(tr("Config..."), this);
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
  BtnCancel->setGeometry(216, 40, 75, 25);
  BtnCancel->setToolTip(tr("スタートプログラムの設定をします"));
  BtnCancel->setAutoDefault(false);

  Label1 = new QLabel(tr("Start Group"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(24, 16);
  Label1->adjustSize();
  // What a screen reader calls the list (its label, through the "labelled by" relation), and
  // in English its mnemonic.
  Label1->setBuddy(CmbGroup);
  // A screen reader says what each button does: its hint.
  for (QPushButton *button : {Button1, BtnCancel})
    button->setAccessibleDescription(button->toolTip());

  setTabOrder(Button1, CmbGroup);
  setTabOrder(CmbGroup, BtnCancel);
  Button1->setFocus();

  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(BtnCancel, &QPushButton::clicked, this, &TForm1::BtnCancelClick);

  SetConfigWindowOpener([this](QWidget *owner) {
    // Created afresh each time from the file, and destroyed with its tree when it closes.
    TFrmConfigTree FrmConfigTree(owner, FPlatform, FBoxes, FXdg, FSettings, FLogin);
    FrmConfigTree.exec();
  });

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::SetConfigWindowOpener(ConfigWindowOpener opener) {
  FConfigWindowOpener = std::move(opener);
}

void TForm1::keyPressEvent(QKeyEvent *event) {
  // The window has no cancel button, so Escape must not close it.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if (PressFocusedButton(*this, *event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm1::FillGroupList(bool readWait) {
  CmbGroup->clear();
  const auto settings = ReadStartSettings(FPlatform, FileToRead(FSettings, FPlatform), readWait);
  if (!settings)
    return;
  FIntval = settings->Intval;
  if (readWait) {
    if (const auto milliseconds =
            CountdownInterval(*settings->Wait, FPlatform.ProcessAgeMilliseconds())) {
      Timer1->setInterval(*milliseconds);
      Timer1->start();
    }
  }
  for (const auto &name : settings->GroupNames)
    CmbGroup->addItem(ShownName(name));
  // An index that names no entry leaves nothing selected, and the run then launches nothing.
  const int strtGrp = settings->StrtGrp;
  CmbGroup->setCurrentIndex(strtGrp >= 0 && strtGrp < CmbGroup->count() ? strtGrp : -1);
}

void TForm1::FormCreate() {
  if (!Guarded(FBoxes, this, [this] { FillGroupList(true); }))
    Timer1->stop();
}

void TForm1::ReloadGroupList() {
  Guarded(FBoxes, this, [this] { FillGroupList(false); });
}

void TForm1::Timer1Timer() {
  RunGroup();
}

void TForm1::Button1Click() {
  RunGroup();
}

void TForm1::BtnCancelClick() {
  // The countdown does not resume once the user has asked for the configuration.
  Timer1->stop();
  Guarded(FBoxes, this, [this] {
    if (FConfigWindowOpener)
      FConfigWindowOpener(this);
  });
  ReloadGroupList();
}

void TForm1::RunGroup() {
  Timer1->stop();
  hide();
  BtnCancel->setEnabled(false);
  LaunchLog log(LaunchLogPath(), "start", CmbGroup->currentText().toStdString());
  RunTally tally(log);
  // The window is hidden by now: the box stands on its own.
  Guarded(FBoxes, nullptr, [this, &tally] {
    LivePause live(FPlatform);
    RunStartGroup(live, FileToRead(FSettings, FPlatform), CmbGroup->currentIndex(), FIntval, tally);
  });
  FTried = tally.tried;
  FFailures = std::move(tally.failures);
  // Queued, so that this handler returns to the event loop before it ends.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}
