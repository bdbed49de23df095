// No library in our reach splits words without also expanding them (wordexp substitutes
// variables and globs), so this is the one piece of the shell's grammar written here.
#include "platform/shell_words.h"

namespace zarventa {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// Collects words with the quoting of each character.
class WordSink {
public:
  void Add(char c, bool quoted) {
    word_.text += c;
    word_.quoted.push_back(quoted);
    inWord_ = true;
  }
  void Begin() { inWord_ = true; } // a quote begins a word even when it stays empty
  void End() {
    if (inWord_)
      words_.push_back(std::move(word_));
    word_ = {};
    inWord_ = false;
  }
  std::vector<ShellWord> Take() {
    End();
    return std::move(words_);
  }

private:
  std::vector<ShellWord> words_;
  ShellWord word_;
  bool inWord_ = false;
};

} // namespace

std::vector<ShellWord> SplitShellWordsMarked(std::string_view text) {
  WordSink sink;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (IsBlank(c)) {
      sink.End();
      ++i;
    } else if (c == '\\') {
      if (i + 1 < n) {
        if (text[i + 1] != '\n') // backslash-newline joins lines and adds nothing
          sink.Add(text[i + 1], true);
        i += 2;
      } else { // a lone backslash at the very end stands for itself
        sink.Add(c, false);
        ++i;
      }
    } else if (c == '\'') {
      sink.Begin();
      const auto close = text.find('\'', i + 1);
      const std::size_t end = close == std::string_view::npos ? n : close;
      for (std::size_t k = i + 1; k < end; ++k)
        sink.Add(text[k], true);
      i = close == std::string_view::npos ? n : close + 1;
    } else if (c == '"') {
      sink.Begin();
      ++i;
      while (i < n && text[i] != '"') {
        if (text[i] == '\\' && i + 1 < n) {
          const char next = text[i + 1];
          if (next == '$' || next == '`' || next == '"' || next == '\\') {
            sink.Add(next, true);
            i += 2;
            continue;
          }
          if (next == '\n') {
            i += 2;
            continue;
          }
        }
        sink.Add(text[i], true);
        ++i;
      }
      if (i < n)
        ++i; // the closing quote
    } else {
      sink.Add(c, false);
      ++i;
    }
  }
  return sink.Take();
}

std::vector<std::string> SplitShellWords(std::string_view text) {
  std::vector<std::string> words;
  for (ShellWord &w : SplitShellWordsMarked(text))
    words.push_back(std::move(w.text));
  return words;
}

std::string QuoteShellWord(std::string_view text) {
  auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_@%+:,./-").find(c) != std::string_view::npos;
  };
  bool allPlain = !text.empty();
  for (const char c : text)
    allPlain = allPlain && plain(c);
  if (allPlain)
    return std::string(text);
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'')
      quoted += "'\\''"; // close, an escaped quote, reopen
    else
      quoted += c;
  }
  quoted += '\'';
  return quoted;
}

} // namespace zarventa
