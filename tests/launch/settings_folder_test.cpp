// Where the settings file is: the command line's file, a portable copy beside the
// executable, or the user's settings folder, made on the first save; and the
// administrator's defaults, read until the user's own file exists.
#include "launch/settings_file.h"

#include "fake_platform.h"
#include "launch/config_file.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zarventa {
namespace {

namespace fs = std::filesystem;

// One row of the table: the inputs of IniFileName and the state of the disk come first, then what
// the result must hold. The rows fill it by position, so a new field belongs at the end with a
// default, or the existing rows shift.
struct PlaceCase {
  const char *name;
  const char *configFile;
  const char *executableFolder;
  const char *userFolder;
  bool portableCopy; // a Zarventa.ini beside the executable
  const char *expected;
  // Compared with the result's userFolder, so it is empty in the rows where the file lies outside
  // the user's folder. It ends in a slash even in the row whose input lacks one.
  const char *folderToMake;               // the folder a save makes first
  std::vector<std::string> existing = {}; // other files that are there
  // Empty when the result must name no defaults, which also holds for a portable copy or a command
  // line file while the administrator's file exists.
  const char *defaults = "";
  // Differs from `expected` only while the user's own file is absent and defaults are present: the
  // save goes to one path and the read comes from another.
  const char *read = nullptr; // the file a read takes; null: `expected`
};

// The administrator's folders: a missing one, then two that may hold defaults.
const std::vector<std::string> kSystem{"/usr/local/etc/xdg/zarventa", "/etc/xdg/zarventa/",
                                       "/opt/site/zarventa/"};
// These two paths must stay in step with the second and third entries of kSystem, since the order
// there decides which one wins when both exist.
constexpr const char *kSiteDefaults = "/etc/xdg/zarventa/Zarventa.ini";
constexpr const char *kLaterDefaults = "/opt/site/zarventa/Zarventa.ini";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaceCase. Without it a failure shows the raw bytes of the row.
void PrintTo(const PlaceCase &c, std::ostream *os) {
  *os << c.name;
}

class SettingsPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlace, IsFoundByTheRule) {
  const PlaceCase &c = GetParam();
  testing::FakePlatform platform;
  if (c.portableCopy)
    platform.existing.insert("/opt/zarventa/bin/Zarventa.ini");
  platform.existing.insert(c.existing.begin(), c.existing.end());
  const SettingsFile file =
      IniFileName({c.configFile, c.executableFolder, c.userFolder, kSystem}, platform);
  EXPECT_EQ(file.path, c.expected);
  EXPECT_EQ(file.userFolder, c.folderToMake);
  EXPECT_EQ(file.defaults, c.defaults);
  // The paths above are compared as text, while this call consults the platform again to see which
  // of the files is there.
  EXPECT_EQ(FileToRead(file, platform), c.read != nullptr ? c.read : c.expected);
}

constexpr const char *kBin = "/opt/zarventa/bin/";
constexpr const char *kUser = "/home/u/.config/zarventa/";

// The last argument turns each row's name into the test's suffix, so names must be unique and made
// of characters GoogleTest accepts, without spaces or hyphens.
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
                                false, "/opt/zarventa/bin/Zarventa.ini", ""},
                      PlaceCase{"WithoutAUserCopyTheFirstSystemDefaultsAreRead",
                                "",
                                kBin,
                                kUser,
                                false,
                                "/home/u/.config/zarventa/Zarventa.ini",
                                kUser,
                                {kSiteDefaults, kLaterDefaults},
                                kSiteDefaults,
                                kSiteDefaults},
                      PlaceCase{"TheLaterSystemFolderWhenOnlyItHoldsDefaults",
                                "",
                                kBin,
                                kUser,
                                false,
                                "/home/u/.config/zarventa/Zarventa.ini",
                                kUser,
                                {kLaterDefaults},
                                kLaterDefaults,
                                kLaterDefaults},
                      PlaceCase{"TheUserCopyOnceItExistsWinsOverTheDefaults",
                                "",
                                kBin,
                                kUser,
                                false,
                                "/home/u/.config/zarventa/Zarventa.ini",
                                kUser,
                                {kSiteDefaults, "/home/u/.config/zarventa/Zarventa.ini"},
                                kSiteDefaults},
                      PlaceCase{"APortableCopyWinsOverTheDefaults",
                                "",
                                kBin,
                                kUser,
                                true,
                                "/opt/zarventa/bin/Zarventa.ini",
                                "",
                                {kSiteDefaults}},
                      PlaceCase{"TheCommandLineFileWinsOverTheDefaults",
                                "/srv/other.ini",
                                kBin,
                                kUser,
                                false,
                                "/srv/other.ini",
                                "",
                                {kSiteDefaults}}),
    [](const auto &row) { return std::string(row.param.name); });

// The places on a real disk: the portable copy is looked for there, and the first save's
// folder is made there.
class SettingsFolderOnSave : public ::testing::Test {
protected:
  void SetUp() override { platform_.useRealFileSystem = true; }

  // Gives no system folders, so the tests that use it run without defaults. The user's folder is
  // only named here, not made.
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

  ASSERT_TRUE(SaveSettings(file, {}, platform_).ok);
  // Each level is checked, because a parent made with the default mode would pass a test of the
  // last folder alone.
  for (const char *folder : {"home", "home/.config", "home/.config/zarventa"}) {
    struct stat st {};
    ASSERT_EQ(::stat((tree_ / folder).c_str(), &st), 0) << folder;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
    // 040700 becomes 0700, and a stray extra bit fails the test.
    EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
  }
}

TEST_F(SettingsFolderOnSave, NoFolderIsMadeForAPortableCopyOrTheCommandLineFile) {
  // The parent folder "missing" is never made, so the save has nowhere to write and must report
  // that instead of making it.
  const SettingsFile named = Resolve(tree_ / "missing/other.ini");
  EXPECT_EQ(named.path, tree_ / "missing/other.ini");
  const SaveResult refused = SaveSettings(named, {}, platform_);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, ENOENT) << "the reason is the failed step's own";

  // Written before Resolve is called, because the presence of this file is what moves the choice
  // from the user's folder to the portable copy.
  tree_.Write("bin/Zarventa.ini", "[Config]\n");
  const SettingsFile portable = Resolve();
  EXPECT_EQ(portable.path, tree_ / "bin/Zarventa.ini");
  EXPECT_TRUE(SaveSettings(portable, {}, platform_).ok);

  EXPECT_FALSE(fs::exists(tree_ / "home"));
  EXPECT_FALSE(fs::exists(tree_ / "missing"));
}

// The user's first save starts from the administrator's file, keeping what it holds, and
// writes the user's own copy, which every read takes from then on.
TEST_F(SettingsFolderOnSave, TheFirstSaveCopiesTheDefaultsIntoTheUsersFile) {
  const std::string site = "; the site's groups\n[Config]\nWait=9\n[GroupName]\n0=Site\n";
  tree_.Write("etc/zarventa/Zarventa.ini", site);
  const SettingsFile file = IniFileName(
      {"", tree_.Folder("bin"), tree_ / "home/.config/zarventa/", {tree_ / "etc/zarventa"}},
      platform_);
  ASSERT_EQ(FileToRead(file, platform_), tree_ / "etc/zarventa/Zarventa.ini");

  // Wait and the group repeat the site's values, while Grp_Count is absent from the site's text.
  // The saved file must therefore gain that key inside [Config], right after Wait.
  Configuration config;
  config.GrpCount = 0;
  config.Wait = 9;
  config.Groups = {{"Site", {}}};
  ASSERT_TRUE(SaveSettings(file, config, platform_).ok);
  const std::string saved = testing::ReadFile(file.path);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // saved text begins with this, the site's comment included.
  EXPECT_EQ(saved.rfind("; the site's groups\n[Config]\nWait=9\nGrp_Count=0\n", 0), 0u) << saved;
  // The leading newline makes the header start a line. Its position is left open, as other keys
  // may be written between the two sections.
  EXPECT_NE(saved.find("\n[GroupName]\n0=Site\n"), std::string::npos) << saved;
  EXPECT_EQ(testing::ReadFile(tree_ / "etc/zarventa/Zarventa.ini"), site);
  // The same `file` gave the administrator's path before the save, so the choice is made at each
  // read and not fixed when the place was resolved.
  EXPECT_EQ(FileToRead(file, platform_), file.path);
}

// A folder that cannot be made says why: the step that failed, not a later one.
TEST(MakePrivateFolder, ARefusalKeepsItsReason) {
  const testing::TempTree tree;
  tree.Write("file", "x");
  struct Case {
    const char *name;
    std::string folder;
    int error;
  };
  // The order matters: the first row makes a/b on the way to a/b/c, and the second relies on
  // finding it. In the last row a bare mkdir would give EEXIST, but the expected reason is that
  // the name is not a folder.
  const std::vector<Case> cases{
      {"made with its parents", tree / "a/b/c", 0},
      {"already there", tree / "a/b", 0},
      {"a file in the way", tree / "file/sub", ENOTDIR},
      {"a file at its name", tree / "file", ENOTDIR},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MakePrivateFolder(c.folder).error, c.error) << c.name;
  // Mode 0505: others can enter and list the root but not add to it. Making x then fails with
  // EACCES, whereas going on to y would give ENOENT and hide the real reason.
  fs::permissions(tree.Root(), fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  // Run as an unprivileged user because root bypasses permission bits and would make the folder.
  EXPECT_TRUE(
      testing::AsUnprivilegedUser([&] { return MakePrivateFolder(tree / "x/y").error == EACCES; }));
  // Gives the owner write access again, without which an ordinary user could not remove the
  // entries of the root.
  fs::permissions(tree.Root(), fs::perms::owner_all);
}

} // namespace
} // namespace zarventa
