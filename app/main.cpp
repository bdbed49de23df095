// Zarventa: opens the programs of a chosen group at start, after a short countdown.
#include "app/Unit1.h"
#include "config_editor/GetPrgIcon.h"
#include "config_editor/WindowCommon.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
  // The program takes no arguments: only the program name reaches the toolkit, so no
  // toolkit option on the command line changes what it does.
  (void)argc;
  int qtArgc = 1;
  char *qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setApplicationName(QStringLiteral("Zarventa"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zarventa"));
  QApplication::setDesktopFileName(QStringLiteral("org.zarventa.Zarventa"));
  QApplication::setWindowIcon(zarventa::MainIcon());

  // What the desktop knows is read once, for the launches and the icon lookups alike.
  const zarventa::XdgIndex xdg;
  zarventa::LinuxPlatform platform(xdg);
  zarventa::QtMessageBoxes boxes;
  TForm1 Form1(platform, boxes, xdg);
  Form1.show();
  app.exec();
  return 0;
}
