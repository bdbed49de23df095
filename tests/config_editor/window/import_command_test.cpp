// The group command that takes over the user's login items: the list offered, the new group
// selected in the tree and saved by 適用, the hide done only once that save succeeded, and
// the box when there is nothing to take. The XDG folders are the test's own.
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

// The extra text lands inside the same [Desktop Entry] section, so it must be whole lines, each
// with its own newline. The hide test also compares files with this result byte for byte.
std::string Entry(const std::string &name, const std::string &more = {}) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/true\n" + more;
}

class ImportCommandTest : public ConfigWindowTest {
protected:
  void SetUp() override {
    ConfigWindowTest::SetUp();
    // Grp_Count is the index of the last group, not a total: 0 here means the one group 0. That
    // group already bears the name the import gives, so the new one has to take another.
    WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=ログイン項目\n[Group0]\nPrg_Count=0\n");
    temp.Write("config/autostart/mine.desktop", Entry("Mine"));
    temp.Write("etc-xdg/autostart/sys.desktop", Entry("System", "X-GNOME-Autostart-Delay=20\n"));
    // Must not be offered: OnlyShowIn names KDE while the fixture sets the current desktop to
    // GNOME.
    temp.Write("etc-xdg/autostart/other.desktop", Entry("Other desktop", "OnlyShowIn=KDE;\n"));
    // The user's own entry with the longest delay, so it is offered last although it is ticked.
    // Its condition has to reach the ini along with the delay.
    temp.Write("config/autostart/late.desktop",
               Entry("Late", "X-GNOME-Autostart-Delay=30\nAutostartCondition=unless-exists "
                             "late-done\n"));
    // Must not be offered either: it differs from the plain entries only by its autostart phase.
    temp.Write("etc-xdg/autostart/session.desktop",
               Entry("Session part", "X-GNOME-Autostart-Phase=Initialization\n"));
  }

  // Reads the children of the selected node, so it shows the new group only while the import has
  // left that group selected. With no selection the list is empty.
  std::vector<std::string> ItemTitles(TFrmConfigTree &window) {
    std::vector<std::string> titles;
    const QTreeWidgetItem *group = Tree(window)->currentItem();
    for (int i = 0; group != nullptr && i < group->childCount(); ++i)
      titles.push_back(group->child(i)->text(0).toStdString());
    return titles;
  }

  // Made first: it points the XDG variables at its own tree, and these must win over it.
  const zarventa::XdgIndex &index_ = zarventa::testing::FixtureIndex::Get();
  // These are set while the fixture is constructed, hence before SetUp and before a window opens.
  // Members initialize in declaration order, so they must stay below index_.
  ScopedEnv configHome_{"XDG_CONFIG_HOME", temp.Root() + "/config"};
  ScopedEnv configDirs_{"XDG_CONFIG_DIRS", temp.Root() + "/etc-xdg"};
  ScopedEnv dataHome_{"XDG_DATA_HOME", temp.Root() + "/data"};
  ScopedEnv desktop_{"XDG_CURRENT_DESKTOP", "GNOME"};
};

TEST_F(ImportCommandTest, OffersTheCandidatesAndAddsTheChosenInMemoryUntilApply) {
  std::vector<std::string> offered;
  std::vector<bool> ticked;
  auto window = Open();
  // The lambda holds references to both vectors. They are declared before the window, so they
  // outlive it.
  window->SetImportChooser([&](const std::vector<zarventa::AutostartItem> &candidates, QWidget *) {
    for (const zarventa::AutostartItem &item : candidates) {
      offered.push_back(item.id);
      ticked.push_back(item.ticked);
    }
    // The answer decides, not the ticks: mine.desktop was ticked but is left out, and sys.desktop
    // was unticked but is taken. The false is the hide flag.
    return zarventa::ImportChoice{{"sys.desktop", "late.desktop"}, false};
  });
  Click(*window, "BtnImport");
  // In the order of their delays; the user's own ticked, the system's not.
  EXPECT_EQ(offered, (std::vector<std::string>{"mine.desktop", "sys.desktop", "late.desktop"}));
  EXPECT_EQ(ticked, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(boxes.questions.empty()) << "the question comes with the list";
  EXPECT_EQ(GroupNames(*window), (std::vector<std::string>{"ログイン項目", "ログイン項目 2"}));
  EXPECT_EQ(Tree(*window)->currentItem(), Tree(*window)->topLevelItem(1));
  EXPECT_EQ(ItemTitles(*window), (std::vector<std::string>{"System", "Late"}));
  // Two groups, indexes 0 and 1, so the count reads 1.
  EXPECT_EQ(window->GrpCount(), 1);
  EXPECT_EQ(ReadIni().find("System"), std::string::npos) << "nothing saved before 適用";

  Click(*window, "BtnAdopt");
  const std::string ini = ReadIni();
  EXPECT_NE(ini.find("Grp_Count=1\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("1=ログイン項目 2\n"), std::string::npos) << ini;
  // With no hide asked, the item points at the system's desktop file itself and not at a kept
  // copy.
  EXPECT_NE(
      ini.find("[Group1]\nPrg_Count=2\n1=\"System\",\"" + (temp / "etc-xdg/autostart/sys.desktop")),
      std::string::npos)
      << ini;
  // Searched as one run of text: 2.Delay directly after 1.Delay also shows that System, which has
  // no condition, gets no 1.Condition line.
  EXPECT_NE(ini.find("1.Delay=20\n2.Delay=30\n2.Condition=unless-exists late-done\n"),
            std::string::npos)
      << ini;
  EXPECT_FALSE(fs::exists(temp / "config/autostart/sys.desktop")) << "no hide asked";
}

TEST_F(ImportCommandTest, CancelledOrNothingChosenAddsNoGroup) {
  auto window = Open();
  // The empty optional is a cancelled list. The second answer confirms with nothing chosen but the
  // hide flag on, which must still do nothing.
  for (const std::optional<zarventa::ImportChoice> &answer :
       {std::optional<zarventa::ImportChoice>(),
        std::optional<zarventa::ImportChoice>(zarventa::ImportChoice{{}, true})}) {
    window->SetImportChooser([&](const auto &, QWidget *) { return answer; });
    Click(*window, "BtnImport");
    EXPECT_EQ(GroupNames(*window), (std::vector<std::string>{"ログイン項目"}));
  }
  // The kept copies go below this folder, so its absence shows that none was made.
  EXPECT_FALSE(fs::exists(temp / "data"));
}

// The hide is a part of the new group, done once the group is saved: キャンセル or a refused
// save hides nothing, and the item of the user's own entry names its kept copy throughout.
TEST_F(ImportCommandTest, TheDesktopStopsOnlyOnceTheGroupIsSaved) {
  const std::string mine = temp / "config/autostart/mine.desktop";
  const std::string kept = temp / "data/zarventa/autostart/mine.desktop";
  const auto chooseWithHide = [](const auto &, QWidget *) {
    return zarventa::ImportChoice{{"mine.desktop", "sys.desktop"}, true};
  };
  {
    auto window = Open();
    window->SetImportChooser(chooseWithHide);
    Click(*window, "BtnImport");
    // Child 0 is Mine, as it has no delay and sorts before System's 20. Its path is already the
    // kept one before any save.
    EXPECT_EQ(TItemNode::RecordOf(Tree(*window)->currentItem()->child(0))->Path, kept);
    EXPECT_EQ(ReadFile(kept), Entry("Mine")) << "kept where the desktop never looks";
    Click(*window, "Button4");
  }
  EXPECT_EQ(ReadFile(mine), Entry("Mine")) << "キャンセル hides nothing";
  EXPECT_FALSE(fs::exists(temp / "config/autostart/sys.desktop"));

  const std::string iniPath = settings.path;
  // The ini now lies in a folder the test never makes, so the save fails. The old path must be put
  // back before the last pass.
  settings.path = folder + "gone/Zarventa.ini";
  {
    auto window = Open();
    window->SetImportChooser(chooseWithHide);
    Click(*window, "BtnImport");
    Click(*window, "BtnOK");
    EXPECT_EQ(boxes.errors.size(), 1u) << "the refused save";
    EXPECT_EQ(ReadFile(mine), Entry("Mine")) << "a refused save hides nothing";
    EXPECT_FALSE(fs::exists(temp / "config/autostart/sys.desktop"));
  }

  settings.path = iniPath;
  auto window = Open();
  window->SetImportChooser(chooseWithHide);
  Click(*window, "BtnImport");
  Click(*window, "BtnOK");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_NE(ReadIni().find("\"Mine\",\"" + kept + "\""), std::string::npos) << ReadIni();
  // The user's own file is itself marked hidden, which is why the item needs the kept copy. For
  // the system's entry, a file of the same name appears in the user's folder, which takes
  // precedence under XDG.
  EXPECT_NE(ReadFile(mine).find("Hidden=true\n"), std::string::npos);
  EXPECT_NE(ReadFile(temp / "config/autostart/sys.desktop").find("Hidden=true\n"),
            std::string::npos);
  EXPECT_EQ(ReadFile(kept), Entry("Mine"));
  EXPECT_EQ(ReadFile(temp / "config/autostart/late.desktop").find("Hidden"), std::string::npos)
      << "only the chosen";
  // Still the one box from the refused save, since boxes collects across all three windows.
  EXPECT_EQ(boxes.errors.size(), 1u);
}

// An item deleted before the save is no longer taken over; a hide the desktop's folder
// refuses after the save is said, and done by the next save.
TEST_F(ImportCommandTest, OnlyWhatTheSavedGroupHoldsIsHiddenAndARefusedHideIsRetried) {
  auto window = Open();
  window->SetImportChooser([](const auto &, QWidget *) {
    return zarventa::ImportChoice{{"sys.desktop", "late.desktop"}, true};
  });
  Click(*window, "BtnImport");
  // Child 1 is Late: its delay of 30 puts it after System's 20.
  ClickNode(*window, Tree(*window)->currentItem()->child(1));
  Click(*window, "Button3"); // 削除
  // A plain file in place of the folder makes writing sys.desktop there fail whatever the user's
  // permissions. It also removes late.desktop, so the file could only come back through a hide.
  fs::remove_all(temp / "config/autostart");
  temp.Write("config/autostart", "a file where the folder was");
  Click(*window, "BtnAdopt");
  ASSERT_EQ(boxes.errors.size(), 1u);
  EXPECT_NE(boxes.errors[0].find("ログイン項目を隠せません"), std::string::npos) << boxes.errors[0];
  EXPECT_NE(ReadIni().find("\"System\""), std::string::npos) << "the save stands";

  fs::remove(temp / "config/autostart");
  // Nothing is edited between the two saves, so the pending hide alone must be carried over. The
  // folder is gone too and has to be made again.
  Click(*window, "BtnAdopt");
  EXPECT_EQ(boxes.errors.size(), 1u);
  EXPECT_NE(ReadFile(temp / "config/autostart/sys.desktop").find("Hidden=true\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(temp / "config/autostart/late.desktop")) << "its item was deleted";
}

TEST_F(ImportCommandTest, NothingToTakeIsSaidAndAddsNoGroup) {
  // Both folders must go, since either one alone would still supply candidates.
  fs::remove_all(temp / "config/autostart");
  fs::remove_all(temp / "etc-xdg/autostart");
  auto window = Open();
  window->SetImportChooser([](const auto &, QWidget *) -> std::optional<zarventa::ImportChoice> {
    ADD_FAILURE() << "no list when there is nothing to offer";
    return std::nullopt;
  });
  Click(*window, "BtnImport");
  // Told as a message, not as an error.
  EXPECT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(GroupNames(*window), (std::vector<std::string>{"ログイン項目"}));
}

} // namespace
