// What both windows share: their font, their Enter key, the application emblem, and the
// seam through which they show the program's message boxes (tests answer it instead of a
// real box).
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

class QKeyEvent;
class QWidget;

namespace zarventa {

// "ＭＳ Ｐゴシック" with its stand-ins, `pixelHeight` pixels high.
QFont WindowFont(int pixelHeight = 12);

// Enter (or keypad Enter) that reached `window` while one of its push buttons has the
// focus presses that button, as Space does, and gives true; anything else gives false
// and is left to the dialog, so Enter in a field presses no button of its own accord.
bool PressFocusedButton(QWidget &window, const QKeyEvent &event);

// The application emblem (MAINICON) at 16, 32, 48 and 64 pixels, from pixels compiled into
// the program, so that it costs no picture decoding before the start window shows.
QIcon MainIcon();

class MessageBoxes {
public:
  virtual ~MessageBoxes() = default;
  // The standard error box for a failure inside a handler, captioned "Zarventa".
  virtual void ShowError(QWidget *parent, const QString &text) = 0;
  // The plain message box: no icon, one OK button, captioned "Zarventa".
  virtual void ShowMessage(QWidget *parent, const QString &text) = 0;
};

// Real boxes, modal, centred on the screen.
class QtMessageBoxes : public MessageBoxes {
public:
  void ShowError(QWidget *parent, const QString &text) override;
  void ShowMessage(QWidget *parent, const QString &text) override;
};

} // namespace zarventa
