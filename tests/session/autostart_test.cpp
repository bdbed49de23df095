// The login entry: its Exec line reads back as the same program and settings file, it
// goes quiet once the program is gone, its state follows the XDG autostart order (the
// user's entry shadows the system's), and nothing planted at its name blocks; and the XDG
// folders it and the settings file live in.
#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "session/autostart.h"
#include "session/settings_places.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zarventa {
namespace {

namespace fs = std::filesystem;

class AutostartTest : public ::testing::Test {
protected:
  void SetUp() override {
    folders_.user = root_ + "/home/.config/autostart";
    folders_.system = {root_ + "/etc/xdg/autostart", root_ + "/usr/etc/autostart"};
  }

  std::string UserEntry() const { return folders_.user + "/" + kAutostartFileName; }
  void PutEntry(const std::string &folder, bool hidden) {
    fs::create_directories(folder);
    std::ofstream(folder + "/" + kAutostartFileName)
        << AutostartEntry("/usr/bin/Zarventa", "") << (hidden ? "Hidden=true\n" : "");
  }

  testing::TempTree tree_;
  const std::string root_ = tree_.Root();
  AutostartFolders folders_;
};

TEST_F(AutostartTest, ExecLineReadsBackAsTheSameArguments) {
  const std::string exe =
      tree_.Write("my apps/Zarventa \"$HOME\" `x` 100% back\\slash;|*\ttab", "", true);
  const std::string config = root_ + "/with space/it's.ini";
  ASSERT_FALSE(SetAutostart(folders_, true, exe, config).Failed());
  const auto entry = XdgIndex::ReadDesktopEntry(UserEntry());
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(ExecArguments(*entry, {}).argv, (std::vector<std::string>{exe, "--config", config}));

  // Its TryExec names the program: once that is gone, the session skips the entry instead
  // of reporting an error at every login.
  fs::remove(exe);
  EXPECT_EQ(XdgIndex::ReadDesktopEntry(UserEntry()), std::nullopt);
}

TEST_F(AutostartTest, WithoutConfigTheEntryRunsTheProgramAlone) {
  const std::string exe = tree_.Write("bin/Zarventa", "", true);
  ASSERT_FALSE(SetAutostart(folders_, true, exe, "").Failed());
  const auto entry = XdgIndex::ReadDesktopEntry(UserEntry());
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(ExecArguments(*entry, {}).argv, std::vector<std::string>{exe});
}

TEST_F(AutostartTest, ANameThatIsNotUtf8IsRefused) {
  using Kind = SessionFailure::Kind;
  EXPECT_EQ(SetAutostart(folders_, true, "/usr/bin/Zarventa", "/srv/\xFF.ini").kind, Kind::NotUtf8);
  EXPECT_EQ(SetAutostart(folders_, true, "/opt/caf\xE9/Zarventa", "").kind, Kind::NotUtf8);
  EXPECT_EQ(SetAutostart(folders_, true, "", "").kind, Kind::NoProgramFile) << "no program to name";
  EXPECT_FALSE(fs::exists(UserEntry()));
}

enum Entry { None, On, Hidden };

struct StateCase {
  const char *name;
  Entry user, firstSystem, secondSystem;
  bool on;
};

class AutostartState : public AutostartTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AutostartState, FirstEntryFoundDecides) {
  const StateCase &c = GetParam();
  const auto put = [&](const std::string &folder, Entry e) {
    if (e != None)
      PutEntry(folder, e == Hidden);
  };
  put(folders_.user, c.user);
  put(folders_.system[0], c.firstSystem);
  put(folders_.system[1], c.secondSystem);
  EXPECT_EQ(AutostartIsOn(folders_), c.on);
}

INSTANTIATE_TEST_SUITE_P(
    Order, AutostartState,
    ::testing::Values(StateCase{"NoEntryAnywhere", None, None, None, false},
                      StateCase{"UserEntry", On, None, None, true},
                      StateCase{"SystemEntry", None, On, None, true},
                      StateCase{"LaterSystemEntry", None, None, On, true},
                      StateCase{"HiddenUserEntryShadowsTheSystemOne", Hidden, On, On, false},
                      StateCase{"UserEntryWinsOverAHiddenSystemOne", On, Hidden, None, true},
                      StateCase{"EarlierHiddenSystemEntryShadowsALaterOne", None, Hidden, On,
                                false}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(AutostartTest, OnThenOffLeavesNoEntry) {
  ASSERT_FALSE(SetAutostart(folders_, true, "/usr/bin/Zarventa", "").Failed());
  EXPECT_TRUE(AutostartIsOn(folders_));
  ASSERT_FALSE(SetAutostart(folders_, false, "/usr/bin/Zarventa", "").Failed());
  EXPECT_FALSE(AutostartIsOn(folders_));
  EXPECT_FALSE(fs::exists(UserEntry()));
  ASSERT_FALSE(SetAutostart(folders_, false, "/usr/bin/Zarventa", "").Failed())
      << "off twice is fine";
}

TEST_F(AutostartTest, OffHidesASystemEntryAndOnShowsItAgain) {
  PutEntry(folders_.system[1], false);
  ASSERT_FALSE(SetAutostart(folders_, false, "/usr/bin/Zarventa", "").Failed());
  EXPECT_FALSE(AutostartIsOn(folders_));
  EXPECT_TRUE(fs::exists(folders_.system[1] + "/" + kAutostartFileName))
      << "the system's entry is not ours to remove";
  ASSERT_FALSE(SetAutostart(folders_, true, "/usr/bin/Zarventa", "").Failed());
  EXPECT_TRUE(AutostartIsOn(folders_));
}

// The refusal keeps the failed step, its folder and the system's reason.
TEST_F(AutostartTest, AnUnwritableFolderIsReportedWithItsReason) {
  fs::create_directories(root_ + "/home");
  std::ofstream(root_ + "/home/.config") << "a file where the folder should be";
  const SessionFailure failure = SetAutostart(folders_, true, "/usr/bin/Zarventa", "");
  EXPECT_EQ(failure.kind, SessionFailure::Kind::MakeFolder);
  EXPECT_EQ(failure.error, ENOTDIR);
  EXPECT_EQ(SessionFailureText(failure),
            "cannot create the folder " + failure.path + ": Not a directory");
  EXPECT_FALSE(AutostartIsOn(folders_));
}

enum class Planted { Fifo, Device, DanglingLink };

struct PlantedCase {
  const char *name;
  bool systemEntry; // else the user's
  Planted what;     // a device: a link to one that reads without end
};

class PlantedEntry : public AutostartTest, public ::testing::WithParamInterface<PlantedCase> {};

// None is ever read: the state and "off" come back at once. The name is there, shadowing
// any entry after it, and not known to be hidden, so it counts as on until "off" removes
// or shadows it. Run in a child whose alarm ends a hang.
TEST_P(PlantedEntry, NeverBlocks) {
  const std::string folder = GetParam().systemEntry ? folders_.system[0] : folders_.user;
  const std::string relative = folder.substr(root_.size() + 1) + "/" + kAutostartFileName;
  switch (GetParam().what) {
  case Planted::Fifo:
    tree_.Fifo(relative);
    break;
  case Planted::Device:
    tree_.EndlessLink(relative);
    break;
  case Planted::DanglingLink:
    fs::create_directories(folder);
    fs::create_symlink(root_ + "/nowhere", tree_ / relative);
    break;
  }
  EXPECT_TRUE(testing::InChildProcess([this] {
    ::alarm(10);
    return AutostartIsOn(folders_) &&
           !SetAutostart(folders_, false, "/usr/bin/Zarventa", "").Failed() &&
           !AutostartIsOn(folders_);
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlantedEntry,
    ::testing::Values(PlantedCase{"UserFifo", false, Planted::Fifo},
                      PlantedCase{"SystemFifo", true, Planted::Fifo},
                      PlantedCase{"UserDevice", false, Planted::Device},
                      PlantedCase{"SystemDevice", true, Planted::Device},
                      PlantedCase{"UserDanglingLink", false, Planted::DanglingLink},
                      PlantedCase{"SystemDanglingLink", true, Planted::DanglingLink}),
    [](const auto &row) { return std::string(row.param.name); });

struct XdgCase {
  const char *name;
  std::optional<std::string> home, configHome, configDirs;
  std::string user;                // the user's autostart folder
  std::vector<std::string> system; // the system's
  std::string settings;            // the user's settings folder
};

class XdgFolders : public ::testing::TestWithParam<XdgCase> {};

// A relative folder is ignored, as the XDG rules ask: it would name another folder in
// every working folder.
TEST_P(XdgFolders, FollowTheBaseDirectoryRules) {
  const XdgCase &c = GetParam();
  const testing::ScopedEnv home("HOME", c.home), configHome("XDG_CONFIG_HOME", c.configHome),
      configDirs("XDG_CONFIG_DIRS", c.configDirs);
  const AutostartFolders folders = AutostartFoldersOfUser();
  EXPECT_EQ(folders.user, c.user);
  EXPECT_EQ(folders.system, c.system);
  EXPECT_EQ(UserSettingsFolder(), c.settings);
  // The administrator's settings live in the same folders as the system's login entries.
  std::vector<std::string> adminSettings;
  for (const std::string &folder : c.system)
    adminSettings.push_back(folder.substr(0, folder.rfind('/')) + "/zarventa/");
  EXPECT_EQ(SettingsPlacesOf("").systemFolders, adminSettings);
}

const std::vector<std::string> kEtcXdg{"/etc/xdg/autostart"};

INSTANTIATE_TEST_SUITE_P(
    Environments, XdgFolders,
    ::testing::Values(XdgCase{"Defaults", "/home/u", std::nullopt, std::nullopt,
                              "/home/u/.config/autostart", kEtcXdg, "/home/u/.config/zarventa/"},
                      XdgCase{"AbsoluteConfigHome",
                              "/home/u",
                              "/cfg/",
                              "/a:/b",
                              "/cfg/autostart",
                              {"/a/autostart", "/b/autostart"},
                              "/cfg/zarventa/"},
                      XdgCase{"RelativeConfigHomeIsIgnored", "/home/u", "rel/cfg", "",
                              "/home/u/.config/autostart", kEtcXdg, "/home/u/.config/zarventa/"},
                      XdgCase{"RelativeConfigDirsAreIgnored",
                              "/home/u",
                              "",
                              "rel:/a::./b:/c",
                              "/home/u/.config/autostart",
                              {"/a/autostart", "/c/autostart"},
                              "/home/u/.config/zarventa/"},
                      XdgCase{"NotUtf8KeepsItsBytes",
                              "/home/\xFF",
                              std::nullopt,
                              "/\xE9",
                              "/home/\xFF/.config/autostart",
                              {"/\xE9/autostart"},
                              "/home/\xFF/.config/zarventa/"},
                      XdgCase{"NoHomeFolder", std::nullopt, std::nullopt, std::nullopt, "", kEtcXdg,
                              ""},
                      XdgCase{"RelativeHomeIsNoHomeFolder", "home/u", std::nullopt, std::nullopt,
                              "", kEtcXdg, ""},
                      XdgCase{"AbsoluteConfigHomeWithoutAHome", std::nullopt, "/cfg", std::nullopt,
                              "/cfg/autostart", kEtcXdg, "/cfg/zarventa/"}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace zarventa
