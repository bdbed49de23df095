// Splits a parameter text into words the way a POSIX shell does, without evaluating
// anything: the launch step never runs a shell, yet parameters quoted for one still work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// Blanks (space, tab, newline) separate words. Single quotes keep everything up to the
// next single quote; double quotes keep everything but a backslash before $ ` " \ or a
// newline; outside quotes a backslash keeps the next character. Adjacent quoted and
// unquoted parts make one word, and "" or '' alone make an empty word. Nothing is
// expanded: $, `, ~, *, ? and # are ordinary characters. A quote left open runs to the
// end of the text.
std::vector<std::string> SplitShellWords(std::string_view text);

// A word as split, with for each of its characters whether quotes or a backslash kept
// it (field codes in a quoted part of an Exec line are treated apart).
struct ShellWord {
  std::string text;
  std::vector<bool> quoted; // one flag per byte of `text`
};
std::vector<ShellWord> SplitShellWordsMarked(std::string_view text);

} // namespace zarventa
