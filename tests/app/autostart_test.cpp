// The login entry: its Exec line reads back as the same program and settings file, and
// its state follows the XDG autostart order (the user's entry shadows the system's).
#include "app/autostart.h"
#include "platform/xdg_index.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
  const std::string exe = root_ + "/my apps/Zarventa \"$HOME\" `x` 100% back\\slash;|*";
  const std::string config = root_ + "/with space/it's.ini";
  ASSERT_EQ(SetAutostart(folders_, true, exe, config), "");
  const auto entry = XdgIndex::ReadDesktopEntry(UserEntry());
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(ExecArguments(*entry, {}).argv, (std::vector<std::string>{exe, "--config", config}));
}

TEST_F(AutostartTest, WithoutConfigTheEntryRunsTheProgramAlone) {
  ASSERT_EQ(SetAutostart(folders_, true, "/usr/bin/Zarventa", ""), "");
  const auto entry = XdgIndex::ReadDesktopEntry(UserEntry());
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(ExecArguments(*entry, {}).argv, std::vector<std::string>{"/usr/bin/Zarventa"});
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
  ASSERT_EQ(SetAutostart(folders_, true, "/usr/bin/Zarventa", ""), "");
  EXPECT_TRUE(AutostartIsOn(folders_));
  ASSERT_EQ(SetAutostart(folders_, false, "/usr/bin/Zarventa", ""), "");
  EXPECT_FALSE(AutostartIsOn(folders_));
  EXPECT_FALSE(fs::exists(UserEntry()));
  ASSERT_EQ(SetAutostart(folders_, false, "/usr/bin/Zarventa", ""), "") << "off twice is fine";
}

TEST_F(AutostartTest, OffHidesASystemEntryAndOnShowsItAgain) {
  PutEntry(folders_.system[1], false);
  ASSERT_EQ(SetAutostart(folders_, false, "/usr/bin/Zarventa", ""), "");
  EXPECT_FALSE(AutostartIsOn(folders_));
  EXPECT_TRUE(fs::exists(folders_.system[1] + "/" + kAutostartFileName))
      << "the system's entry is not ours to remove";
  ASSERT_EQ(SetAutostart(folders_, true, "/usr/bin/Zarventa", ""), "");
  EXPECT_TRUE(AutostartIsOn(folders_));
}

TEST_F(AutostartTest, AnUnwritableFolderIsReported) {
  fs::create_directories(root_ + "/home");
  std::ofstream(root_ + "/home/.config") << "a file where the folder should be";
  EXPECT_NE(SetAutostart(folders_, true, "/usr/bin/Zarventa", ""), "");
  EXPECT_FALSE(AutostartIsOn(folders_));
}

} // namespace
} // namespace zarventa
