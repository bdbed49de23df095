// What both windows share: their font, their Enter key, the application emblem, the
// seam through which they show the program's message boxes (tests answer it instead of a
// real box), and the guard every handler that can fail runs in.
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class QEvent;
class QKeyEvent;
class QDialogButtonBox;
class QLineEdit;
class QWidget;

namespace zarventa {

// The frame of every window and box: a dialog frame with a caption and a close box, no
// minimise or maximise box.
inline constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint;

// "ＭＳ Ｐゴシック" with its stand-ins, `pixelHeight` pixels high; for a language that names
// families of its own (ShippedLanguage::families), those, while its Translation is in effect.
QFont WindowFont(int pixelHeight = 12);

// Enter (or keypad Enter) that reached `window` while one of its push buttons has the
// focus presses that button, as Space does, and gives true; anything else gives false
// and is left to the dialog, so Enter in a field presses no button of its own accord.
bool PressFocusedButton(QWidget &window, const QKeyEvent &event);

// Enter (or keypad Enter) in `event`, a key press on a control of a dialog, presses the OK
// button of `buttons` (null while the dialog is being built) when it is enabled and gives true: a
// check box or list would otherwise take Enter as Space. Anything else gives false.
bool EnterPressesOk(const QEvent &event, const QDialogButtonBox *buttons);

// A name or title as a list shows it: whole up to kShownNameBytes bytes, else its beginning
// and "…". The file keeps it whole; laid out whole, a name of megabytes would take some
// forty times its size in memory in every list that shows it.
inline constexpr std::size_t kShownNameBytes = 1024;
QString ShownName(const std::string &utf8);

// Puts `text` into `field` showing its beginning: a long title or path is read from its
// start, as one types it, not from its end, where setting it leaves the cursor.
void ShowFromStart(QLineEdit &field, const QString &text);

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
  // A yes/no question, captioned "Zarventa", with No the default: true for yes.
  virtual bool Ask(QWidget *parent, const QString &text) = 0;
};

// Runs a handler's body; a failure inside it (a std::exception) goes to the standard error
// box of `boxes` over `parent`, with the failure's text read as UTF-8, so that no exception
// crosses the event loop. True when the body ran to its end.
bool Guarded(MessageBoxes &boxes, QWidget *parent, const std::function<void()> &body);

// Real boxes, modal, centred on the screen, in the windows' frame.
class QtMessageBoxes : public MessageBoxes {
public:
  void ShowError(QWidget *parent, const QString &text) override;
  void ShowMessage(QWidget *parent, const QString &text) override;
  bool Ask(QWidget *parent, const QString &text) override;
};

} // namespace zarventa
