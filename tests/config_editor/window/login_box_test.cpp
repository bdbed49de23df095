// The "start at login" box: it shows what the autostart folders say when the window opens,
// and 適用 / OK write or remove the login entry while キャンセル leaves it; a refusal shows
// the error box and puts the box back. The autostart folders are the test's own.
#include "config_editor/UntCfgTree.h"
#include "config_window_fixture.h"
#include "scoped_env.h"
#include "session/autostart.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using zarventa::testing::ConfigWindowTest;
using zarventa::testing::kTwoGroups;
using zarventa::testing::ReadFile;

namespace {

namespace fs = std::filesystem;

class LoginBoxTest : public ConfigWindowTest {
protected:
  // The shared index is made first: it points the XDG variables at its own tree for the
  // rest of the program, and the variables below must win over it.
  const zarventa::XdgIndex &index_ = zarventa::testing::FixtureIndex::Get();
  zarventa::testing::ScopedEnv configHome_{"XDG_CONFIG_HOME", temp.Root() + "/config"};
  zarventa::testing::ScopedEnv configDirs_{"XDG_CONFIG_DIRS", temp.Root() + "/etc-xdg"};

  std::string UserEntry() const { return temp.Root() + "/config/autostart/" + Name(); }
  std::string SystemEntry() const { return temp.Root() + "/etc-xdg/autostart/" + Name(); }
  static std::string Name() { return zarventa::kAutostartFileName; }

  static void Put(const std::string &path, const std::string &bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static bool LoginIsOn() { return zarventa::AutostartIsOn(zarventa::AutostartFoldersOfUser()); }
  static QCheckBox *Box(TFrmConfigTree &window) { return Find<QCheckBox>(window, "ChkLogin"); }
};

TEST_F(LoginBoxTest, ShowsTheStateOfTheAutostartFoldersWhenOpened) {
  EXPECT_FALSE(Box(*Open())->isChecked()) << "no entry anywhere";
  Put(SystemEntry(), zarventa::AutostartEntry("/usr/bin/Zarventa", ""));
  EXPECT_TRUE(Box(*Open())->isChecked()) << "the system's entry";
  Put(UserEntry(), zarventa::AutostartEntry("/usr/bin/Zarventa", "") + "Hidden=true\n");
  EXPECT_FALSE(Box(*Open())->isChecked()) << "the user's entry hides the system's";
}

TEST_F(LoginBoxTest, ApplyWritesTheEntryAndOkRemovesIt) {
  WriteIni(kTwoGroups);
  login.configFile = IniPath();
  auto window = Open();
  Click(*window, "ChkLogin");
  Click(*window, "BtnAdopt");
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_TRUE(window->isVisible());
  ASSERT_TRUE(LoginIsOn());
  EXPECT_EQ(ReadFile(UserEntry()), zarventa::AutostartEntry("/usr/bin/Zarventa", IniPath()));
  EXPECT_EQ(std::system(("desktop-file-validate '" + UserEntry() + "'").c_str()), 0);

  Click(*window, "ChkLogin");
  Click(*window, "BtnOK");
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_FALSE(fs::exists(UserEntry()));
  EXPECT_FALSE(LoginIsOn());
}

TEST_F(LoginBoxTest, UntickedOverASystemEntryTheUsersEntryHidesIt) {
  const std::string system = zarventa::AutostartEntry("/usr/bin/Zarventa", "");
  Put(SystemEntry(), system);
  auto window = Open();
  Click(*window, "ChkLogin");
  Click(*window, "BtnOK");
  EXPECT_FALSE(LoginIsOn());
  EXPECT_EQ(ReadFile(SystemEntry()), system);
  EXPECT_NE(ReadFile(UserEntry()).find("\nHidden=true\n"), std::string::npos);
}

TEST_F(LoginBoxTest, CancelAndAnUnchangedBoxLeaveTheEntryAsItIs) {
  auto window = Open();
  Click(*window, "ChkLogin");
  Click(*window, "Button4");
  EXPECT_FALSE(fs::exists(temp.Root() + "/config/autostart"));

  // An entry the user edited by hand is not rewritten by a save that does not change it.
  const std::string edited = zarventa::AutostartEntry("/usr/bin/Zarventa", "") + "X-Mine=1\n";
  Put(UserEntry(), edited);
  auto again = Open();
  EXPECT_TRUE(Box(*again)->isChecked());
  Click(*again, "BtnOK");
  EXPECT_EQ(ReadFile(UserEntry()), edited);
}

// Root may write anywhere, so the refusal here is an autostart "folder" that is a file.
TEST_F(LoginBoxTest, ARefusalIsShownAndTheBoxGoesBack) {
  WriteIni(kTwoGroups);
  Put(temp.Root() + "/config/autostart", "not a folder");
  auto window = Open();
  Find<QLineEdit>(*window, "RightEditWait")->setText("12");
  Click(*window, "ChkLogin");
  Click(*window, "BtnOK");
  ASSERT_EQ(boxes.errors.size(), 1u);
  EXPECT_EQ(boxes.errors[0].rfind("ログイン時の起動を変更できません: ", 0), 0u) << boxes.errors[0];
  EXPECT_NE(boxes.errors[0].find(temp.Root() + "/config/autostart"), std::string::npos);
  EXPECT_TRUE(window->isVisible()) << "OK does not close when the entry is refused";
  EXPECT_FALSE(Box(*window)->isChecked());
  EXPECT_EQ(ReadFile(temp.Root() + "/config/autostart"), "not a folder");
  EXPECT_NE(ReadIni().find("Wait=12\n"), std::string::npos) << "the settings are saved";

  // Nothing left to change: OK now closes.
  Click(*window, "BtnOK");
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

} // namespace
