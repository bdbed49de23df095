#include "ui_common/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zarventa {

const ShippedLanguage &Shipped(Language language) {
  return *std::find_if(std::begin(kShippedLanguages), std::end(kShippedLanguages),
                       [language](const ShippedLanguage &row) { return row.language == language; });
}

Language InterfaceLanguage(const QStringList &uiLanguages) {
  // A system that names no language gets the one the windows are written in.
  if (uiLanguages.isEmpty() || uiLanguages.first() == QLatin1String("C") ||
      uiLanguages.first() == QLatin1String("POSIX"))
    return Language::Japanese;
  // As gettext walks LANGUAGE: the first language we ship wins, so "fr:ja" reads French and
  // "xx:ja" Japanese. QLocale fills in the script a name leaves out ("zh" is Simplified,
  // "zh_TW" Traditional); a name it does not know is its "C" locale, which no row answers.
  for (const QString &name : uiLanguages) {
    const QLocale locale(name);
    for (const ShippedLanguage &row : kShippedLanguages)
      if (locale.language() == row.answers &&
          (row.script == QLocale::AnyScript || locale.script() == row.script))
        return row.language;
  }
  return Language::English;
}

namespace {
Language inEffect = Language::Japanese;
} // namespace

Language LanguageInEffect() {
  return inEffect;
}

Translation::Translation(Language language) : previous_(std::exchange(inEffect, language)) {
  // Our sources hold the Japanese texts, and Qt's English ones: Japanese needs only Qt's
  // translation, English only ours, every other language both.
  const QString code = QLatin1String(Shipped(language).code);
  if (language != Language::Japanese &&
      ours_.load(QStringLiteral(":/i18n/zarventa_%1.qm").arg(code)))
    QCoreApplication::installTranslator(&ours_);
  if (language != Language::English && qt_.load(QStringLiteral("qtbase_") + code,
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
}

Translation::~Translation() {
  inEffect = previous_;
  QCoreApplication::removeTranslator(&ours_);
  QCoreApplication::removeTranslator(&qt_);
}

} // namespace zarventa
