// The interface language: Japanese, the language the windows are written in, for a Japanese
// desktop and for one that names no language; English for one whose languages name neither.
// Our texts come from the built-in .qm files, Qt's own (file dialog, standard buttons) from
// Qt's translations.
#pragma once

#include <QStringList>
#include <QTranslator>

namespace zarventa {

enum class Language { Japanese, English };

// The language for the user's languages in their order of preference, as
// QLocale::uiLanguages() gives them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: the first
// of them that we ship, English when none is; "C" (or nothing) first is a system that
// names no language.
Language InterfaceLanguage(const QStringList &uiLanguages);

// Installs the translators of `language` in the application for the life of this object.
// A missing translation of Qt's own leaves its dialogs in English, as Qt writes them.
class Translation {
public:
  explicit Translation(Language language);
  ~Translation();
  Translation(const Translation &) = delete;
  Translation &operator=(const Translation &) = delete;

private:
  QTranslator ours_;
  QTranslator qt_;
};

} // namespace zarventa
