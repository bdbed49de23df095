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
constexpr std::string_view kCondition = "Condition";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int32_t> SecondsOption(std::string_view text, std::int32_t max) {
  std::string_view s = text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+'))
    s.remove_prefix(1);
  if (!s.empty() && std::all_of(s.begin(), s.end(), IsDigit)) {
    // However many digits: a count past the bound is the longest wait, never none.
    while (s.size() > 1 && s.front() == '0')
      s.remove_prefix(1);
    if (negative)
      return 0;
    std::int64_t value = 0;
    for (const char c : s) {
      value = value * 10 + (c - '0');
      if (value > max)
        return max;
    }
    return static_cast<std::int32_t>(value);
  }
  // The other forms the profile functions read (hexadecimal); two defaults tell a
  // number from a text that is none.
  const std::int32_t read = StrToIntDef(text, 0);
  if (read == StrToIntDef(text, 1))
    return std::clamp(read, 0, max);
  return std::nullopt;
}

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
  // A value that is not understood reads as the default and is kept as it is written, so
  // that a save does not take it for the default and remove it.
  bool understood = true;
  if (SameName(name, kDelay)) {
    const auto seconds = SecondsOption(value, kMaxDelaySeconds);
    understood = seconds.has_value();
    options.DelaySeconds = seconds.value_or(0);
  } else if (SameName(name, kWeekdays)) {
    understood = value.empty() || std::any_of(value.begin(), value.end(),
                                              [](char c) { return c >= '0' && c <= '7'; });
    options.Weekdays = WeekdaysFromText(value);
  } else if (SameName(name, kNetworkWait)) {
    const auto seconds = SecondsOption(value, kMaxNetworkWaitSeconds);
    understood = seconds.has_value();
    options.NetworkWaitSeconds = seconds.value_or(0);
  } else if (SameName(name, kSkipIfRunning)) {
    understood = value.empty() || value == "0" || value == "1";
    options.SkipIfRunning = value == "1";
  } else if (SameName(name, kCondition)) {
    options.Condition = value;
  } else {
    understood = false;
  }
  if (!understood)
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
  if (!options.Condition.empty())
    stored.emplace_back(kCondition, options.Condition);
  // A value kept because it was not understood gives way to the option set since.
  for (const auto &unknown : options.Unknown)
    if (std::none_of(stored.begin(), stored.end(), [&unknown](const auto &known) {
          return SameName(known.first, unknown.first);
        }))
      stored.push_back(unknown);
  return stored;
}

AutostartCondition ParseCondition(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos)
    return {};
  text.remove_prefix(start);
  const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
  const std::string_view kind = text.substr(0, end);
  std::string_view argument = text.substr(end);
  argument.remove_prefix(std::min(argument.find_first_not_of(kBlanks), argument.size()));
  using Kind = AutostartCondition::Kind;
  if (SameName(kind, "if-exists"))
    return {Kind::IfExists, std::string(argument)};
  if (SameName(kind, "unless-exists"))
    return {Kind::UnlessExists, std::string(argument)};
  return {Kind::NotChecked, std::string(argument)};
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
