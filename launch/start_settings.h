// What the start window reads from the file at start-up and after the configuration
// window closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarventa {

struct StartSettings {
  std::int32_t Intval = 0;
  std::optional<std::int32_t> Wait; // read at start-up only
  std::vector<std::string> GroupNames;
  std::int32_t StrtGrp = 0;
};

class Platform;

// Nothing when no file exists at iniPath.
std::optional<StartSettings> ReadStartSettings(Platform &platform, const std::string &iniPath,
                                               bool readWait);

} // namespace zarventa
