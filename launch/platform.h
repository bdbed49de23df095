// The core's door to the desktop: the shell's "open", sleeping, the clock, the file test,
// and where the settings live. The configuration file itself is read and replaced with
// plain POSIX calls (launch/atomic_file), not through here. Linux implements it in
// platform/, tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

namespace zarventa {

// Opaque identity of the window a launch belongs to (0 when there is none).
using WindowHandle = std::uintptr_t;

// What a launch needs: the program or document, its parameters as one text, and the
// folder to start in (empty: ours).
struct LaunchRequest {
  std::string file;
  std::string parameters;
  std::string directory;
};

// Where the configuration file may live, besides the executable's folder.
struct SettingsPlaces {
  std::string configFile; // named on the command line; wins over every other place
  std::string userFolder; // the user's own folder for Zarventa's settings, ending in "/";
                          // empty when the user has none (no home folder)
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
  virtual void Open(WindowHandle owner, const LaunchRequest &request) = 0;
  // Only waits, so a window may call it from another thread while its own keeps painting.
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  virtual LocalTime Now() = 0;
  // True only for an existing regular file (a folder counts as missing).
  virtual bool FileExists(const std::string &path) = 0;
  // The folder of the running executable, resolved through its real path, with a
  // trailing "/".
  virtual std::string ExecutableFolder() = 0;
  virtual SettingsPlaces Settings() = 0;
};

} // namespace zarventa
