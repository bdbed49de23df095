// TRightEdit: right-aligned text, otherwise the standard line edit.
#include "config_editor/RightEdit.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <limits>

#include <gtest/gtest.h>

namespace zarventa {
namespace {

// The columns of the field's picture where the text is darker than the background.
std::pair<int, int> InkColumns(QWidget &field) {
  const QImage picture = field.grab().toImage();
  // The background is sampled near the top at mid-width, above where the text is expected.
  const QRgb background = picture.pixel(picture.width() / 2, 2);
  // Both stay -1 when no column has ink, which lets a caller tell an empty field from one whose
  // text starts at the left.
  int first = -1, last = -1;
  // Three pixels on every side are left out so that the field's frame is not taken for text.
  for (int x = 3; x < picture.width() - 3; ++x)
    for (int y = 3; y < picture.height() - 3; ++y)
      if (qGray(picture.pixel(x, y)) + 60 < qGray(background)) {
        // Columns are visited from left to right, so the first hit is kept while last is
        // overwritten. One dark pixel settles a column, hence the break.
        if (first < 0)
          first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST(RightEdit, ShortNumberStandsAtTheRightEdge) {
  TRightEdit field(QStringLiteral("5"));
  field.resize(120, 22);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));

  EXPECT_TRUE(field.alignment() & Qt::AlignRight);
  const auto [first, last] = InkColumns(field);
  ASSERT_GE(first, 0) << "no text drawn";
  EXPECT_GT(first, field.width() / 2) << "text starts at column " << first;
}

TEST(RightEdit, TypedTextStaysRightAligned) {
  TRightEdit field;
  field.resize(120, 22);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  field.setFocus();
  QTest::keyClicks(&field, QStringLiteral("42"));
  EXPECT_EQ(field.text(), QStringLiteral("42"));
  const auto [first, last] = InkColumns(field);
  // In a field 120 wide the text must start past column 60. An empty picture gives -1 and fails
  // here as well.
  EXPECT_GT(first, field.width() / 2);
}

TEST(RightEdit, TakesAnyKeysAndNoLengthLimit) {
  TRightEdit field;
  field.show();
  field.setFocus();
  QTest::keyClicks(&field, QStringLiteral("1a-b ,x"));
  EXPECT_EQ(field.text(), QStringLiteral("1a-b ,x"));

  EXPECT_EQ(field.maxLength(), std::numeric_limits<int>::max());
  // QLineEdit's default limit is 32767 characters, so 40000 digits would be cut if the limit had
  // not been raised.
  const QString longText(40000, QLatin1Char('9'));
  field.setText(longText);
  EXPECT_EQ(field.text().size(), longText.size());
}

TEST(RightEdit, ReadOnlyTakesNoTypingButTakesSetText) {
  TRightEdit field(QStringLiteral("0"));
  field.setReadOnly(true);
  field.show();
  field.setFocus();
  // textEdited reports edits by the user and not setText, so a count of 0 means that no key got
  // through.
  QSignalSpy edited(&field, &QLineEdit::textEdited);
  QTest::keyClicks(&field, QStringLiteral("123"));
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), QStringLiteral("0"));
  EXPECT_EQ(edited.count(), 0);

  field.setText(QStringLiteral("300")); // as the spinner writes it
  EXPECT_EQ(field.text(), QStringLiteral("300"));
  EXPECT_TRUE(field.alignment() & Qt::AlignRight);
}

} // namespace
} // namespace zarventa
