// How a failing test shows an item record: its six fields, each quoted, and its options
// when it has any.
#pragma once

#include "launch/item_line.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zarventa {

inline void PrintTo(const TMyRec &r, std::ostream *os) {
  *os << "{" << ::testing::PrintToString(r.Title) << ", " << ::testing::PrintToString(r.Path)
      << ", " << ::testing::PrintToString(r.CmdLin) << ", " << ::testing::PrintToString(r.Term)
      << ", " << ::testing::PrintToString(r.TermStart) << ", "
      << ::testing::PrintToString(r.TermEnd);
  if (r.Options != ItemOptions{})
    *os << ", options {delay " << r.Options.DelaySeconds << ", days "
        << WeekdaysText(r.Options.Weekdays) << ", network " << r.Options.NetworkWaitSeconds
        << ", skip if running " << r.Options.SkipIfRunning << ", "
        << ::testing::PrintToString(r.Options.Unknown) << "}";
  *os << "}";
}

} // namespace zarventa
