// The group command that takes over the desktop's login items: the question, the new
// group selected in the tree and saved by 適用, the hiding done at once when asked, and the
// box when there is nothing to take. The XDG folders are the test's own.
#include "config_editor/UntCfgTree.h"
#include "config_window_fixture.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using zarventa::testing::ConfigWindowTest;
using zarventa::testing::ReadFile;
using zarventa::testing::ScopedEnv;

namespace {

namespace fs = std::filesystem;

std::string Entry(const std::string &name, const std::string &more = {}) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/true\n" + more;
}

class ImportCommandTest : public ConfigWindowTest {
protected:
  void SetUp() override {
    ConfigWindowTest::SetUp();
    WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=ログイン項目\n[Group0]\nPrg_Count=0\n");
    temp.Write("config/autostart/mine.desktop", Entry("Mine"));
    temp.Write("etc-xdg/autostart/sys.desktop", Entry("System", "X-GNOME-Autostart-Delay=20\n"));
    temp.Write("etc-xdg/autostart/other.desktop", Entry("Other desktop", "OnlyShowIn=KDE;\n"));
  }

  std::vector<std::string> ItemTitles(TFrmConfigTree &window) {
    std::vector<std::string> titles;
    const QTreeWidgetItem *group = Tree(window)->currentItem();
    for (int i = 0; group != nullptr && i < group->childCount(); ++i)
      titles.push_back(group->child(i)->text(0).toStdString());
    return titles;
  }

  // Made first: it points the XDG variables at its own tree, and these must win over it.
  const zarventa::XdgIndex &index_ = zarventa::testing::FixtureIndex::Get();
  ScopedEnv configHome_{"XDG_CONFIG_HOME", temp.Root() + "/config"};
  ScopedEnv configDirs_{"XDG_CONFIG_DIRS", temp.Root() + "/etc-xdg"};
  ScopedEnv dataHome_{"XDG_DATA_HOME", temp.Root() + "/data"};
  ScopedEnv desktop_{"XDG_CURRENT_DESKTOP", "GNOME"};
};

TEST_F(ImportCommandTest, AddsTheGroupInMemoryAndApplySavesIt) {
  auto window = Open();
  Click(*window, "BtnImport");
  ASSERT_EQ(boxes.questions.size(), 1u);
  EXPECT_EQ(GroupNames(*window), (std::vector<std::string>{"ログイン項目", "ログイン項目 2"}));
  EXPECT_EQ(Tree(*window)->currentItem(), Tree(*window)->topLevelItem(1));
  EXPECT_EQ(ItemTitles(*window), (std::vector<std::string>{"Mine", "System"}));
  EXPECT_EQ(window->GrpCount(), 1);
  EXPECT_FALSE(fs::exists(temp / "config/autostart/sys.desktop")) << "answered no";
  EXPECT_EQ(ReadIni().find("Mine"), std::string::npos) << "nothing saved before 適用";

  Click(*window, "BtnAdopt");
  const std::string ini = ReadIni();
  EXPECT_NE(ini.find("Grp_Count=1\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("1=ログイン項目 2\n"), std::string::npos) << ini;
  EXPECT_NE(
      ini.find("[Group1]\nPrg_Count=2\n1=\"Mine\",\"" + (temp / "config/autostart/mine.desktop")),
      std::string::npos)
      << ini;
  EXPECT_NE(ini.find("2.Delay=20\n"), std::string::npos) << ini;
}

TEST_F(ImportCommandTest, AnsweredYesTheDesktopStopsAtOnceEvenIfTheEditsAreDropped) {
  boxes.answer = true;
  auto window = Open();
  Click(*window, "BtnImport");
  ASSERT_EQ(ItemTitles(*window), (std::vector<std::string>{"Mine", "System"}));
  QTreeWidgetItem *mine = Tree(*window)->currentItem()->child(0);
  EXPECT_EQ(TItemNode::RecordOf(mine)->Path, temp / "data/zarventa/autostart/mine.desktop");
  Click(*window, "Button4");
  EXPECT_NE(ReadFile(temp / "config/autostart/sys.desktop").find("Hidden=true\n"),
            std::string::npos);
  EXPECT_EQ(ReadFile(temp / "data/zarventa/autostart/mine.desktop"), Entry("Mine"));
  EXPECT_FALSE(fs::exists(temp / "config/autostart/other.desktop"));
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(ImportCommandTest, NothingToTakeIsSaidAndAddsNoGroup) {
  fs::remove_all(temp / "config/autostart");
  fs::remove_all(temp / "etc-xdg/autostart");
  auto window = Open();
  Click(*window, "BtnImport");
  EXPECT_EQ(boxes.messages.size(), 1u);
  EXPECT_TRUE(boxes.questions.empty());
  EXPECT_EQ(GroupNames(*window), (std::vector<std::string>{"ログイン項目"}));
}

} // namespace
