#include "ui_common/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zarventa {

Language InterfaceLanguage(const QStringList &uiLanguages) {
  if (uiLanguages.isEmpty())
    return Language::Japanese;
  const QString &first = uiLanguages.first();
  if (first == QLatin1String("C") || first == QLatin1String("POSIX"))
    return Language::Japanese;
  const QString language = first.section(u'-', 0, 0).section(u'_', 0, 0);
  return language.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0 ? Language::Japanese
                                                                         : Language::English;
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
