// The launch item and the one line that stores it in the configuration file.
#pragma once

#include "launch/item_options.h"

#include <string>
#include <string_view>

namespace zarventa {

// One launch item: six texts in file order, and the options stored beside its line.
struct TMyRec {
  std::string Title;
  std::string Path;
  std::string CmdLin;
  std::string Term;
  std::string TermStart;
  std::string TermEnd;
  ItemOptions Options; // not part of the line

  friend bool operator==(const TMyRec &, const TMyRec &) = default;
};

// The record of a stored item line: its first six fields by position, missing ones empty.
// A field in quotes runs to the next quote that is not doubled (to the end of the line when
// there is none), doubled quotes inside standing for one; any other field ends at a comma,
// a blank or a control character. Blanks and control characters between fields are
// dropped, and a NUL ends the line.
TMyRec ParseItemLine(std::string_view line);

// "Title","Path","CmdLin",Term,TermStart,TermEnd with quotes doubled inside, into line
// (replacing what it held), whose buffer a save of many items reuses.
void ComposeItemLine(const TMyRec &rec, std::string &line);

} // namespace zarventa
