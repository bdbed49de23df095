// No library in our reach splits words without also expanding them (wordexp substitutes
// variables and globs), so this is the one piece of the shell's grammar written here.
#include "platform/shell_words.h"

#include <algorithm>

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

// Each part below reads from text[i] and returns where the next part begins.

// A backslash outside quotes keeps the next character; before a newline it joins lines
// and adds nothing; at the very end it stands for itself.
std::size_t Backslash(std::string_view text, std::size_t i, WordSink &sink) {
  if (i + 1 == text.size()) {
    sink.Add('\\', false);
    return i + 1;
  }
  if (text[i + 1] != '\n')
    sink.Add(text[i + 1], true);
  return i + 2;
}

// Single quotes keep everything up to the next one, or to the end.
std::size_t SingleQuoted(std::string_view text, std::size_t i, WordSink &sink) {
  sink.Begin();
  const std::size_t close = std::min(text.find('\'', i + 1), text.size());
  for (std::size_t k = i + 1; k < close; ++k)
    sink.Add(text[k], true);
  return close == text.size() ? close : close + 1;
}

// Double quotes keep everything but a backslash before $ ` " \ or a newline.
std::size_t DoubleQuoted(std::string_view text, std::size_t i, WordSink &sink) {
  sink.Begin();
  const std::size_t n = text.size();
  for (++i; i < n && text[i] != '"'; ++i) {
    const char next = i + 1 < n ? text[i + 1] : '\0';
    if (text[i] == '\\' && next == '\n') {
      ++i;
    } else if (text[i] == '\\' && std::string_view("$`\"\\").find(next) != std::string_view::npos) {
      sink.Add(next, true);
      ++i;
    } else {
      sink.Add(text[i], true);
    }
  }
  return i < n ? i + 1 : i; // past the closing quote
}

} // namespace

std::vector<ShellWord> SplitShellWordsMarked(std::string_view text) {
  WordSink sink;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (IsBlank(c)) {
      sink.End();
      ++i;
    } else if (c == '\\') {
      i = Backslash(text, i, sink);
    } else if (c == '\'') {
      i = SingleQuoted(text, i, sink);
    } else if (c == '"') {
      i = DoubleQuoted(text, i, sink);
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

} // namespace zarventa
