#include "ui_common/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zarventa {

Language InterfaceLanguage(const QStringList &uiLanguages) {
  // A system that names no language gets the one the windows are written in.
  if (uiLanguages.isEmpty() || uiLanguages.first() == QLatin1String("C") ||
      uiLanguages.first() == QLatin1String("POSIX"))
    return Language::Japanese;
  // As gettext walks LANGUAGE: the first language we ship wins, so "fr:ja" reads
  // Japanese while there is no French.
  for (const QString &name : uiLanguages) {
    const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0);
    if (language.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0)
      return Language::Japanese;
    if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
      return Language::English;
  }
  return Language::English;
}

Translation::Translation(Language language) {
  // Our sources hold the Japanese texts, and Qt's hold English ones: each language needs
  // only the other's translation.
  if (language == Language::English) {
    if (ours_.load(QStringLiteral(":/i18n/zarventa_en.qm")))
      QCoreApplication::installTranslator(&ours_);
    return;
  }
  if (qt_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
}

Translation::~Translation() {
  QCoreApplication::removeTranslator(&ours_);
  QCoreApplication::removeTranslator(&qt_);
}

} // namespace zarventa
