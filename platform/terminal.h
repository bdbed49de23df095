// The terminal that a desktop entry with Terminal=true runs in, found the way desktops
// find one: $TERMINAL, then x-terminal-emulator, then the common terminals by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarventa {

// The words that start the terminal up to and including its "run this program" option
// (kitty takes the program without one); the program's own argv follows them.
// `terminalVariable` is the value of $TERMINAL (may be empty), `pathList` the PATH.
// Nothing when no terminal is installed.
std::optional<std::vector<std::string>> TerminalPrefix(const std::string &terminalVariable,
                                                       const std::string &pathList);

// The same with the environment's $TERMINAL and PATH.
std::optional<std::vector<std::string>> TerminalPrefix();

} // namespace zarventa
