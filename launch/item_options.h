// What an item may ask beyond its line: a delay of its own, the weekdays it runs on, a
// wait for the network, no second copy of a program that already runs, and the condition
// of the login item it was taken over from. They are
// stored beside the item line, as keys "<number>.<name>" in the group's section, so the
// line itself stays readable by every older reader of the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarventa {

inline constexpr std::uint8_t kEveryDay = 0x7F; // bit 0 Monday ... bit 6 Sunday
inline constexpr std::int32_t kMaxDelaySeconds = 3600;
inline constexpr std::int32_t kMaxNetworkWaitSeconds = 3600;

// Every option off by default; a default option is not stored.
struct ItemOptions {
  std::int32_t DelaySeconds = 0; // before the item, on top of the group's pause
  std::uint8_t Weekdays = kEveryDay;
  std::int32_t NetworkWaitSeconds = 0; // 0: the item does not wait
  bool SkipIfRunning = false;
  // Keys of the item that this version does not know, name (after "<number>.") and value
  // as stored, in file order: they travel with the item and are written back.
  std::vector<std::pair<std::string, std::string>> Unknown;
  // An autostart condition as the desktop entry wrote it ("unless-exists FILE"); empty for
  // none. Only the file conditions are checked (see ParseCondition).
  std::string Condition;

  friend bool operator==(const ItemOptions &, const ItemOptions &) = default;
};

// The item number and the option name of a key "<number>.<name>" (the number as the
// program writes numbers, the name not empty); nothing for any other key.
std::optional<std::pair<std::int64_t, std::string_view>> ParseOptionKey(std::string_view key);

// Takes one stored option into `options`. A known option whose value is out of range is
// held to the nearer end; one that is no number, or weekdays that name no day, read as
// the default.
void ReadOption(std::string_view name, std::string_view value, ItemOptions &options);

// The option keys to store, name and value: the ones not at their default, then the
// unknown ones.
std::vector<std::pair<std::string, std::string>> StoredOptions(const ItemOptions &options);

// Whether the options let the item run at all. One that may run on no day is refused by
// the editor; read from a hand-edited file it stays as written and is skipped every day.
inline bool RunsOnSomeDay(const ItemOptions &options) {
  return (options.Weekdays & kEveryDay) != 0;
}

// A number of seconds as a file may hold it, within 0..max: one past either end, however
// many digits it has, is that end. Nothing for a text that is no number.
std::optional<std::int32_t> SecondsOption(std::string_view text, std::int32_t max);

// An autostart condition read as the desktop reads it: its first word (any letter case)
// names the kind, the rest, blanks before it gone, is the argument. if-exists and
// unless-exists take a file, relative paths inside $XDG_CONFIG_HOME; any other kind
// (GSettings, "GNOME3 if-session") is kept but not checked.
struct AutostartCondition {
  enum class Kind { None, IfExists, UnlessExists, NotChecked } kind = Kind::None;
  std::string argument;
};
AutostartCondition ParseCondition(std::string_view text);

// Weekdays as stored: the ISO numbers of the days, Monday 1 to Sunday 7 ("12345").
std::string WeekdaysText(std::uint8_t weekdays);
std::uint8_t WeekdaysFromText(std::string_view text);

} // namespace zarventa
