// The start window: lists the groups, counts down the wait, and hands the selected group
// to the start run; "Config..." opens the configuration window.
#pragma once

#include "launch/launch_run.h"
#include "launch/settings_file.h"
#include "session/autostart.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace zarventa {
class Platform;
class MessageBoxes;
class XdgIndex;
} // namespace zarventa

class TForm1 : public QDialog {
  Q_OBJECT

public:
  // Shows the configuration window modally with `owner` as its owner and returns once
  // it has closed. Tests replace it; by default it opens the real window.
  using ConfigWindowOpener = std::function<void(QWidget *owner)>;

  // `settings` is the file both windows read, the run takes its group from, and the
  // configuration window saves; `login` is what the configuration window's login entry runs.
  TForm1(zarventa::Platform &platform, zarventa::MessageBoxes &boxes,
         std::shared_ptr<const zarventa::XdgIndex> index, zarventa::SettingsFile settings,
         zarventa::LoginCommand login, QWidget *parent = nullptr);
  ~TForm1() override;

  void SetConfigWindowOpener(ConfigWindowOpener opener);

  // Re-reads the delay, the group names and the default group; the wait is not read
  // again and the countdown stays as it is.
  void ReloadGroupList();

  std::int32_t Intval() const { return FIntval; }

  // What the start run tried to launch, and which of those items failed; none before it.
  int Tried() const { return FTried; }
  const std::vector<zarventa::VisitedItem> &Failures() const { return FFailures; }

  // The program picks the group of a start from its command line and presses "Run Now";
  // every other control is found by its object name.
  QComboBox *CmbGroup = nullptr;
  QPushButton *Button1 = nullptr;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void FormCreate();
  void Timer1Timer();
  void Button1Click();
  void BtnCancelClick();
  void RunGroup();
  void FillGroupList(bool readWait);

  QTimer *Timer1 = nullptr;
  QPushButton *BtnCancel = nullptr;
  QLabel *Label1 = nullptr;

  zarventa::Platform &FPlatform;
  zarventa::MessageBoxes &FBoxes;
  std::shared_ptr<const zarventa::XdgIndex> FXdg;
  zarventa::SettingsFile FSettings;
  zarventa::LoginCommand FLogin;
  ConfigWindowOpener FConfigWindowOpener;
  std::int32_t FIntval = 0;
  int FTried = 0;
  std::vector<zarventa::VisitedItem> FFailures;
};
