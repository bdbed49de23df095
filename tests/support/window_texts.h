// What a user and a screen reader meet on a window, for the tests of both windows in every
// language: captions that fit their controls, mnemonics, accessible names and texts left
// in Japanese. Each check gives its faults, one line each; none means it holds.
#pragma once

#include "ui_common/Translation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace zarventa::testing {

// The window's own controls, shown or not, without the parts Qt makes inside them (named
// "qt_...") and without the dialogs it owns.
inline std::vector<QWidget *> OwnControls(const QWidget &window) {
  std::vector<QWidget *> controls;
  for (QWidget *w : window.findChildren<QWidget *>()) {
    if (w->window() == &window && !w->objectName().isEmpty() &&
        !w->objectName().startsWith(QLatin1String("qt_")))
      controls.push_back(w);
  }
  return controls;
}

inline std::string Name(const QWidget *w) {
  return w->objectName().toStdString();
}

// The room a button or a check box gives its caption, from the style that draws it.
inline int CaptionRoom(const QAbstractButton &button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const bool box = qobject_cast<const QCheckBox *>(&button) != nullptr;
  return button.style()
      ->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                       &button)
      .width();
}

// For the controls shown now: a caption wider than its room, a control reaching out of its
// parent, or one overlapping a shown sibling (a label sizes itself to its text, so an
// overlap is how a label too long shows).
inline std::vector<std::string> LayoutFaults(const QWidget &window) {
  std::vector<std::string> faults;
  std::vector<QWidget *> shown;
  for (QWidget *w : OwnControls(window))
    if (w->isVisibleTo(&window) && w->parentWidget() != nullptr)
      shown.push_back(w);
  // A label takes the room of its text's ink, which may end short of its width.
  const auto place = [](const QWidget *w) {
    const auto *label = qobject_cast<const QLabel *>(w);
    if (label == nullptr || label->text().isEmpty())
      return w->geometry();
    const QRect ink = w->fontMetrics().boundingRect(label->text());
    return QRect(w->pos(), QSize(ink.right() + 1, w->height()));
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    QWidget *w = shown[i];
    const QString caption =
        qobject_cast<QAbstractButton *>(w)
            ? qobject_cast<QAbstractButton *>(w)->text()
            : (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : QString());
    if (!caption.isEmpty()) {
      const int need = w->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
      const auto *button = qobject_cast<QAbstractButton *>(w);
      const int room = button != nullptr ? CaptionRoom(*button) : w->contentsRect().width();
      if (need > room)
        faults.push_back(Name(w) + ": \"" + caption.toStdString() + "\" needs " +
                         std::to_string(need) + " px, has " + std::to_string(room));
    }
    if (!w->parentWidget()->rect().contains(w->geometry()))
      faults.push_back(Name(w) + " reaches out of " + Name(w->parentWidget()));
    for (std::size_t j = 0; j < i; ++j)
      if (shown[j]->parentWidget() == w->parentWidget() && place(shown[j]).intersects(place(w)))
        faults.push_back(Name(w) + " overlaps " + Name(shown[j]));
  }
  return faults;
}

inline QString AccessibleText(QWidget *w, QAccessible::Text which) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
  return face != nullptr ? face->text(which) : QString();
}

// The controls reached with the keyboard that a screen reader could not name, and the
// buttons and boxes it could not describe.
inline std::vector<std::string> UnnamedControls(const QWidget &window) {
  std::vector<std::string> faults;
  for (QWidget *w : OwnControls(window)) {
    if ((w->focusPolicy() & Qt::TabFocus) == 0)
      continue;
    if (AccessibleText(w, QAccessible::Name).trimmed().isEmpty())
      faults.push_back(Name(w) + " has no accessible name");
    if (qobject_cast<QAbstractButton *>(w) &&
        AccessibleText(w, QAccessible::Description).trimmed().isEmpty())
      faults.push_back(Name(w) + " has no accessible description");
  }
  return faults;
}

// Every button, box and labelled field has a mnemonic, and no two share one.
inline std::vector<std::string> MnemonicFaults(const QWidget &window) {
  std::vector<std::string> faults;
  std::map<QString, std::string> taken;
  for (QWidget *w : OwnControls(window)) {
    QString caption;
    if (auto *button = qobject_cast<QAbstractButton *>(w))
      caption = button->text();
    else if (auto *label = qobject_cast<QLabel *>(w); label != nullptr && label->buddy())
      caption = label->text();
    else
      continue;
    const QString key = QKeySequence::mnemonic(caption).toString();
    if (key.isEmpty()) {
      faults.push_back(Name(w) + ": \"" + caption.toStdString() + "\" has no mnemonic");
      continue;
    }
    if (const auto [at, added] = taken.emplace(key, Name(w)); !added)
      faults.push_back(Name(w) + " takes " + key.toStdString() + " of " + at->second);
  }
  return faults;
}

// Text that a reader of `language` takes for Japanese: kana, and in a language that is not
// written in Han ideographs (all but Chinese) these and full-width forms too.
inline bool HasJapanese(const QString &text, Language language = Language::English) {
  const QLocale::Script script = Shipped(language).script;
  const bool han =
      script == QLocale::SimplifiedHanScript || script == QLocale::TraditionalHanScript;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3040 && u <= 0x30FF) ||
        (!han && ((u >= 0x3000 && u <= 0x303F) || (u >= 0x4E00 && u <= 0x9FFF) ||
                  (u >= 0xFF00 && u <= 0xFFEF))))
      return true;
  }
  return false;
}

// The window's own texts that are Japanese: titles, captions, hints, tool tips, accessible
// names and descriptions.
inline std::vector<std::string> JapaneseTexts(const QWidget &window,
                                              Language language = Language::English) {
  std::vector<std::string> found;
  std::vector<QWidget *> all = OwnControls(window);
  all.push_back(const_cast<QWidget *>(&window));
  for (QWidget *w : all) {
    QStringList texts{w->windowTitle(), w->toolTip(), w->property("hint").toString(),
                      w->accessibleName(), w->accessibleDescription()};
    if (auto *button = qobject_cast<QAbstractButton *>(w))
      texts << button->text();
    if (auto *label = qobject_cast<QLabel *>(w))
      texts << label->text();
    for (const QString &text : texts)
      if (HasJapanese(text, language))
        found.push_back(Name(w) + ": " + text.toStdString());
  }
  return found;
}

} // namespace zarventa::testing
