#include "config_editor/WindowCommon.h"

#include <QMessageBox>
#include <QStringList>

namespace zarventa {

QFont WindowFont(int pixelHeight) {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                               QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
  font.setPixelSize(pixelHeight);
  return font;
}

namespace {
void ShowBox(QWidget *parent, const QString &text, QMessageBox::Icon icon) {
  QMessageBox box(icon, QStringLiteral("Zarventa"), text, QMessageBox::Ok, parent);
  box.exec();
}
} // namespace

void QtMessageBoxes::ShowError(QWidget *parent, const QString &text) {
  ShowBox(parent, text, QMessageBox::Critical);
}

void QtMessageBoxes::ShowMessage(QWidget *parent, const QString &text) {
  ShowBox(parent, text, QMessageBox::NoIcon);
}

} // namespace zarventa
