// No library in our reach splits words without also expanding them (wordexp substitutes
// variables and globs), so this is the one piece of the shell's grammar written here.
#include "platform/shell_words.h"

namespace zarventa {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

std::vector<std::string> SplitShellWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false; // true once the current word has begun, even if it is still empty
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (IsBlank(c)) {
      if (inWord) {
        words.push_back(std::move(word));
        word.clear();
        inWord = false;
      }
      ++i;
    } else if (c == '\\') {
      if (i + 1 < n) {
        if (text[i + 1] != '\n') { // backslash-newline joins lines and adds nothing
          word += text[i + 1];
          inWord = true;
        }
        i += 2;
      } else { // a lone backslash at the very end stands for itself
        word += c;
        inWord = true;
        ++i;
      }
    } else if (c == '\'') {
      inWord = true;
      const auto close = text.find('\'', i + 1);
      const std::size_t end = close == std::string_view::npos ? n : close;
      word.append(text.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? n : close + 1;
    } else if (c == '"') {
      inWord = true;
      ++i;
      while (i < n && text[i] != '"') {
        if (text[i] == '\\' && i + 1 < n) {
          const char next = text[i + 1];
          if (next == '$' || next == '`' || next == '"' || next == '\\') {
            word += next;
            i += 2;
            continue;
          }
          if (next == '\n') {
            i += 2;
            continue;
          }
        }
        word += text[i];
        ++i;
      }
      if (i < n)
        ++i; // the closing quote
    } else {
      word += c;
      inWord = true;
      ++i;
    }
  }
  if (inWord)
    words.push_back(std::move(word));
  return words;
}

} // namespace zarventa
