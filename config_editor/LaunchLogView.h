// The launch log shown in a window of its own, read-only: the last runs, newest first, one
// row per item, failures marked; and a way to open the file itself.
#pragma once

#include "session/launch_log_read.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTableView;

namespace zarventa {
class Platform;
}

class TFrmLaunchLog : public QDialog {
  Q_OBJECT

public:
  // Reads the log at `path` once, now. `platform` opens the file itself, as a run opens a
  // document: with the default application of its type.
  TFrmLaunchLog(QWidget *owner, zarventa::Platform &platform, std::string path);

  // The colour of a failure's text against `palette`: a dark red on a light base, a light one
  // on a dark base, so that it reads in either.
  static QColor FailureColour(const QPalette &palette);

  void BtnOpenFileClick();

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void ShowRows(zarventa::LaunchLogRows read);
  QString EmptyText(const zarventa::LaunchLogRows &read) const;

  // Found by their object names, as every control of ours.
  QLabel *LblRows;
  QTableView *GrdRows;
  QLabel *LblEmpty;
  QPushButton *BtnOpenFile;
  QLabel *LblStatus; // why the file could not be opened
  QPushButton *BtnClose;

  zarventa::Platform &FPlatform;
  std::string FPath;
};
