// Where the settings file is: the command line's file, a portable copy beside the
// executable, or the user's settings folder, made on the first save.
#include "launch/settings_file.h"

#include "fake_platform.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace zarventa {
namespace {

namespace fs = std::filesystem;

struct PlaceCase {
  const char *name;
  const char *configFile;
  const char *executableFolder;
  const char *userFolder;
  bool portableCopy; // a Zarventa.ini beside the executable
  const char *expected;
  const char *folderToMake; // the folder a save makes first
};

void PrintTo(const PlaceCase &c, std::ostream *os) {
  *os << c.name;
}

class SettingsPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlace, IsFoundByTheRule) {
  const PlaceCase &c = GetParam();
  testing::FakePlatform platform;
  if (c.portableCopy)
    platform.existing.insert("/opt/zarventa/bin/Zarventa.ini");
  const SettingsFile file = IniFileName({c.configFile, c.executableFolder, c.userFolder}, platform);
  EXPECT_EQ(file.path, c.expected);
  EXPECT_EQ(file.userFolder, c.folderToMake);
}

constexpr const char *kBin = "/opt/zarventa/bin/";
constexpr const char *kUser = "/home/u/.config/zarventa/";

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsPlace,
    ::testing::Values(PlaceCase{"PortableCopyBesideTheExecutable", "", kBin, kUser, true,
                                "/opt/zarventa/bin/Zarventa.ini", ""},
                      PlaceCase{"UserFolderWhenNoCopyIsBesideTheExecutable", "", kBin, kUser, false,
                                "/home/u/.config/zarventa/Zarventa.ini", kUser},
                      PlaceCase{"UserFolderWithoutItsSlash", "", kBin, "/home/u/.config/zarventa",
                                false, "/home/u/.config/zarventa/Zarventa.ini", kUser},
                      PlaceCase{"ExecutableFolderWithoutItsSlash", "", "/opt/zarventa/bin", "",
                                false, "/opt/zarventa/bin/Zarventa.ini", ""},
                      PlaceCase{"CommandLineFileWinsOverAPortableCopy", "/srv/other.ini", kBin,
                                kUser, true, "/srv/other.ini", ""},
                      PlaceCase{"CommandLineFileWinsOverTheUserFolder", "/srv/other.ini", kBin,
                                kUser, false, "/srv/other.ini", ""},
                      PlaceCase{"NoHomeFolderKeepsTheSettingsBesideTheExecutable", "", kBin, "",
                                false, "/opt/zarventa/bin/Zarventa.ini", ""}),
    [](const auto &row) { return std::string(row.param.name); });

// The places on a real disk: the portable copy is looked for there, and the first save's
// folder is made there.
class SettingsFolderOnSave : public ::testing::Test {
protected:
  void SetUp() override { platform_.useRealFileSystem = true; }

  SettingsFile Resolve(const std::string &configFile = "") {
    return IniFileName({configFile, tree_.Folder("bin"), tree_ / "home/.config/zarventa/"},
                       platform_);
  }

  testing::TempTree tree_;
  testing::FakePlatform platform_;
};

TEST_F(SettingsFolderOnSave, TheUserFolderIsMadePrivateWithItsMissingParents) {
  const SettingsFile file = Resolve();
  EXPECT_EQ(file.path, tree_ / "home/.config/zarventa/Zarventa.ini");
  EXPECT_FALSE(fs::exists(tree_ / "home")) << "choosing the file makes no folder";

  PrepareFolder(file);
  for (const char *folder : {"home", "home/.config", "home/.config/zarventa"}) {
    struct stat st {};
    ASSERT_EQ(::stat((tree_ / folder).c_str(), &st), 0) << folder;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
    EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
  }
}

TEST_F(SettingsFolderOnSave, NoFolderIsMadeForAPortableCopyOrTheCommandLineFile) {
  const SettingsFile named = Resolve(tree_ / "missing/other.ini");
  EXPECT_EQ(named.path, tree_ / "missing/other.ini");
  PrepareFolder(named);

  tree_.Write("bin/Zarventa.ini", "[Config]\n");
  const SettingsFile portable = Resolve();
  EXPECT_EQ(portable.path, tree_ / "bin/Zarventa.ini");
  PrepareFolder(portable);

  EXPECT_FALSE(fs::exists(tree_ / "home"));
  EXPECT_FALSE(fs::exists(tree_ / "missing"));
}

} // namespace
} // namespace zarventa
