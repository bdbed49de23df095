// Any item line reads without a fault as the plain reading of it does, and a record the
// program could hold comes back from its composed line unchanged.
#include "fuzz/fuzz_check.h"
#include "launch/item_line.h"
#include "tests/support/item_line_oracle.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zarventa;

// Quoted fields hold anything but a NUL, which ends a line.
std::string QuotedText(FuzzedDataProvider &input) {
  std::string text = input.ConsumeRandomLengthString(64);
  for (char &c : text)
    if (c == '\0')
      c = ' ';
  return text;
}

// Term, TermStart and TermEnd are written unquoted: no blank, control, comma or quote.
std::string BareText(FuzzedDataProvider &input) {
  std::string text = input.ConsumeRandomLengthString(8);
  for (char &c : text)
    if (static_cast<unsigned char>(c) <= 32 || c == ',' || c == '"')
      c = '0';
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string line(reinterpret_cast<const char *>(data), size);
  const auto fields = testing::SplitItemLine(line);
  Check(fields.size() <= line.size());
  Check(ParseItemLine(line) == testing::RecordOfFields(fields));

  FuzzedDataProvider input(data, size);
  TMyRec rec;
  rec.Title = QuotedText(input);
  rec.Path = QuotedText(input);
  rec.CmdLin = QuotedText(input);
  rec.Term = BareText(input);
  rec.TermStart = BareText(input);
  rec.TermEnd = BareText(input);
  std::string composed;
  ComposeItemLine(rec, composed);
  Check(ParseItemLine(composed) == rec);
  return 0;
}
