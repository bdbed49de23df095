// What the start window reads from the file at start-up and after the configuration
// window closes, and how long its countdown runs.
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

// Nothing when no file exists at iniPath, or when the file there cannot be used (it is
// then said on standard error): the window waits as it does without a file.
std::optional<StartSettings> ReadStartSettings(Platform &platform, const std::string &iniPath,
                                               bool readWait);

// The countdown in milliseconds for a stored Wait in seconds; nothing for a wait that
// cannot count down: 0 (a timer would fire at once), a negative one, or one whose
// milliseconds leave the 32-bit range.
std::optional<std::int32_t> CountdownInterval(std::int32_t waitSeconds);

} // namespace zarventa
