// The Japanese texts show whatever fonts are installed: with none of the window font's
// families, Qt takes each character from another installed font that holds it. CTest runs
// this once as it is and once with those families hidden from fontconfig. A language with
// faces of its own draws with them.
#include "ui_common/Translation.h"
#include "ui_common/WindowCommon.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace zarventa {
namespace {

// Glyph 0 is the box a font draws for a character it lacks.
int MissingGlyphs(const QString &text, const QFont &font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun &run : layout.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes())
      missing += glyph == 0 ? 1 : 0;
  return missing;
}

TEST(WindowFont, EveryJapaneseCharacterHasAGlyph) {
  if (qEnvironmentVariableIsSet("ZARVENTA_WINDOW_FONTS_HIDDEN")) {
    for (const QString &family : WindowFont().families())
      ASSERT_FALSE(QFontDatabase::hasFamily(family)) << family.toStdString() << " is not hidden";
  }
  for (const char *text : {"スタートグループ", "起動時間帯制限", "アイテムを追加...", "～", "秒",
                           "デフォルトグループは削除できません", "全てのファイル (*)"}) {
    for (const int pixels : {12, 16})
      EXPECT_EQ(MissingGlyphs(QString::fromUtf8(text), WindowFont(pixels)), 0)
          << text << " at " << pixels << " px";
  }
}

// A language that names faces of its own draws with them while its Translation lives, and
// the Japanese faces come back after it: in those, Cyrillic is full-width and a Russian
// caption twice as wide as its control, and simplified Han takes Japanese forms.
TEST(WindowFont, FollowsTheLanguageInEffect) {
  const QStringList japanese = WindowFont().families();
  {
    const Translation russian(Language::Russian);
    const QFont font = WindowFont(12);
    EXPECT_EQ(font.pixelSize(), 12);
    // Full-width, these nine letters take 9 x 12 px.
    EXPECT_LT(QFontMetrics(font).horizontalAdvance(QStringLiteral("Настройка")), 80);
  }
  for (const Language language : {Language::SimplifiedChinese, Language::Korean}) {
    const Translation translation(language);
    const QStringList own = QString::fromUtf8(Shipped(language).families).split(u',');
    const bool anyInstalled = std::any_of(own.begin(), own.end(), QFontDatabase::hasFamily);
    if (anyInstalled) {
      EXPECT_TRUE(own.contains(QFontInfo(WindowFont()).family()))
          << Shipped(language).code << ": " << QFontInfo(WindowFont()).family().toStdString();
    }
  }
  EXPECT_EQ(WindowFont().families(), japanese);
}

} // namespace
} // namespace zarventa
