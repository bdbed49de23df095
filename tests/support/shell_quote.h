// A parameter written as one shell word, for tests that hand hostile texts through the
// item's parameters and for the check that every quoted word splits back as itself.
#pragma once

#include <string>
#include <string_view>

namespace zarventa::testing {

// Unchanged when it holds only characters no shell treats specially, else in single quotes.
inline std::string QuoteShellWord(std::string_view text) {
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

} // namespace zarventa::testing
