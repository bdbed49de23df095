// Splitting parameters into words: any text splits without fault, the marked split
// agrees with the plain one, and every word quoted for a shell reads back as itself.
#include "platform/shell_words.h"
#include "tests/support/shell_quote.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  const std::vector<std::string> words = zarventa::SplitShellWords(text);
  const std::vector<zarventa::ShellWord> marked = zarventa::SplitShellWordsMarked(text);
  if (marked.size() != words.size())
    std::abort();
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (marked[i].text != words[i] || marked[i].quoted.size() != words[i].size())
      std::abort();
    if (zarventa::SplitShellWords(zarventa::testing::QuoteShellWord(words[i])) !=
        std::vector<std::string>{words[i]})
      std::abort();
  }
  // The whole input, whatever it holds, as one word.
  if (zarventa::SplitShellWords(zarventa::testing::QuoteShellWord(text)) !=
      std::vector<std::string>{std::string(text)})
    std::abort();
  return 0;
}
