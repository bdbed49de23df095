#include "ui_common/WindowCommon.h"

#include "res/emblem.h"

#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include <exception>

namespace zarventa {

QFont WindowFont(int pixelHeight) {
  // For every family it does not have, Qt asks fontconfig to sort all fonts for stand-ins
  // (some 7% of a start's work) before it tries the next family of the list. Only
  // the families the system has are named, so the first of them is taken at once, as it
  // would have been after those searches; with none of them, the list stays whole.
  static const QStringList families = [] {
    const QStringList wanted{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                             QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString &family : wanted)
      if (installed.contains(family, Qt::CaseInsensitive))
        present << family;
    return present.isEmpty() ? wanted : present;
  }();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelHeight);
  return font;
}

bool PressFocusedButton(QWidget &window, const QKeyEvent &event) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (!enter || modifiers != Qt::NoModifier)
    return false;
  auto *button = qobject_cast<QPushButton *>(window.focusWidget());
  if (button == nullptr || !button->isVisible() || !button->isEnabled())
    return false;
  button->click();
  return true;
}

QIcon MainIcon() {
  // Made once and never destroyed, so that no pixmap outlives the application at exit.
  static const QIcon *const icon = [] {
    auto *emblem = new QIcon;
    for (const EmblemPicture &picture : EmblemPictures()) {
      const QImage pixels(reinterpret_cast<const uchar *>(picture.argb), picture.side, picture.side,
                          qsizetype{picture.side} * 4, QImage::Format_ARGB32);
      emblem->addPixmap(QPixmap::fromImage(pixels));
    }
    return emblem;
  }();
  return *icon;
}

namespace {
void ShowBox(QWidget *parent, const QString &text, QMessageBox::Icon icon) {
  QMessageBox box(icon, QStringLiteral("Zarventa"), text, QMessageBox::Ok, parent);
  box.exec();
}
} // namespace

bool Guarded(MessageBoxes &boxes, QWidget *parent, const std::function<void()> &body) {
  try {
    body();
    return true;
  } catch (const std::exception &failure) {
    boxes.ShowError(parent, QString::fromUtf8(failure.what()));
    return false;
  }
}

void QtMessageBoxes::ShowError(QWidget *parent, const QString &text) {
  ShowBox(parent, text, QMessageBox::Critical);
}

void QtMessageBoxes::ShowMessage(QWidget *parent, const QString &text) {
  ShowBox(parent, text, QMessageBox::NoIcon);
}

} // namespace zarventa
