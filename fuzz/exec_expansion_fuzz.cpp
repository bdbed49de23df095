// The Exec line of a desktop entry with its field codes filled in. The input is an Exec
// value, then the files, each after a NUL byte. Any Exec line and files expand without
// fault; a line without field codes gets the files appended as they are; a file glued into
// a program's unquoted word goes in as it is; and a file is pasted into a quoted script or
// a shell's unquoted script only when it needs no quoting there, else the launch is refused.
#include "platform/shell_words.h"
#include "platform/xdg_index.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> SplitAtNul(std::string_view data) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = data.find('\0', begin);
    parts.emplace_back(data.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos)
      return parts;
    begin = end + 1;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::vector<std::string> parts =
      SplitAtNul(std::string_view(reinterpret_cast<const char *>(data), size));
  zarventa::DesktopEntry entry;
  entry.FilePath = "/apps/fuzz.desktop";
  entry.Name = "Fuzz Name";
  entry.Icon = "fuzz-icon";
  entry.Exec = parts.front();
  const std::vector<std::string> files(parts.begin() + 1, parts.end());

  const zarventa::ExecLine line = zarventa::ExecArguments(entry, files);
  if (entry.Exec.find('%') == std::string::npos) {
    std::vector<std::string> expected = zarventa::SplitShellWords(entry.Exec);
    if (!expected.empty())
      expected.insert(expected.end(), files.begin(), files.end());
    if (line.refused || line.argv != expected)
      std::abort();
  }
  if (line.refused && !line.argv.empty())
    std::abort();

  if (!files.empty()) {
    const std::string &file = files.front();
    entry.Exec = "tool x:%f";
    const zarventa::ExecLine glued = zarventa::ExecArguments(entry, files);
    std::vector<std::string> whole{"tool", "x:" + file};
    whole.insert(whole.end(), files.begin() + 1, files.end());
    if (glued.refused || glued.argv != whole)
      std::abort();

    const bool plain = std::all_of(file.begin(), file.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)) ||
             std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
    });
    for (const char *exec : {"sh -c \"run %f\"", "sh -c run\\ %f"}) {
      entry.Exec = exec;
      const zarventa::ExecLine script = zarventa::ExecArguments(entry, {file});
      const std::vector<std::string> expected{"sh", "-c", "run " + file};
      if (plain ? script.refused || script.argv != expected
                : !script.refused || script.refused->code != 'f' || !script.argv.empty())
        std::abort();
    }
  }
  return 0;
}
