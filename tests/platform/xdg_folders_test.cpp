// The XDG base folders from the environment: an absolute value, else the default under
// HOME or the system's default list. A relative value is ignored, as the XDG rules ask,
// and without a home folder the user's folders are empty.
#include "platform/xdg_folders.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarventa {
namespace {

using Folders = std::vector<std::string>;
// Checks the six folder queries against a table of environments. A row holds one optional value
// for each variable listed here, in this order, and the folders expected from them. The test puts
// all seven variables into the row's state before the first query, so nothing from the surrounding
// environment reaches a result, and the guards put the old values back at the end.
constexpr std::array kVariables{"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                "XDG_STATE_HOME", "XDG_CACHE_HOME",  "XDG_CONFIG_DIRS",
                                "XDG_DATA_DIRS"};

struct FoldersCase {
  const char *name;
  // Position i belongs to kVariables[i], and positions a row leaves out are nullopt, which unsets
  // the variable. So {"/home/u"} sets HOME and unsets the other six. An empty string is another
  // case: the variable is set, but to nothing.
  std::array<std::optional<std::string>, kVariables.size()> environment; // as kVariables
  std::string configHome, dataHome, stateHome, cacheHome;
  Folders configDirs, dataDirs;
};

class XdgFolders : public ::testing::TestWithParam<FoldersCase> {};

TEST_P(XdgFolders, FollowTheBaseDirectoryRules) {
  const FoldersCase &c = GetParam();
  // The guards must outlive the queries below. Holding them by pointer lets the vector grow
  // without copying or moving a guard, which would disturb its restoring.
  std::vector<std::unique_ptr<testing::ScopedEnv>> environment;
  for (std::size_t i = 0; i < kVariables.size(); ++i)
    environment.push_back(std::make_unique<testing::ScopedEnv>(kVariables[i], c.environment[i]));
  EXPECT_EQ(XdgConfigHome(), c.configHome);
  EXPECT_EQ(XdgDataHome(), c.dataHome);
  EXPECT_EQ(XdgStateHome(), c.stateHome);
  EXPECT_EQ(XdgCacheHome(), c.cacheHome);
  EXPECT_EQ(XdgConfigDirs(), c.configDirs);
  EXPECT_EQ(XdgDataDirs(), c.dataDirs);
}

// Expected when a list variable yields no absolute element. In the row of relative values
// "rel:/a:./b" still yields /a, so only the data list falls back there.
const Folders kEtcXdg{"/etc/xdg"};
const Folders kShare{"/usr/local/share", "/usr/share"};
const std::string kNone; // no folder: no home folder to put it under

// Slashes at the end are cut and empty list elements dropped: "/s//" gives /s, and "/x::/y/" gives
// /x and /y. "~/k" is not expanded and so counts as relative.
INSTANTIATE_TEST_SUITE_P(
    Environments, XdgFolders,
    ::testing::Values(
        FoldersCase{"Defaults",
                    {"/home/u"},
                    "/home/u/.config",
                    "/home/u/.local/share",
                    "/home/u/.local/state",
                    "/home/u/.cache",
                    kEtcXdg,
                    kShare},
        FoldersCase{"AbsoluteValuesWithoutTrailingSlashes",
                    {"/home/u", "/c/", "/d", "/s//", "/k", "/a/:/b", "/x::/y/"},
                    "/c",
                    "/d",
                    "/s",
                    "/k",
                    {"/a", "/b"},
                    {"/x", "/y"}},
        FoldersCase{"RelativeValuesAreIgnored",
                    {"/home/u", "c", "./d", "s", "~/k", "rel:/a:./b", "share"},
                    "/home/u/.config",
                    "/home/u/.local/share",
                    "/home/u/.local/state",
                    "/home/u/.cache",
                    {"/a"},
                    kShare},
        FoldersCase{"EmptyValuesAreDefaults",
                    {"/home/u/", "", "", "", "", "", ""},
                    "/home/u/.config",
                    "/home/u/.local/share",
                    "/home/u/.local/state",
                    "/home/u/.cache",
                    kEtcXdg,
                    kShare},
        FoldersCase{"NoHomeFolder",
                    {std::nullopt, std::nullopt, "/d"},
                    kNone,
                    "/d",
                    kNone,
                    kNone,
                    kEtcXdg,
                    kShare},
        FoldersCase{
            "RelativeHomeIsNoHomeFolder", {"home/u"}, kNone, kNone, kNone, kNone, kEtcXdg, kShare},
        FoldersCase{"NotUtf8KeepsItsBytes",
                    {"/home/\xFF", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "/\xE9"},
                    "/home/\xFF/.config",
                    "/home/\xFF/.local/share",
                    "/home/\xFF/.local/state",
                    "/home/\xFF/.cache",
                    {"/\xE9"},
                    kShare}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace zarventa
