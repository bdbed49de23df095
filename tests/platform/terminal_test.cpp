// Which terminal a Terminal=true entry runs in, on fixture PATH folders holding stand-ins
// for the installed terminals.
#include "platform/terminal.h"

#include "temp_tree.h"

#include <gtest/gtest.h>

namespace zarventa {
namespace {

using testing::TempTree;

// Checks TerminalPrefix row by row: which programs lie in a temporary folder, what the terminal
// variable says, and which leading command words must come back. The test fills the folder first,
// then replaces "@" in the row with its real path and hands the same folder over as the search
// path. The result is compared word for word, so both the chosen terminal and its run option
// count.
struct TerminalCase {
  const char *name;
  std::vector<std::string> installed; // programs in the PATH folder
  std::string terminalVariable;       // "@" stands for the PATH folder
  std::vector<std::string> prefix;    // the same; empty: no terminal
};

void PrintTo(const TerminalCase &c, std::ostream *os) {
  *os << c.name;
}

class TerminalTable : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalTable, FindsTheTerminalAndItsRunOption) {
  TempTree t;
  const std::string bin = t.Folder("bin");
  // Present in every row but without the execute bit. The NoneRunnable row names it in the
  // variable and still expects no terminal, so a file that merely exists must not count.
  t.Write("bin/not-runnable", "no execute bit\n");
  for (const std::string &program : GetParam().installed)
    t.Write("bin/" + program, "#!/bin/sh\n", true);
  // Rows are built before the folder exists, hence the shorthand: with bin at /tmp/x/bin,
  // "@/kitty" becomes /tmp/x/bin/kitty, while "-e" stays as it is.
  auto resolve = [&](std::string s) {
    if (s.starts_with('@'))
      s = bin + s.substr(1);
    return s;
  };
  std::vector<std::string> expected;
  for (const std::string &word : GetParam().prefix)
    expected.push_back(resolve(word));

  const auto prefix = TerminalPrefix(resolve(GetParam().terminalVariable), bin);
  if (expected.empty())
    EXPECT_FALSE(prefix);
  else
    EXPECT_EQ(prefix.value_or(std::vector<std::string>{"<none>"}), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalTable,
    ::testing::Values(
        TerminalCase{"None", {}, "", {}}, TerminalCase{"NoneRunnable", {}, "not-runnable", {}},
        TerminalCase{"DebianAlternative",
                     {"x-terminal-emulator", "xterm", "gnome-terminal"},
                     "",
                     {"@/x-terminal-emulator", "-e"}},
        TerminalCase{"Gnome", {"gnome-terminal", "xterm"}, "", {"@/gnome-terminal", "--"}},
        TerminalCase{"Konsole", {"konsole"}, "", {"@/konsole", "-e"}},
        TerminalCase{"Xfce", {"xfce4-terminal"}, "", {"@/xfce4-terminal", "-x"}},
        TerminalCase{"Mate", {"mate-terminal"}, "", {"@/mate-terminal", "-x"}},
        TerminalCase{"Lx", {"lxterminal"}, "", {"@/lxterminal", "-e"}},
        TerminalCase{"Qt", {"qterminal"}, "", {"@/qterminal", "-e"}},
        TerminalCase{"KittyTakesTheProgramAsItIs", {"kitty", "xterm"}, "", {"@/kitty"}},
        TerminalCase{"Alacritty", {"alacritty", "xterm"}, "", {"@/alacritty", "-e"}},
        TerminalCase{"XtermLast", {"xterm"}, "", {"@/xterm", "-e"}},
        TerminalCase{"VariableFirst", {"xterm", "kitty"}, "kitty", {"@/kitty"}},
        TerminalCase{"VariableWithOptions",
                     {"gnome-terminal"},
                     "gnome-terminal --wait",
                     {"@/gnome-terminal", "--wait", "--"}},
        TerminalCase{
            "VariableUnknownTerminal", {"zv-term", "xterm"}, "zv-term", {"@/zv-term", "-e"}},
        TerminalCase{"VariableAsPath", {"zv-term"}, "@/zv-term", {"@/zv-term", "-e"}},
        TerminalCase{"VariableNotInstalled", {"xterm"}, "zv-missing", {"@/xterm", "-e"}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace zarventa
