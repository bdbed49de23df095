// The launch log read back for a person: its newest lines first, as rows of the writer's
// six fields with its escapes undone, a bounded number of them, whatever the file holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// What an item's outcome says of it, by the words that begin it.
enum class LoggedOutcome {
  Done,    // started pid N, opened pid N, and anything the reader does not know
  Skipped, // skipped: ...
  Failed,  // failed: ..., exited at once with status N, killed by signal S
};

struct LaunchLogRow {
  std::string time, run, group, item, what, outcome;
  LoggedOutcome kind = LoggedOutcome::Done;
};

struct LaunchLogRows {
  // What the log at its own name is; its older half (launch.log.1) only adds rows.
  enum class State { Read, Missing, NotRegular, Unreadable };
  State state = State::Missing;
  int error = 0;                  // errno, with Unreadable
  std::vector<LaunchLogRow> rows; // newest first
};

// Enough for one run of every item at the normal size (5,000), and a screenful of older runs
// beside smaller ones; a log holds at most about twice this at its rotation.
inline constexpr std::size_t kLaunchLogRowsKept = 5000;

// The rows of the log at `path`, newest first, then those of `path`.1 while fewer than `keep`
// were found. Only a regular file is read (a FIFO at the name never blocks), and only its
// last bytes up to twice the rotation bound; the header and damaged lines (not six fields)
// are passed over.
LaunchLogRows ReadLaunchLog(const std::string &path, std::size_t keep = kLaunchLogRowsKept);

// A field as it was before the writer escaped it: \t \n \r \\ \e \xHH (a byte) and \uXXXX
// (a character); a backslash that starts none of these stays as it is.
std::string UnescapedLogField(std::string_view field);

LoggedOutcome LoggedOutcomeOf(std::string_view outcome);

} // namespace zarventa
