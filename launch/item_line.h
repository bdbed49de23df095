// The launch item and the one line that stores it in the configuration file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// One launch item, six texts in file order.
struct TMyRec {
  std::string Title;
  std::string Path;
  std::string CmdLin;
  std::string Term;
  std::string TermStart;
  std::string TermEnd;

  friend bool operator==(const TMyRec &, const TMyRec &) = default;
};

// Splits a stored item line into its fields.
std::vector<std::string> SplitItemLine(std::string_view line);

// The record of a stored item line: the same as RecordFromFields(SplitItemLine(line)),
// each field sliced from the line once.
TMyRec ParseItemLine(std::string_view line);

// "Title","Path","CmdLin",Term,TermStart,TermEnd with quotes doubled inside.
std::string ComposeItemLine(const TMyRec &rec);
// The same into a buffer the caller reuses, so that a save of many items allocates once.
void ComposeItemLineInto(const TMyRec &rec, std::string &line);

// Whether line is exactly ComposeItemLine(rec), found without composing it: a save leaves
// most items as they were.
bool IsComposedItemLine(std::string_view line, const TMyRec &rec);

// The first six fields by position; missing ones are empty texts.
TMyRec RecordFromFields(std::vector<std::string> fields);

} // namespace zarventa
