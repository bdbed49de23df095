// The launch log: what each start run and test run did with every item it visited, for a
// person to read later with less or cat. Tab-separated fields, one line per item and one
// more for a program that ended at once, after a header comment naming them; rotated once
// past a size bound, also when runs share it.
#pragma once

#include "launch/launch_run.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zarventa {

// $XDG_STATE_HOME/zarventa/launch.log (~/.local/state by default); empty without a home folder.
std::string LaunchLogPath();

// How the outcome of an item that failed, and of one that was skipped, begins.
inline constexpr std::string_view kFailedHead = "failed: ";
inline constexpr std::string_view kSkippedHead = "skipped: ";

// Past this size the log becomes launch.log.1 (replacing an older one) and a new one starts.
inline constexpr std::int64_t kLaunchLogBound = 1 << 20;

class LaunchLog : public RunObserver {
public:
  // `runKind` ("start" or "test") and `group` go on every line. Nothing is opened yet.
  LaunchLog(std::string path, std::string runKind, std::string group);
  ~LaunchLog() override;
  LaunchLog(const LaunchLog &) = delete;
  LaunchLog &operator=(const LaunchLog &) = delete;

  // Appends the item's line. A log that cannot be made or written, or that is not this
  // user's own, is said once on standard error; the run goes on without it.
  void Visited(const VisitedItem &item) override;
  // A line of its own, with the item's fields, for a program that ended at once with a
  // failure: "exited at once with status N" or "killed by signal S (NAME)".
  void EndedEarly(const VisitedItem &item) override;

private:
  void Line(const VisitedItem &item, const std::string &outcome);
  bool OpenFolder();
  bool OpenFile();
  bool LockCurrentFile();
  void Append(const std::string &line);
  void Fail(const std::string &reason);
  void CloseFile();

  std::string path_, name_, runKind_, group_;
  int folder_ = -1, fd_ = -1;
  bool failed_ = false;
};

} // namespace zarventa
