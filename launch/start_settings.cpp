#include "launch/start_settings.h"

#include "launch/config_file.h"
#include "launch/platform.h"

namespace zarventa {

std::optional<StartSettings> ReadStartSettings(Platform &platform, const std::string &iniPath,
                                               bool readWait) {
  if (!platform.FileExists(iniPath))
    return std::nullopt;

  const ConfigReader reader(iniPath);
  StartSettings settings;
  settings.Intval = reader.ReadInteger("Config", "Intval", 0);
  if (readWait)
    settings.Wait = reader.ReadInteger("Config", "Wait", 5);
  const std::int32_t last = reader.LastGroupIndex(reader.ReadInteger("Config", "Grp_Count", -1));
  // A missing name still takes its place, so that list position and group index agree.
  for (std::int32_t k = 0; k <= last; ++k)
    settings.GroupNames.push_back(reader.ReadString("GroupName", std::to_string(k), ""));
  settings.StrtGrp = reader.ReadInteger("Config", "StrtGrp", 0);
  return settings;
}

} // namespace zarventa
