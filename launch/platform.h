// The core's door to the desktop: the shell's "open", sleeping, the clock and the file
// test. The configuration file itself is read and replaced with plain POSIX calls
// (launch/atomic_file), not through here. Linux implements it in platform/, tests use a
// recording fake.
#pragma once

#include <cstdint>
#include <string>

namespace zarventa {

// What a launch needs: the program or document, its parameters as one text, and the
// folder to start in (empty: ours).
struct LaunchRequest {
  std::string file;
  std::string parameters;
  std::string directory;
};

struct LocalTime {
  int hour = 0;   // 0..23
  int minute = 0; // 0..59
};

class Platform {
public:
  virtual ~Platform() = default;

  // Hands a file to the shell and returns without waiting; failures are the
  // platform's to report, the caller never learns of them.
  virtual void Open(const LaunchRequest &request) = 0;
  // Only waits, so a window may call it from another thread while its own keeps painting.
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  virtual LocalTime Now() = 0;
  // True only for an existing regular file (a folder counts as missing).
  virtual bool FileExists(const std::string &path) = 0;
};

} // namespace zarventa
