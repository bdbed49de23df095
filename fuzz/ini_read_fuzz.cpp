// Any bytes as Zarventa.ini: the parse and every read the program makes end without a
// fault, in bounded time and memory, and every text they give is valid UTF-8.
#include "fuzz/fuzz_check.h"
#include "launch/config_file.h"
#include "launch/ini_document.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace zarventa;

const std::string &FilePath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/zarventa-fuzz-XXXXXX";
    const int fd = ::mkstemp(pattern);
    Check(fd >= 0);
    ::close(fd);
    return std::string(pattern);
  }();
  return path;
}

void CheckRecord(const TMyRec &rec) {
  for (const std::string *text :
       {&rec.Title, &rec.Path, &rec.CmdLin, &rec.Term, &rec.TermStart, &rec.TermEnd})
    Check(IsValidUtf8(*text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);

  const IniDocument doc(bytes);
  for (const char *section : {"Config", "GroupName", "Group0", "group1", "Group-1", ""}) {
    for (const char *key : {"Grp_Count", "Prg_Count", "0", "1", "01", ""})
      Check(IsValidUtf8(doc.ReadString(section, key, "")));
    const auto values = doc.NumberedValues(section, 9999999999);
    for (std::size_t i = 1; i < values.size(); ++i)
      Check(values[i - 1].key < values[i].key);
    for (const auto &[key, value] : values)
      Check(doc.Find(section, std::to_string(key)) == value);
    if (!values.empty())
      Check(doc.HighestNumberedKey(section) == values.back().key);
  }
  for (const std::int64_t group : doc.NumberedSections("Group"))
    Check(group >= 0 && group <= 9999999999);

  // The readers of the program, through the file as they meet it.
  std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << bytes;
  const ConfigReader reader(FilePath());
  const Configuration config = ReadConfiguration(reader);
  Check(config.GrpCount == static_cast<std::int32_t>(config.Groups.size()) - 1);
  Check(config.GrpCount <= kMaxGroupIndex);
  for (const SavedGroup &group : config.Groups) {
    Check(IsValidUtf8(group.Name));
    for (const TMyRec &rec : group.Items)
      CheckRecord(rec);
  }
  const auto names = ReadGroupNames(reader, MissingGroupName::Empty);
  Check(names.size() == config.Groups.size());
  for (const std::int64_t g : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{2147483647}})
    for (const TMyRec &rec : ReadGroupItems(reader, g))
      CheckRecord(rec);
  return 0;
}
