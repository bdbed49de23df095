// Where the settings file is: the command line's file, a portable copy beside the
// executable, or the user's settings folder, made on the first save.
#include "launch/config_file.h"

#include "fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace zarventa {
namespace {

namespace fs = std::filesystem;

struct PlaceCase {
  const char *name;
  const char *configFile;
  const char *userFolder;
  bool portableCopy; // a Zarventa.ini beside the executable
  const char *expected;
};

class SettingsFile : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsFile, IsFoundByTheRule) {
  const PlaceCase &c = GetParam();
  testing::FakePlatform platform;
  platform.executableFolder = "/opt/zarventa/bin/";
  platform.settings = {c.configFile, c.userFolder};
  if (c.portableCopy)
    platform.existing.insert("/opt/zarventa/bin/Zarventa.ini");
  EXPECT_EQ(IniFileName(platform), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsFile,
    ::testing::Values(PlaceCase{"PortableCopyBesideTheExecutable", "", "/home/u/.config/zarventa/",
                                true, "/opt/zarventa/bin/Zarventa.ini"},
                      PlaceCase{"UserFolderWhenNoCopyIsBesideTheExecutable", "",
                                "/home/u/.config/zarventa/", false,
                                "/home/u/.config/zarventa/Zarventa.ini"},
                      PlaceCase{"UserFolderWithoutItsSlash", "", "/home/u/.config/zarventa", false,
                                "/home/u/.config/zarventa/Zarventa.ini"},
                      PlaceCase{"CommandLineFileWinsOverAPortableCopy", "/srv/other.ini",
                                "/home/u/.config/zarventa/", true, "/srv/other.ini"},
                      PlaceCase{"CommandLineFileWinsOverTheUserFolder", "/srv/other.ini",
                                "/home/u/.config/zarventa/", false, "/srv/other.ini"},
                      PlaceCase{"NoHomeFolderKeepsTheSettingsBesideTheExecutable", "", "", false,
                                "/opt/zarventa/bin/Zarventa.ini"}),
    [](const auto &row) { return std::string(row.param.name); });

class SettingsFolderOnSave : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zarventa-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    platform_.executableFolder = root_ + "/bin/";
    fs::create_directory(root_ + "/bin");
    platform_.useRealFileSystem = true;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string root_;
  testing::FakePlatform platform_;
};

TEST_F(SettingsFolderOnSave, TheUserFolderIsMadePrivateWithItsMissingParents) {
  platform_.settings.userFolder = root_ + "/home/.config/zarventa/";
  EXPECT_FALSE(fs::exists(root_ + "/home")) << "reading makes no folder";
  EXPECT_EQ(IniFileName(platform_), root_ + "/home/.config/zarventa/Zarventa.ini");
  EXPECT_FALSE(fs::exists(root_ + "/home")) << "reading makes no folder";

  EXPECT_EQ(IniFileNameForSave(platform_), root_ + "/home/.config/zarventa/Zarventa.ini");
  struct stat st {};
  ASSERT_EQ(::stat((root_ + "/home/.config/zarventa").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(SettingsFolderOnSave, NoFolderIsMadeForAPortableCopyOrTheCommandLineFile) {
  platform_.settings.userFolder = root_ + "/home/zarventa/";
  platform_.settings.configFile = root_ + "/missing/other.ini";
  EXPECT_EQ(IniFileNameForSave(platform_), root_ + "/missing/other.ini");
  platform_.settings.configFile.clear();
  std::ofstream(root_ + "/bin/Zarventa.ini") << "[Config]\n";
  EXPECT_EQ(IniFileNameForSave(platform_), root_ + "/bin/Zarventa.ini");
  EXPECT_FALSE(fs::exists(root_ + "/home"));
  EXPECT_FALSE(fs::exists(root_ + "/missing"));
}

} // namespace
} // namespace zarventa
