// The Japanese texts show whatever fonts are installed: with none of the window font's
// families, Qt takes each character from another installed font that holds it. CTest runs
// this once as it is and once with those families hidden from fontconfig.
#include "ui_common/WindowCommon.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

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

} // namespace
} // namespace zarventa
