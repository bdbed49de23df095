// The interface language follows the user's first language, and its translators give our
// texts and Qt's own in it for as long as they are installed.
#include "ui_common/ErrorText.h"
#include "ui_common/RunFailures.h"
#include "ui_common/Translation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace zarventa {
namespace {

TEST(InterfaceLanguage, TheFirstLanguageWeShipDecidesAndNoneMeansJapanese) {
  struct Case {
    const char *name;
    QStringList uiLanguages;
    Language language;
  };
  const std::vector<Case> cases{
      {"nothing named", {}, Language::Japanese},
      {"C locale", {"C"}, Language::Japanese},
      {"POSIX locale", {"POSIX"}, Language::Japanese},
      {"Japanese desktop", {"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
      {"LANGUAGE=ja", {"ja"}, Language::Japanese},
      {"written with an underscore", {"ja_JP"}, Language::Japanese},
      {"Japanese first, then English", {"ja", "en"}, Language::Japanese},
      {"English desktop", {"en-US", "en-Latn-US", "en"}, Language::English},
      {"German desktop", {"de-DE", "de"}, Language::English},
      {"a language we do not ship before Japanese", {"fr", "ja"}, Language::Japanese},
      {"one we do not ship, then English, then Japanese", {"xx", "en", "ja"}, Language::English},
      {"only languages we do not ship", {"de-DE", "de", "fr"}, Language::English},
      {"a language whose code starts like Japanese", {"jv-ID"}, Language::English},
  };
  for (const Case &c : cases)
    EXPECT_EQ(InterfaceLanguage(c.uiLanguages), c.language) << c.name;
}

QString Ours(const char *source) {
  return QCoreApplication::translate("TFrmConfigTree", source);
}
QString Qts(const char *source) {
  return QCoreApplication::translate("QFileDialog", source);
}

// Our sources are Japanese and Qt's English: each language translates only the other's.
TEST(Translation, GivesEachLanguageOursAndQtsTextsWhileItLives) {
  struct Case {
    const char *name;
    Language language;
    bool oursTranslated, qtsTranslated;
  };
  for (const Case &c : {Case{"Japanese", Language::Japanese, false, true},
                        Case{"English", Language::English, true, false}}) {
    {
      const Translation translation(c.language);
      EXPECT_EQ(Ours("適用") != "適用", c.oursTranslated)
          << c.name << ": " << Ours("適用").toStdString();
      EXPECT_EQ(Qts("Look in:") != "Look in:", c.qtsTranslated)
          << c.name << ": " << Qts("Look in:").toStdString();
    }
    EXPECT_EQ(Ours("適用"), "適用") << c.name << " after";
    EXPECT_EQ(Qts("Look in:"), "Look in:") << c.name << " after";
  }
}

// The count of items tried chooses the English plural; Japanese has none.
TEST(Translation, TheFailureSummaryCountsInEachLanguage) {
  struct Case {
    Language language;
    int failed, tried;
    const char *summary;
  };
  for (const Case &c : {Case{Language::Japanese, 1, 1, "1 件中 1 件のアイテムを開けませんでした"},
                        Case{Language::English, 1, 1, "1 of 1 item could not be opened"},
                        Case{Language::English, 2, 7, "2 of 7 items could not be opened"}}) {
    const Translation translation(c.language);
    EXPECT_EQ(FailureSummary(c.failed, c.tried).toStdString(), c.summary);
  }
}

// A refused write says why in the window's language: Qt's catalogue has the reasons a
// user meets most (a read-only folder, a full disk) in Japanese.
TEST(Translation, TheReasonOfARefusedWriteIsInTheWindowsLanguage) {
  struct Case {
    Language language;
    SaveResult result;
    const char *reason;
  };
  const std::vector<Case> cases{
      {Language::Japanese, {false, "/f", EACCES}, "許可されていません"},
      {Language::Japanese, {false, "/f", ENOSPC}, "デバイスに空き容量がありません"},
      {Language::English, {false, "/f", EACCES}, "Permission denied"},
      {Language::English, {false, "/f", ENOSPC}, "No space left on device"},
      {Language::Japanese,
       {false, "/f", 0, ReadStatus::NotRegular},
       "通常のファイルではありません"},
      {Language::English, {false, "/f", 0, ReadStatus::TooLarge}, "Larger than 256 MiB"},
  };
  for (const Case &c : cases) {
    const Translation translation(c.language);
    EXPECT_EQ(SaveRefusalReason(c.result).toStdString(), c.reason);
  }
}

} // namespace
} // namespace zarventa
