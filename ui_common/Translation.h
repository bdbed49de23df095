// The interface language: Japanese, the language the windows are written in, for a Japanese
// desktop and for one that names no language; one of the shipped translations for a desktop
// that names it; English for one whose languages we do not ship. Our texts come from the
// built-in .qm files, Qt's own (file dialog, standard buttons) from Qt's translations.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace zarventa {

enum class Language {
  Japanese,
  English,
  German,
  French,
  Spanish,
  BrazilianPortuguese,
  Russian,
  SimplifiedChinese,
  Korean
};

// A language the windows speak: the code of its files (ui_common/translations/zarventa_<code>.ts
// and Qt's qtbase_<code>), and the language, and for one written in two scripts the script, of
// the user's languages that it answers. A language whose letters the windows' Japanese faces
// draw badly (full-width Cyrillic, Japanese forms of simplified Han, no Hangul) names the font
// families its windows ask for instead, comma-separated, in order.
struct ShippedLanguage {
  Language language;
  const char *code;
  QLocale::Language answers;
  QLocale::Script script = QLocale::AnyScript;
  const char *families = nullptr;
};

// Every language we ship, the one the windows are written in first. A new language is one row
// here (and its value in Language) and its .ts file in ZARVENTA_TS_FILES.
inline constexpr ShippedLanguage kShippedLanguages[] = {
    {Language::Japanese, "ja", QLocale::Japanese},
    {Language::English, "en", QLocale::English},
    {Language::German, "de", QLocale::German},
    {Language::French, "fr", QLocale::French},
    {Language::Spanish, "es", QLocale::Spanish},
    // Portugal's Portuguese too reads it better than any other we ship.
    {Language::BrazilianPortuguese, "pt_BR", QLocale::Portuguese},
    {Language::Russian, "ru", QLocale::Russian, QLocale::AnyScript,
     "DejaVu Sans,Noto Sans,Liberation Sans"},
    // Traditional Chinese (zh_TW, zh-Hant) is not answered by it: the next language is.
    {Language::SimplifiedChinese, "zh_CN", QLocale::Chinese, QLocale::SimplifiedHanScript,
     "Noto Sans CJK SC,Source Han Sans SC,WenQuanYi Micro Hei"},
    {Language::Korean, "ko", QLocale::Korean, QLocale::AnyScript,
     "Noto Sans CJK KR,Source Han Sans KR,NanumGothic"},
};

const ShippedLanguage &Shipped(Language language);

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
  Language previous_;
};

// The language of the Translation made last and still alive; Japanese while there is none.
// The window font follows it.
Language LanguageInEffect();

} // namespace zarventa
