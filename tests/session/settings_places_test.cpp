// The places the settings may live in that the environment does not name: the folder of
// the running executable.
#include "session/settings_places.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zarventa {
namespace {

TEST(SettingsPlaces, ExecutableFolderHoldsThisTestProgram) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "settings_places_test"));
}

} // namespace
} // namespace zarventa
