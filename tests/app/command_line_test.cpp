// The command line, parsed without a display, and the group --group names.
#include "app/command_line.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace zarventa {
namespace {

using Action = CommandLine::Action;

struct LineCase {
  const char *name;
  std::vector<std::string> arguments; // after the program name, as bytes
  Action action;
  std::string configFile;
  std::optional<std::string> group;
  bool runNow;
  std::optional<bool> autostart;
  const char *errorPart; // a part of the message, for errors
  CommandLine::ImportMode importMode = CommandLine::ImportMode::Import;
  std::vector<std::string> importNames = {};
};

class ParseCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLineTest, GivesTheAction) {
  const LineCase &c = GetParam();
  std::vector<std::string> arguments{"Zarventa"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const CommandLine line = ParseCommandLine(arguments);
  EXPECT_EQ(line.action, c.action) << line.error;
  EXPECT_EQ(line.configFile, c.configFile);
  EXPECT_EQ(line.group, c.group);
  EXPECT_EQ(line.runNow, c.runNow);
  EXPECT_EQ(line.autostart, c.autostart);
  EXPECT_EQ(line.importMode, c.importMode);
  EXPECT_EQ(line.importNames, c.importNames);
  EXPECT_NE(line.error.find(c.errorPart), std::string::npos) << line.error;
}

const std::string kCwd = std::filesystem::current_path().string();

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLineTest,
    ::testing::Values(
        LineCase{"NothingStartsTheWindow", {}, Action::Start, "", {}, false, {}, ""},
        LineCase{"Help", {"--help"}, Action::Help, "", {}, false, {}, ""},
        LineCase{"ShortHelp", {"-h"}, Action::Help, "", {}, false, {}, ""},
        LineCase{
            "HelpWinsOverAnAction", {"--dry-run", "--help"}, Action::Help, "", {}, false, {}, ""},
        LineCase{"Version", {"--version"}, Action::Version, "", {}, false, {}, ""},
        LineCase{"ConfigIsMadeAbsolute",
                 {"--config", "sub/../my.ini"},
                 Action::Start,
                 kCwd + "/my.ini",
                 {},
                 false,
                 {},
                 ""},
        // File names and group names are bytes, not text: none is decoded on the way.
        LineCase{"ConfigThatIsNotUtf8KeepsItsBytes",
                 {"--config", "/srv/caf\xE9/\xFF\xFE.ini"},
                 Action::Start,
                 "/srv/caf\xE9/\xFF\xFE.ini",
                 {},
                 false,
                 {},
                 ""},
        LineCase{"RelativeConfigThatIsNotUtf8",
                 {"--config=d\xE9j\xE0/../\x82\xA0.ini"},
                 Action::Start,
                 kCwd + "/\x82\xA0.ini",
                 {},
                 false,
                 {},
                 ""},
        LineCase{"GroupKeepsItsBytes",
                 {"--group", "\x92\xA9", "--dry-run"},
                 Action::DryRun,
                 "",
                 "\x92\xA9",
                 false,
                 {},
                 ""},
        LineCase{"JapaneseGroupName", {"--group=朝"}, Action::Start, "", "朝", false, {}, ""},
        LineCase{"ConfigWithEquals",
                 {"--config=/etc/z.ini"},
                 Action::Start,
                 "/etc/z.ini",
                 {},
                 false,
                 {},
                 ""},
        LineCase{"GroupAndRunNow",
                 {"--group", "Evening", "--run-now"},
                 Action::Start,
                 "",
                 "Evening",
                 true,
                 {},
                 ""},
        LineCase{
            "DryRunOfAGroup", {"--dry-run", "--group=1"}, Action::DryRun, "", "1", false, {}, ""},
        LineCase{"AutostartOn", {"--autostart", "on"}, Action::Autostart, "", {}, false, true, ""},
        LineCase{"AutostartOffWithEquals",
                 {"--autostart=off"},
                 Action::Autostart,
                 "",
                 {},
                 false,
                 false,
                 ""},
        LineCase{"AutostartAloneAsksTheState",
                 {"--autostart"},
                 Action::Autostart,
                 "",
                 {},
                 false,
                 {},
                 ""},
        LineCase{"AutostartKeepsTheConfig",
                 {"--config", "/a.ini", "--autostart", "on"},
                 Action::Autostart,
                 "/a.ini",
                 {},
                 false,
                 true,
                 ""},
        LineCase{"ImportAutostart",
                 {"--config", "/a.ini", "--import-autostart"},
                 Action::ImportAutostart,
                 "/a.ini",
                 {},
                 false,
                 {},
                 ""},
        LineCase{"ImportAutostartHide",
                 {"--import-autostart", "hide"},
                 Action::ImportAutostart,
                 "",
                 {},
                 false,
                 {},
                 "",
                 CommandLine::ImportMode::Hide},
        LineCase{"ImportAutostartUndoWithEquals",
                 {"--import-autostart=undo"},
                 Action::ImportAutostart,
                 "",
                 {},
                 false,
                 {},
                 "",
                 CommandLine::ImportMode::Undo},
        LineCase{"ImportAutostartWithAnotherWord",
                 {"--import-autostart", "on"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "hide or undo, then entry names (NAME.desktop), not 'on'"},
        LineCase{"ImportAutostartHideNamedEntries",
                 {"--import-autostart", "hide", "a.desktop", "b\xFF.desktop"},
                 Action::ImportAutostart,
                 "",
                 {},
                 false,
                 {},
                 "",
                 CommandLine::ImportMode::Hide,
                 {"a.desktop", "b\xFF.desktop"}},
        LineCase{"ImportAutostartNamedEntriesWithoutHide",
                 {"--import-autostart", "a.desktop"},
                 Action::ImportAutostart,
                 "",
                 {},
                 false,
                 {},
                 "",
                 CommandLine::ImportMode::Import,
                 {"a.desktop"}},
        LineCase{"ImportAutostartUndoTakesNoNames",
                 {"--import-autostart", "undo", "a.desktop"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "not 'undo'"},
        LineCase{"ImportAutostartNameIsAFileNameNotAPath",
                 {"--import-autostart", "hide", "../a.desktop"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "not '../a.desktop'"},
        LineCase{"ImportAutostartTogetherWithAutostart",
                 {"--autostart", "--import-autostart"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "one at a time"},
        LineCase{"UnknownOptionIsNamed",
                 {"--frobnicate"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "frobnicate"},
        LineCase{"ToolkitPlatformOptionIsUnknown",
                 {"-platform", "offscreen"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "'platform'"},
        LineCase{"ToolkitStyleOptionIsUnknown",
                 {"-style=fusion"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "'style'"},
        LineCase{"ConfigWithoutItsFile", {"--config"}, Action::Error, "", {}, false, {}, "config"},
        LineCase{"AutostartWithAnotherWord",
                 {"--autostart", "maybe"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "maybe"},
        LineCase{"AStrayArgument", {"stray"}, Action::Error, "", {}, false, {}, "stray"},
        LineCase{"AStrayArgumentIsNamedByItsBytes",
                 {"st\xFFray"},
                 Action::Error,
                 "",
                 {},
                 false,
                 {},
                 "'st\xFFray'"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(UsageText, NamesTheProgramAndEveryOptionButNoToolkitOnes) {
  const QString text = UsageText();
  EXPECT_TRUE(text.startsWith("Usage: Zarventa ")) << text.toStdString();
  for (const char *option : {"--help", "--version", "--config", "--group", "--run-now", "--dry-run",
                             "--autostart", "--import-autostart"})
    EXPECT_TRUE(text.contains(option)) << option;
  EXPECT_FALSE(text.contains("help-all"));
  EXPECT_EQ(VersionText(), "Zarventa 1.0.0");
}

// After the options, under a heading that help2man makes the manual page's FILES section.
TEST(UsageText, NamesTheFilesItUsesUnderAFilesHeading) {
  const QString text = UsageText();
  const qsizetype files = text.indexOf("\nFiles:\n");
  ASSERT_GT(files, text.indexOf("Options:")) << text.toStdString();
  const QString section = text.mid(files);
  for (const char *file :
       {"~/.config/zarventa/Zarventa.ini", "$XDG_CONFIG_HOME/zarventa/Zarventa.ini",
        "beside the executable", "--config FILE", "/etc/xdg/zarventa/Zarventa.ini",
        "$XDG_CONFIG_DIRS", "~/.local/state/zarventa/launch.log", "$XDG_STATE_HOME", "launch.log.1",
        "1 MiB", "~/.config/autostart/org.zarventa.Zarventa.desktop",
        "~/.local/share/zarventa/autostart/", "$XDG_DATA_HOME/zarventa/autostart/",
        "X-Zarventa-Hidden=true"})
    EXPECT_TRUE(section.contains(file)) << file;
  // help2man makes a tagged paragraph of a name indented by two blanks and its text below
  // it indented by twenty; and the lines fit a terminal.
  for (const QString &line : section.split('\n').mid(2)) {
    const qsizetype indent = line.size() - line.trimmed().size();
    EXPECT_TRUE(line.isEmpty() || indent == 2 || indent == 20) << line.toStdString();
    EXPECT_LE(line.size(), 79) << line.toStdString();
  }
}

struct GroupCase {
  const char *name;
  const char *wanted;
  std::optional<int> expected;
};

class FindGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FindGroupTest, ByNumberThenByName) {
  const std::vector<std::string> names{"Morning", "", "7", "Morning", "朝"};
  EXPECT_EQ(FindGroup(names, GetParam().wanted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, FindGroupTest,
    ::testing::Values(GroupCase{"NumberIsTheIndex", "1", 1}, GroupCase{"FirstIndex", "0", 0},
                      GroupCase{"NameTakesTheFirstOfThatName", "Morning", 0},
                      GroupCase{"JapaneseName", "朝", 4},
                      GroupCase{"NumberBeyondTheGroupsIsAName", "7", 2},
                      GroupCase{"NegativeNumberIsNoIndex", "-1", std::nullopt},
                      GroupCase{"NamesMatchExactly", "morning", std::nullopt},
                      GroupCase{"HugeNumber", "99999999999999999999", std::nullopt},
                      GroupCase{"EmptyTextIsTheEmptyName", "", 1}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace zarventa
