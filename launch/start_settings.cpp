/*
 * Reads the start window's values through a single reader and works out the rest of a countdown.
 * ReadStartSettings gives a filled StartSettings or nothing, and CountdownInterval is arithmetic
 * on its arguments alone.
 */
#include "launch/start_settings.h"

#include "launch/config_file.h"
#include "launch/platform.h"

#include <limits>

namespace zarventa {

std::optional<StartSettings> ReadStartSettings(Platform &platform, const std::string &iniPath,
                                               bool readWait) {
  if (!platform.FileExists(iniPath))
    return std::nullopt;

  const ConfigReader reader(iniPath);
  if (!reader.Usable())
    return std::nullopt;
  StartSettings settings;
  settings.Intval = reader.ReadInteger("Config", "Intval", 0);
  if (readWait)
    settings.Wait = reader.ReadInteger("Config", "Wait", 5);
  settings.GroupNames = ReadGroupNames(reader, MissingGroupName::Empty);
  settings.StrtGrp = reader.ReadInteger("Config", "StrtGrp", 0);
  return settings;
}

std::optional<std::int32_t> CountdownInterval(std::int32_t waitSeconds,
                                              std::uint64_t elapsedMilliseconds) {
  // Multiplied in 64 bits so that the range test sees the true product: 2147484 s gives
  // 2147484000, above 2147483647.
  const std::int64_t ms = std::int64_t{waitSeconds} * 1000;
  if (ms <= 0 || ms > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  // Tested before the subtraction, which therefore stays positive: 5 s with 1200 ms gone leaves
  // 3800.
  if (elapsedMilliseconds >= static_cast<std::uint64_t>(ms))
    return 0;
  return static_cast<std::int32_t>(ms - static_cast<std::int64_t>(elapsedMilliseconds));
}

} // namespace zarventa
