/*
 * Builds the words that go in front of a program's argv to run it inside a terminal. The
 * configured command is split into words first; when its program can be located, its own options
 * are kept and the run option is chosen by the program's file name. Otherwise the table is walked
 * in order, and the first name found on the path list wins. The overload without arguments feeds
 * the environment's values into the other one.
 */
#include "platform/terminal.h"

#include "platform/shell_words.h"
#include "platform/spawn.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zarventa {

namespace {

struct Terminal {
  std::string_view name;
  std::string_view runOption; // empty: the program follows the terminal's own options
};

// In the order desktops try them when nothing is configured.
constexpr Terminal kTerminals[] = {
    {"x-terminal-emulator", "-e"},
    {"gnome-terminal", "--"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"mate-terminal", "-x"},
    {"lxterminal", "-e"},
    {"qterminal", "-e"},
    {"kitty", ""},
    {"alacritty", "-e"},
    {"xterm", "-e"},
};

// Only the file name counts: "/usr/bin/kitty" is looked up as "kitty" and gives the empty option.
std::string_view RunOptionOf(std::string_view program) {
  const auto slash = program.rfind('/');
  const std::string_view name =
      slash == std::string_view::npos ? program : program.substr(slash + 1);
  for (const Terminal &t : kTerminals)
    if (t.name == name)
      return t.runOption;
  return "-e"; // the option nearly every other terminal understands
}

std::optional<std::string> Locate(const std::string &program, const std::string &pathList) {
  if (program.find('/') == std::string::npos)
    return FindOnPath(program, pathList);
  struct stat st {};
  // Folders usually carry the execute permission too, so access alone would accept one. stat
  // follows links, so a link to a program passes.
  if (::stat(program.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      ::access(program.c_str(), X_OK) == 0)
    return program;
  return std::nullopt;
}

std::vector<std::string> Prefix(std::string program, std::vector<std::string> options,
                                std::string_view runOption) {
  std::vector<std::string> words{std::move(program)};
  for (std::string &o : options)
    words.push_back(std::move(o));
  if (!runOption.empty())
    words.emplace_back(runOption);
  return words;
}

} // namespace

std::optional<std::vector<std::string>> TerminalPrefix(const std::string &terminalVariable,
                                                       const std::string &pathList) {
  // $TERMINAL may carry options of its own ("kitty --single-instance").
  std::vector<std::string> words = SplitShellWords(terminalVariable);
  if (!words.empty())
    if (auto program = Locate(words.front(), pathList)) {
      // Must come before the erase, which removes the word it reads. The view returned points to
      // static text, so it stays valid afterwards.
      const std::string_view option = RunOptionOf(words.front());
      words.erase(words.begin());
      return Prefix(std::move(*program), std::move(words), option);
    }
  for (const Terminal &t : kTerminals)
    if (auto program = FindOnPath(std::string(t.name), pathList))
      return Prefix(std::move(*program), {}, t.runOption);
  return std::nullopt;
}

std::optional<std::vector<std::string>> TerminalPrefix() {
  const char *terminal = std::getenv("TERMINAL");
  const char *path = std::getenv("PATH");
  return TerminalPrefix(terminal ? terminal : "", path ? path : "/usr/local/bin:/usr/bin:/bin");
}

} // namespace zarventa
