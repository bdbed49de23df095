// The configuration window in every interface language: every caption fits its control in
// both panel modes, a screen reader can name every control, outside Japanese no text is left
// in Japanese and the mnemonics are distinct, and the file saved is the one the Japanese
// window saves.
#include "config_window_fixture.h"
#include "ui_common/Translation.h"
#include "window_texts.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>

namespace zarventa::testing {
namespace {

using Faults = std::vector<std::string>;

class LanguageTest : public ConfigWindowTest {
protected:
  // Shows the panel in group mode, then in item mode, and expects no fault of either.
  template <class Check>
  static void EachMode(TFrmConfigTree &window, const char *language, const Check &check) {
    QTreeWidgetItem *group = Tree(window)->topLevelItem(0);
    ClickNode(window, group);
    EXPECT_EQ(check(window), Faults{}) << language << ", group mode";
    ClickNode(window, group->child(0));
    EXPECT_EQ(check(window), Faults{}) << language << ", item mode";
  }
};

TEST_F(LanguageTest, EveryCaptionFitsItsControlInEveryLanguage) {
  WriteIni(kTwoGroups);
  for (const ShippedLanguage &row : kShippedLanguages) {
    const Translation translation(row.language);
    auto window = Open();
    EachMode(*window, row.code, [](const QWidget &w) { return LayoutFaults(w); });
  }
}

TEST_F(LanguageTest, AScreenReaderNamesEveryControlAndTheNodesInEveryLanguage) {
  WriteIni(kTwoGroups);
  for (const ShippedLanguage &row : kShippedLanguages) {
    const char *name = row.code;
    const Translation translation(row.language);
    auto window = Open();
    EXPECT_EQ(UnnamedControls(*window), Faults{}) << name;
    // The tree announces its nodes by their names.
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(Tree(*window));
    ASSERT_NE(tree, nullptr);
    QStringList nodes;
    for (int i = 0; i < tree->childCount(); ++i)
      nodes << tree->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(nodes.contains("Morning") && nodes.contains("Evening")) << name;
  }
}

TEST_F(LanguageTest, OutsideJapaneseNoTextIsJapaneseAndTheMnemonicsAreDistinct) {
  WriteIni(kTwoGroups);
  for (const ShippedLanguage &row : kShippedLanguages) {
    if (row.language == Language::Japanese)
      continue;
    const Translation translation(row.language);
    auto window = Open();
    const Language language = row.language;
    EachMode(*window, row.code,
             [language](const QWidget &w) { return JapaneseTexts(w, language); });
    EXPECT_EQ(MnemonicFaults(*window), Faults{}) << row.code;
    for (const QString &filter : window->OpenDialog().nameFilters())
      EXPECT_FALSE(HasJapanese(filter, language)) << row.code << ": " << filter.toStdString();
  }
}

// A box outside Japanese names the same values as its Japanese text does.
TEST_F(LanguageTest, OutsideJapaneseTheBoxesAreInTheLanguageAndNameTheirValues) {
  for (const ShippedLanguage &row : kShippedLanguages) {
    if (row.language == Language::Japanese)
      continue;
    SCOPED_TRACE(row.code);
    WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=1\n"
             "1=\"Late\",\"/opt/late\",\"\",1,25:00,08:00\n");
    boxes.errors.clear();
    boxes.messages.clear();
    settings.path = IniPath();
    const Translation translation(row.language);
    {
      auto window = Open();
      Click(*window, "Button3"); // the default group
      ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0));
    }
    settings.path = folder + "gone/Zarventa.ini"; // a folder that is not there
    auto unsaved = Open();
    Click(*unsaved, "BtnAdopt");
    const auto Naming = [&row](const std::string &text, const std::string &value) {
      return !HasJapanese(QString::fromStdString(text), row.language) &&
             text.find(value) != std::string::npos;
    };
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_FALSE(HasJapanese(QString::fromStdString(boxes.messages[0]), row.language))
        << boxes.messages[0];
    ASSERT_EQ(boxes.errors.size(), 2u);
    EXPECT_TRUE(Naming(boxes.errors[0], "25:00")) << boxes.errors[0];
    EXPECT_TRUE(Naming(boxes.errors[1], folder + "gone/Zarventa.ini")) << boxes.errors[1];
  }
}

// The language is the interface's alone: what is saved does not depend on it.
TEST_F(LanguageTest, TheSameEditsSaveTheSameFileInEveryLanguage) {
  std::vector<std::string> saved;
  for (const ShippedLanguage &row : kShippedLanguages) {
    SCOPED_TRACE(row.code);
    WriteIni(kTwoGroups);
    const Translation translation(row.language);
    auto window = Open();
    QTreeWidgetItem *morning = Tree(*window)->topLevelItem(0);
    ClickNode(*window, morning->child(0));
    Find<QLineEdit>(*window, "EdtTitle")->setText("Post");
    Click(*window, "ChkTerm");
    Click(*window, "BtnPrgUpDate");
    ClickNode(*window, morning);
    Find<QLineEdit>(*window, "EdtTitle")->setText("Night");
    Click(*window, "BtnAddPrg");
    Find<QLineEdit>(*window, "RightEditWait")->setText("12");
    Click(*window, "BtnOK");
    saved.push_back(ReadIni());
  }
  EXPECT_NE(saved[0], kTwoGroups);
  for (std::size_t i = 1; i < saved.size(); ++i)
    EXPECT_EQ(saved[i], saved[0]) << kShippedLanguages[i].code;
}

} // namespace
} // namespace zarventa::testing
