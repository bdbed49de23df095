// An item's options as stored beside its line: key names, the values a hand-edited file
// may hold, and what a save writes back.
#include "launch/item_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zarventa {
namespace {

TEST(ItemOptionKeys, NumberDotNameOnly) {
  using Key = std::optional<std::pair<std::int64_t, std::string_view>>;
  EXPECT_EQ(ParseOptionKey("1.Delay"), (Key{{1, "Delay"}}));
  EXPECT_EQ(ParseOptionKey("4294967296.x.y"), (Key{{4294967296, "x.y"}}));
  for (const char *other : {"1", "Delay", ".Delay", "1.", "01.Delay", "0x1.Delay", "1a.Delay",
                            "12345678901.Delay", "Prg_Count"})
    EXPECT_EQ(ParseOptionKey(other), std::nullopt) << other;
}

struct ValueCase {
  const char *name;
  const char *key;
  const char *value;
  ItemOptions read;
};

TEST(ItemOptionValues, HandWrittenValuesReadAsTheNearestSenseOrTheDefault) {
  const ValueCase cases[] = {
      {"delay", "Delay", "30", {30}},
      {"delay in any letter case", "dELAY", "30", {30}},
      {"delay above the bound", "Delay", "99999", {kMaxDelaySeconds}},
      {"negative delay", "Delay", "-5", {0}},
      {"delay that is no number, kept as written",
       "Delay",
       "soon",
       {0, kEveryDay, 0, false, {{"Delay", "soon"}}}},
      // Came from a fault: past 32 bits the value read as no delay, and the save removed it.
      {"delay past 32 bits", "Delay", "99999999999", {kMaxDelaySeconds}},
      {"delay of many digits", "Delay", "000000000000000000000000000000007", {7}},
      {"negative delay past 32 bits", "Delay", "-99999999999", {0}},
      {"delay in hexadecimal", "Delay", "0x10", {16}},
      {"weekdays", "Weekdays", "67", {0, 0b1100000}},
      {"weekdays in any order, with other characters", "Weekdays", "5, 1 9", {0, 0b0010001}},
      {"weekdays naming no day, kept as written",
       "Weekdays",
       "x",
       {0, kEveryDay, 0, false, {{"Weekdays", "x"}}}},
      {"no day at all", "Weekdays", "0", {0, 0}},
      {"network wait", "NetworkWait", "120", {0, kEveryDay, 120}},
      {"network wait above the bound",
       "NetworkWait",
       "86400",
       {0, kEveryDay, kMaxNetworkWaitSeconds}},
      {"skip if running", "SkipIfRunning", "1", {0, kEveryDay, 0, true}},
      {"skip if running, any other text, kept as written",
       "SkipIfRunning",
       "yes",
       {0, kEveryDay, 0, false, {{"SkipIfRunning", "yes"}}}},
      {"network wait past 32 bits",
       "NetworkWait",
       "4294967296",
       {0, kEveryDay, kMaxNetworkWaitSeconds}},
      {"unknown", "Colour", "blue", {0, kEveryDay, 0, false, {{"Colour", "blue"}}}},
      {"condition, as written",
       "Condition",
       "unless-exists  gnome-initial-setup-done",
       {0, kEveryDay, 0, false, {}, "unless-exists  gnome-initial-setup-done"}},
      {"condition not checked, kept all the same",
       "condition",
       "GSettings org.gnome.desktop.a11y.applications screen-reader-enabled",
       {0,
        kEveryDay,
        0,
        false,
        {},
        "GSettings org.gnome.desktop.a11y.applications "
        "screen-reader-enabled"}},
  };
  for (const ValueCase &c : cases) {
    ItemOptions options;
    ReadOption(c.key, c.value, options);
    EXPECT_EQ(options, c.read) << c.name;
  }
}

TEST(ItemOptionValues, OnlyWhatDiffersFromTheDefaultIsStoredAndReadsBack) {
  EXPECT_TRUE(StoredOptions({}).empty());
  const ItemOptions all{5, 0b0011111, 60, true, {{"Later", "x"}}, "if-exists a b/c"};
  const auto stored = StoredOptions(all);
  EXPECT_EQ(stored,
            (std::vector<std::pair<std::string, std::string>>{{"Delay", "5"},
                                                              {"Weekdays", "12345"},
                                                              {"NetworkWait", "60"},
                                                              {"SkipIfRunning", "1"},
                                                              {"Condition", "if-exists a b/c"},
                                                              {"Later", "x"}}));
  ItemOptions back;
  for (const auto &[key, value] : stored)
    ReadOption(key, value, back);
  EXPECT_EQ(back, all);
  // A value kept as written gives way to the option once it is set.
  EXPECT_EQ(StoredOptions({0, kEveryDay, 0, false, {{"delay", "soon"}}}),
            (std::vector<std::pair<std::string, std::string>>{{"delay", "soon"}}));
  EXPECT_EQ(StoredOptions({9, kEveryDay, 0, false, {{"delay", "soon"}}}),
            (std::vector<std::pair<std::string, std::string>>{{"Delay", "9"}}));
  EXPECT_EQ(StoredOptions({0, 0}),
            (std::vector<std::pair<std::string, std::string>>{{"Weekdays", "0"}}));
}

TEST(AutostartConditions, ReadAsTheDesktopReadsThem) {
  using Kind = AutostartCondition::Kind;
  const struct {
    const char *text;
    Kind kind;
    const char *argument;
  } cases[] = {
      {"", Kind::None, ""},
      {"  \t", Kind::None, ""},
      {"if-exists foo", Kind::IfExists, "foo"},
      {"IF-EXISTS foo", Kind::IfExists, "foo"},
      {"unless-exists  \tsub dir/file", Kind::UnlessExists, "sub dir/file"},
      {"unless-exists /etc/absolute", Kind::UnlessExists, "/etc/absolute"},
      {"if-exists", Kind::IfExists, ""},
      {"GSettings org.gnome.x key", Kind::NotChecked, "org.gnome.x key"},
      {"GNOME3 if-session gnome", Kind::NotChecked, "if-session gnome"},
      {"if-existsfoo", Kind::NotChecked, ""},
  };
  for (const auto &c : cases) {
    const AutostartCondition read = ParseCondition(c.text);
    EXPECT_EQ(read.kind, c.kind) << c.text;
    EXPECT_EQ(read.argument, c.argument) << c.text;
  }
}

} // namespace
} // namespace zarventa
