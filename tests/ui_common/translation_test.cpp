// The interface language follows the user's first language, and its translators give our
// texts and Qt's own in it for as long as they are installed.
#include "ui_common/ErrorText.h"
#include "ui_common/RunFailures.h"
#include "ui_common/Translation.h"

#include <QCoreApplication>
#include <QRegularExpression>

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
      {"German desktop", {"de-DE", "de-Latn-DE", "de"}, Language::German},
      {"LANG=de_DE.UTF-8 as LANGUAGE", {"de_DE.UTF-8"}, Language::German},
      {"Austrian German", {"de-AT"}, Language::German},
      {"French before Japanese", {"fr", "fr-Latn-FR", "fr-FR", "ja"}, Language::French},
      {"Canadian French", {"fr-CA"}, Language::French},
      {"Mexican Spanish", {"es-MX"}, Language::Spanish},
      {"Brazilian Portuguese", {"pt-BR"}, Language::BrazilianPortuguese},
      {"Brazilian Portuguese with an underscore", {"pt_BR"}, Language::BrazilianPortuguese},
      {"plain Portuguese", {"pt"}, Language::BrazilianPortuguese},
      {"Russian", {"ru-RU", "ru"}, Language::Russian},
      {"Korean", {"ko_KR"}, Language::Korean},
      {"Simplified Chinese", {"zh_CN"}, Language::SimplifiedChinese},
      {"Simplified Chinese by its script", {"zh-Hans"}, Language::SimplifiedChinese},
      {"Simplified Chinese by script and region", {"zh-Hans-CN"}, Language::SimplifiedChinese},
      {"plain Chinese", {"zh"}, Language::SimplifiedChinese},
      {"Traditional Chinese, then English", {"zh_TW", "en"}, Language::English},
      {"Traditional Chinese by its script, then Japanese",
       {"zh-Hant", "zh-Hant-TW", "ja"},
       Language::Japanese},
      {"Hong Kong Chinese, then Simplified", {"zh-HK", "zh_CN"}, Language::SimplifiedChinese},
      {"an unknown language before Japanese, as Qt lists it",
       {"xx", "C", "ja"},
       Language::Japanese},
      {"one we do not ship, then English, then Japanese", {"it", "en", "ja"}, Language::English},
      {"only languages we do not ship", {"it-IT", "it", "nl"}, Language::English},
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

// Our sources are Japanese and Qt's English: Japanese translates only Qt's texts, English
// only ours, every other language both.
TEST(Translation, GivesEachLanguageOursAndQtsTextsWhileItLives) {
  for (const ShippedLanguage &row : kShippedLanguages) {
    {
      const Translation translation(row.language);
      EXPECT_EQ(Ours("適用") != "適用", row.language != Language::Japanese)
          << row.code << ": " << Ours("適用").toStdString();
      EXPECT_EQ(Qts("Look in:") != "Look in:", row.language != Language::English)
          << row.code << ": " << Qts("Look in:").toStdString();
    }
    EXPECT_EQ(Ours("適用"), "適用") << row.code << " after";
    EXPECT_EQ(Qts("Look in:"), "Look in:") << row.code << " after";
  }
}

// The count of items tried chooses the plural where a language has one (in French 0 and 1
// are singular); Japanese has none.
TEST(Translation, TheFailureSummaryCountsInEachLanguage) {
  struct Case {
    Language language;
    int failed, tried;
    const char *summary;
  };
  const std::vector<Case> cases{
      {Language::Japanese, 1, 1, "1 件中 1 件のアイテムを開けませんでした"},
      {Language::English, 1, 1, "1 of 1 item could not be opened"},
      {Language::English, 2, 7, "2 of 7 items could not be opened"},
      {Language::German, 1, 1, "Öffnen fehlgeschlagen: 1 von 1 Eintrag"},
      {Language::German, 2, 7, "Öffnen fehlgeschlagen: 2 von 7 Einträgen"},
      {Language::French, 0, 0, "Échec de l'ouverture\u00a0: 0 sur 0 élément"},
      {Language::French, 1, 1, "Échec de l'ouverture\u00a0: 1 sur 1 élément"},
      {Language::French, 2, 7, "Échec de l'ouverture\u00a0: 2 sur 7 éléments"},
      {Language::Spanish, 1, 1, "Error al abrir 1 de 1 elemento"},
      {Language::Spanish, 2, 7, "Error al abrir 2 de 7 elementos"},
      {Language::BrazilianPortuguese, 1, 1, "Falha ao abrir 1 de 1 item"},
      {Language::BrazilianPortuguese, 2, 7, "Falha ao abrir 2 de 7 itens"},
  };
  for (const Case &c : cases) {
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

// The reasons behind an entry that cannot be used, an Exec line that cannot take a value
// and a program that cannot start come as codes, and the window words them: a Japanese box
// carries no English reason, only the names a desktop entry itself is written in, and the
// box of every other language no Japanese one.
TEST(Translation, TheReasonsOfALaunchAreInTheWindowsLanguage) {
  struct Case {
    const char *name;
    OpenFailure failure;
    FailureCause cause;
    std::string detail;
  };
  const std::vector<Case> cases{
      {"entry missing", OpenFailure::UnreadableEntry, {EntryFault::NoSuchFile}, ""},
      {"entry not regular", OpenFailure::UnreadableEntry, {EntryFault::NotRegular}, ""},
      {"entry too large", OpenFailure::UnreadableEntry, {EntryFault::TooLarge}, ""},
      {"entry unreadable",
       OpenFailure::UnreadableEntry,
       {EntryFault::ReadError, {}, 0, EACCES},
       ""},
      {"entry read fails", OpenFailure::UnreadableEntry, {EntryFault::ReadError, {}, 0, EIO}, ""},
      {"no entry group", OpenFailure::UnreadableEntry, {EntryFault::NoEntryGroup}, ""},
      {"hidden entry", OpenFailure::UnreadableEntry, {EntryFault::Hidden}, ""},
      {"no Exec", OpenFailure::UnreadableEntry, {EntryFault::NoExec}, ""},
      {"TryExec missing", OpenFailure::UnreadableEntry, {EntryFault::TryExecMissing}, "zv-tool"},
      {"unknown code", OpenFailure::RefusedFieldCode, {{}, FieldRefusal::UnknownCode, 'z'}, ""},
      {"file in quotes",
       OpenFailure::RefusedFieldCode,
       {{}, FieldRefusal::ValueInsideQuotes, 'f'},
       ""},
      {"URL in a script",
       OpenFailure::RefusedFieldCode,
       {{}, FieldRefusal::ValueInsideScript, 'u'},
       ""},
      {"name in quotes",
       OpenFailure::RefusedFieldCode,
       {{}, FieldRefusal::ValueInsideQuotes, 'c'},
       ""},
      {"not executable", OpenFailure::SpawnError, {{}, {}, 0, ENOEXEC}, ""},
      {"not permitted", OpenFailure::SpawnError, {{}, {}, 0, EACCES}, ""},
      {"busy", OpenFailure::SpawnError, {{}, {}, 0, ETXTBSY}, ""},
      {"too long", OpenFailure::SpawnError, {{}, {}, 0, E2BIG}, ""},
      {"no memory", OpenFailure::SpawnError, {{}, {}, 0, ENOMEM}, ""},
  };
  // What a Japanese reason may hold in Latin letters: the names an entry is written in, and
  // "URL", which Japanese writes so too.
  const QRegularExpression names(
      QStringLiteral("\\[Desktop Entry\\]|Hidden=true|TryExec|Exec|MiB|URL|zv-tool|%[a-z]"));
  const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  for (const Case &c : cases) {
    VisitedItem item;
    item.rec.Title = "項目";
    item.outcome.failure = c.failure;
    item.outcome.cause = c.cause;
    item.outcome.detail = c.detail;
    {
      const Translation translation(Language::Japanese);
      QString reason = FailureLines({item});
      EXPECT_TRUE(reason.startsWith(QStringLiteral("項目: "))) << c.name;
      reason.remove(names);
      EXPECT_FALSE(reason.contains(word)) << c.name << ": " << FailureLines({item}).toStdString();
    }
    // Every other language words it all through, with something said after the title.
    for (const ShippedLanguage &row : kShippedLanguages) {
      if (row.language == Language::Japanese)
        continue;
      const Translation translation(row.language);
      const QString reason = FailureLines({item}).mid(QStringLiteral("項目: ").size());
      EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}]"))))
          << c.name << ", " << row.code << ": " << reason.toStdString();
      EXPECT_GT(reason.size(), 10) << c.name << ", " << row.code;
    }
  }
}

// A program that ended at once is worded in the window's language too, with its status.
TEST(Translation, AnEarlyEndIsInTheWindowsLanguage) {
  struct Case {
    Language language;
    ProgramEnd end;
    const char *line;
  };
  for (const Case &c :
       {Case{Language::Japanese, {1, false, 1, 0}, "T: 起動してすぐに終了コード 1 で終了しました"},
        Case{Language::Japanese, {1, true, 9, 0}, "T: 起動してすぐにシグナル 9 で終了しました"},
        Case{Language::English, {1, false, 1, 0}, "T: Exited with status 1 right after it started"},
        Case{Language::English, {1, true, 9, 0}, "T: Killed by signal 9 right after it started"}}) {
    const Translation translation(c.language);
    VisitedItem item;
    item.rec.Title = "T";
    item.outcome.kind = OpenOutcome::Kind::Started;
    item.earlyEnd = c.end;
    EXPECT_EQ(FailureLines({item}).toStdString(), c.line);
  }
}

} // namespace
} // namespace zarventa
