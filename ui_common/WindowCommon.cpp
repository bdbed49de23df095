#include "ui_common/WindowCommon.h"

#include "res/emblem.h"
#include "ui_common/Translation.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>

#include <exception>
#include <map>

namespace zarventa {

QFont WindowFont(int pixelHeight) {
  // For every family it does not have, Qt asks fontconfig to sort all fonts for stand-ins
  // (some 7% of a start's work) before it tries the next family of the list. Only
  // the families the system has are named, so the first of them is taken at once, as it
  // would have been after those searches; with none of them, the list stays whole. Each
  // language's list is looked up once.
  static std::map<Language, QStringList> chosen;
  const Language language = LanguageInEffect();
  auto found = chosen.find(language);
  if (found == chosen.end()) {
    const char *own = Shipped(language).families;
    const QStringList wanted =
        own != nullptr
            ? QString::fromUtf8(own).split(u',')
            : QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                          QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString &family : wanted)
      if (installed.contains(family, Qt::CaseInsensitive))
        present << family;
    found = chosen.emplace(language, present.isEmpty() ? wanted : present).first;
  }
  QFont font;
  font.setFamilies(found->second);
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

bool EnterPressesOk(const QEvent &event, const QDialogButtonBox *buttons) {
  if (event.type() != QEvent::KeyPress)
    return false;
  const auto &key = static_cast<const QKeyEvent &>(event);
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  QPushButton *ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  if (ok != nullptr && ok->isEnabled())
    ok->click();
  return true;
}

QString ShownName(const std::string &utf8) {
  if (utf8.size() <= kShownNameBytes)
    return QString::fromStdString(utf8);
  std::size_t cut = kShownNameBytes;
  while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0U) == 0x80U)
    --cut; // not inside a character
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(cut)) + QChar(0x2026);
}

void ShowFromStart(QLineEdit &field, const QString &text) {
  field.setText(text);
  field.setCursorPosition(0);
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
// A message box the way the windows' own frames are: a fixed dialog with a close box only,
// wide enough that the window manager can show its caption, and centred on the screen
// rather than over its parent.
class CentredBox : public QMessageBox {
public:
  CentredBox(Icon icon, const QString &text, QWidget *parent,
             StandardButtons buttons = QMessageBox::Ok)
      : QMessageBox(icon, QStringLiteral("Zarventa"), text, buttons, parent) {
    setWindowFlags(kDialogFrame);
    // A frame's title bar holds the caption in a bold face beside its emblem and its
    // buttons; the box itself knows only its text, so the caption gets room of its own.
    QFont bold = font();
    bold.setBold(true);
    const int captionRoom = QFontMetrics(bold).horizontalAdvance(windowTitle()) + 120;
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
      grid->addItem(new QSpacerItem(captionRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
  }

protected:
  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event); // sizes the box
    const QScreen *screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    const QSize frame = frameGeometry().size(); // the frame as far as it is known yet
    move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
};

void ShowBox(QWidget *parent, const QString &text, QMessageBox::Icon icon) {
  CentredBox box(icon, text, parent);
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

bool QtMessageBoxes::Ask(QWidget *parent, const QString &text) {
  CentredBox box(QMessageBox::Question, text, parent, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

} // namespace zarventa
