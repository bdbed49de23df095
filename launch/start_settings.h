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

// What is left of the countdown, in milliseconds, for a stored Wait in seconds counted
// from the program's start, `elapsedMilliseconds` ago: a login's wait is not lengthened by
// the time the program took to show its window (none left when that was longer). Nothing
// for a wait that cannot count down: 0 (the window waits for the user), a negative one,
// or one whose milliseconds leave the 32-bit range.
std::optional<std::int32_t> CountdownInterval(std::int32_t waitSeconds,
                                              std::uint64_t elapsedMilliseconds = 0);

} // namespace zarventa
