// The configuration window in both interface languages: every caption fits its control in
// both panel modes, a screen reader can name every control, and in English no text is left
// in Japanese, the mnemonics are distinct, and the file saved is the one the Japanese
// window saves.
#include "config_window_fixture.h"
#include "ui_common/Translation.h"
#include "window_texts.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>

#include <utility>

namespace zarventa::testing {
namespace {

using Faults = std::vector<std::string>;

const std::pair<const char *, Language> kLanguages[] = {{"Japanese", Language::Japanese},
                                                        {"English", Language::English}};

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

TEST_F(LanguageTest, EveryCaptionFitsItsControlInBothLanguages) {
  WriteIni(kTwoGroups);
  for (const auto &[name, language] : kLanguages) {
    const Translation translation(language);
    auto window = Open();
    EachMode(*window, name, [](const QWidget &w) { return LayoutFaults(w); });
  }
}

TEST_F(LanguageTest, AScreenReaderNamesEveryControlAndTheNodesInBothLanguages) {
  WriteIni(kTwoGroups);
  for (const auto &[name, language] : kLanguages) {
    const Translation translation(language);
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

TEST_F(LanguageTest, InEnglishNoTextIsJapaneseAndTheMnemonicsAreDistinct) {
  WriteIni(kTwoGroups);
  const Translation english(Language::English);
  auto window = Open();
  EachMode(*window, "English", [](const QWidget &w) { return JapaneseTexts(w); });
  EXPECT_EQ(MnemonicFaults(*window), Faults{});
  for (const QString &filter : window->OpenDialog().nameFilters())
    EXPECT_FALSE(HasJapanese(filter)) << filter.toStdString();
}

// A box in English names the same values as its Japanese text does.
TEST_F(LanguageTest, InEnglishTheBoxesAreEnglishAndNameTheirValues) {
  WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=1\n"
           "1=\"Late\",\"/opt/late\",\"\",1,25:00,08:00\n");
  const Translation english(Language::English);
  {
    auto window = Open();
    Click(*window, "Button3"); // the default group
    ClickNode(*window, Tree(*window)->topLevelItem(0)->child(0));
  }
  settings.path = folder + "gone/Zarventa.ini"; // a folder that is not there
  auto unsaved = Open();
  Click(*unsaved, "BtnAdopt");
  const auto EnglishNaming = [](const std::string &text, const std::string &value) {
    return !HasJapanese(QString::fromStdString(text)) && text.find(value) != std::string::npos;
  };
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_FALSE(HasJapanese(QString::fromStdString(boxes.messages[0]))) << boxes.messages[0];
  ASSERT_EQ(boxes.errors.size(), 2u);
  EXPECT_TRUE(EnglishNaming(boxes.errors[0], "'25:00'")) << boxes.errors[0];
  EXPECT_TRUE(EnglishNaming(boxes.errors[1], folder + "gone/Zarventa.ini")) << boxes.errors[1];
}

// The language is the interface's alone: what is saved does not depend on it.
TEST_F(LanguageTest, TheSameEditsSaveTheSameFileInBothLanguages) {
  std::vector<std::string> saved;
  for (const auto &[name, language] : kLanguages) {
    SCOPED_TRACE(name);
    WriteIni(kTwoGroups);
    const Translation translation(language);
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
  EXPECT_EQ(saved[0], saved[1]);
}

} // namespace
} // namespace zarventa::testing
