// The floors for start-up: the least a Qt Widgets program does to show a window of the
// start window's size; built a second time with the start window's four standard
// controls (FLOOR_WITH_CONTROLS), to tell Qt's own cost of showing text from ours; and a
// third time with those controls in the start window's font (FLOOR_WITH_FONT), whose
// Japanese face costs more to load than the toolkit's default.
#include <QApplication>
#include <QDialog>
#ifdef FLOOR_WITH_FONT
#include "ui_common/WindowCommon.h"
#endif
#ifdef FLOOR_WITH_CONTROLS
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#endif

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QDialog window;
  window.setWindowTitle(QStringLiteral("Zarventa"));
  window.setFixedSize(314, 76);
#ifdef FLOOR_WITH_FONT
  window.setFont(zarventa::WindowFont(12));
#endif
#ifdef FLOOR_WITH_CONTROLS
  (new QPushButton(QStringLiteral("Run Now"), &window))->setGeometry(216, 8, 75, 25);
  auto *list = new QComboBox(&window);
  list->setGeometry(24, 36, 145, 20);
  list->addItem(QStringLiteral("Morning"));
  (new QPushButton(QStringLiteral("Config..."), &window))->setGeometry(216, 40, 75, 25);
  auto *label = new QLabel(QStringLiteral("Start Group"), &window);
  label->move(24, 16);
  label->adjustSize();
#endif
  window.show();
  return app.exec();
}
