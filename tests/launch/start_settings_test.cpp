// What the start window reads from the file, and how long its countdown runs.
#include "launch/start_settings.h"

#include "fake_platform.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarventa {
namespace {

using testing::TempTree;

TEST(StartSettings, ReadFromTheFileWithTheStartWindowsDefaults) {
  const TempTree tree;
  const std::string ini = tree.Write("Zarventa.ini", "[Config]\nGrp_Count=2\nIntval=300\n"
                                                     "StrtGrp=1\nWait=0x1E\n"
                                                     "[GroupName]\n0=\n2=Two\n");
  testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  const auto start = ReadStartSettings(platform, ini, true);
  ASSERT_TRUE(start.has_value());
  // A missing name keeps its place, so that list position and group index agree.
  EXPECT_EQ(start->GroupNames, (std::vector<std::string>{"", "", "Two"}));
  EXPECT_EQ(start->Intval, 300);
  EXPECT_EQ(start->Wait, 30);
  EXPECT_EQ(start->StrtGrp, 1);
  EXPECT_EQ(ReadStartSettings(platform, ini, false)->Wait, std::nullopt);

  const std::string bare = tree.Write("Bare.ini", "; nothing\n");
  const auto defaults = ReadStartSettings(platform, bare, true);
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(defaults->Wait, 5);
  EXPECT_EQ(defaults->Intval, 0);
  EXPECT_EQ(defaults->StrtGrp, 0);
  EXPECT_TRUE(defaults->GroupNames.empty());
}

// Without a usable file the window waits as it does without one, and never blocks.
TEST(StartSettings, NoneWithoutAUsableFile) {
  const TempTree tree;
  testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  const std::string large = tree.Write("Large.ini", "[Config]\nWait=1\n");
  std::filesystem::resize_file(large, (std::uint64_t{256} << 20) + 1);
  for (const std::string &path :
       {tree / "none.ini", tree.Fifo("Fifo.ini"), tree.Folder("Folder.ini"), large}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadStartSettings(platform, path, true), std::nullopt) << path;
    ::testing::internal::GetCapturedStderr();
  }
}

TEST(CountdownInterval, OnlyAWaitThatCanFireCountsDown) {
  const std::vector<std::pair<std::int32_t, std::optional<std::int32_t>>> cases = {
      {5, 5000},
      {1, 1000},
      {2147483, 2147483000},
      {0, std::nullopt},
      {-1, std::nullopt},
      {2147484, std::nullopt},
      {std::numeric_limits<std::int32_t>::max(), std::nullopt},
      {std::numeric_limits<std::int32_t>::min(), std::nullopt},
  };
  for (const auto &[wait, interval] : cases)
    EXPECT_EQ(CountdownInterval(wait), interval) << "wait " << wait;
}

TEST(CountdownInterval, CountsFromTheProgramsStart) {
  const struct {
    std::int32_t wait;
    std::uint64_t elapsed;
    std::optional<std::int32_t> interval;
  } cases[] = {
      {5, 180, 4820},
      {5, 4999, 1},
      {5, 5000, 0}, // a start slower than its wait runs at once
      {1, 60000, 0},
      {2147483, 1000, 2147482000},
      {0, 180, std::nullopt}, // still waits for the user
      {-1, 180, std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CountdownInterval(c.wait, c.elapsed), c.interval)
        << "wait " << c.wait << ", " << c.elapsed << " ms after the start";
}

} // namespace
} // namespace zarventa
