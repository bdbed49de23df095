// The floor for start-up: the least a Qt Widgets program does to show a window of the
// start window's size.
#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QDialog window;
  window.setWindowTitle(QStringLiteral("Zarventa"));
  window.setFixedSize(314, 76);
  window.show();
  return app.exec();
}
