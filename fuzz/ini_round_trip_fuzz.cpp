// A file of any bytes, then writes of any values under the names the save uses: every
// written key reads back what was written (line breaks as blanks, invalid UTF-8 as
// U+FFFD), every key not written reads as before, a file without writes comes back byte
// for byte, the encoding read back is the one written, and saving again changes nothing.
#include "fuzz/fuzz_check.h"
#include "launch/ini_document.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zarventa;

const std::vector<std::string> kSections = {"Config", "GroupName", "Group0",
                                            "Group1", "group1",    "Group10"};
const std::vector<std::string> kKeys = {"Grp_Count", "StrtGrp", "Intval",    "Wait",
                                        "Prg_Count", "0",       "1",         "2",
                                        "3",         "10",      "prg_count", "4000000000"};

std::string Lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// What the document promises to store for a value.
std::string Stored(const std::string &value) {
  std::string text = SanitizeUtf8(value);
  for (char &c : text)
    if (c == '\r' || c == '\n')
      c = ' ';
  return text;
}

std::string Read(const IniDocument &doc, const std::string &section, const std::string &key) {
  const auto value = doc.Find(section, key);
  return value ? "=" + std::string(*value) : "<missing>";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string file = input.ConsumeRandomLengthString(8192);
  std::vector<std::pair<std::pair<std::string, std::string>, std::string>> writes;
  while (input.remaining_bytes() > 0 && writes.size() < 16) {
    const std::string &section =
        kSections[input.ConsumeIntegralInRange<std::size_t>(0, kSections.size() - 1)];
    const std::string &key = kKeys[input.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)];
    writes.push_back({{section, key}, input.ConsumeRandomLengthString(256)});
  }

  const IniDocument original(file);
  Check(original.Serialize() == file);

  IniDocument doc(file);
  std::map<std::pair<std::string, std::string>, std::string> last; // by lower-case names
  for (const auto &[name, value] : writes) {
    doc.WriteString(name.first, name.second, value);
    last[{Lower(name.first), Lower(name.second)}] = Stored(value);
  }
  const std::string out = doc.Serialize();
  const IniDocument back(out);
  Check(back.Encoding() == original.Encoding() || back.Encoding() == IniEncoding::Utf8);
  for (const std::string &section : kSections) {
    for (const std::string &key : kKeys) {
      const auto written = last.find({Lower(section), Lower(key)});
      if (written != last.end())
        Check(Read(back, section, key) == "=" + written->second);
      else
        Check(Read(back, section, key) == Read(original, section, key));
    }
  }

  IniDocument again(out);
  for (const auto &[name, value] : writes)
    again.WriteString(name.first, name.second, value);
  Check(again.Serialize() == out);
  return 0;
}
