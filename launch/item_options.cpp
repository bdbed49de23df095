#include "launch/item_options.h"

#include "launch/config_file.h"
#include "launch/ini_document.h"

#include <algorithm>
#include <array>

namespace zarventa {

namespace {

constexpr std::string_view kDelay = "Delay";
constexpr std::string_view kWeekdays = "Weekdays";
constexpr std::string_view kNetworkWait = "NetworkWait";
constexpr std::string_view kSkipIfRunning = "SkipIfRunning";

std::int32_t Seconds(std::string_view value, std::int32_t max) {
  return std::clamp(StrToIntDef(value, 0), 0, max);
}

} // namespace

std::optional<std::pair<std::int64_t, std::string_view>> ParseOptionKey(std::string_view key) {
  const auto dot = key.find('.');
  if (dot == std::string_view::npos || dot + 1 == key.size())
    return std::nullopt;
  // Items are numbered from 1.
  const auto number = CanonicalNumber(key.substr(0, dot));
  if (!number || *number == 0)
    return std::nullopt;
  return std::pair{*number, key.substr(dot + 1)};
}

void ReadOption(std::string_view name, std::string_view value, ItemOptions &options) {
  if (SameName(name, kDelay))
    options.DelaySeconds = Seconds(value, kMaxDelaySeconds);
  else if (SameName(name, kWeekdays))
    options.Weekdays = WeekdaysFromText(value);
  else if (SameName(name, kNetworkWait))
    options.NetworkWaitSeconds = Seconds(value, kMaxNetworkWaitSeconds);
  else if (SameName(name, kSkipIfRunning))
    options.SkipIfRunning = value == "1";
  else
    options.Unknown.emplace_back(name, value);
}

std::vector<std::pair<std::string, std::string>> StoredOptions(const ItemOptions &options) {
  std::vector<std::pair<std::string, std::string>> stored;
  if (options.DelaySeconds != 0)
    stored.emplace_back(kDelay, std::to_string(options.DelaySeconds));
  if (options.Weekdays != kEveryDay)
    stored.emplace_back(kWeekdays, WeekdaysText(options.Weekdays));
  if (options.NetworkWaitSeconds != 0)
    stored.emplace_back(kNetworkWait, std::to_string(options.NetworkWaitSeconds));
  if (options.SkipIfRunning)
    stored.emplace_back(kSkipIfRunning, "1");
  stored.insert(stored.end(), options.Unknown.begin(), options.Unknown.end());
  return stored;
}

std::string WeekdaysText(std::uint8_t weekdays) {
  std::string text;
  for (int day = 0; day < 7; ++day)
    if ((weekdays & (1u << day)) != 0)
      text.push_back(static_cast<char>('1' + day));
  // No day at all cannot be stored as no digits, which would read as every day.
  return text.empty() ? "0" : text;
}

std::uint8_t WeekdaysFromText(std::string_view text) {
  unsigned mask = 0;
  bool none = false;
  for (const char c : text) {
    if (c >= '1' && c <= '7')
      mask |= 1u << (c - '1');
    else if (c == '0')
      none = true;
  }
  if (mask == 0 && !none)
    return kEveryDay;
  return static_cast<std::uint8_t>(mask);
}

} // namespace zarventa
