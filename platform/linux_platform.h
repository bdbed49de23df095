// The Linux implementation of Platform: the shell's "open" as spawn, desktop entry,
// MIME default application or xdg-open; the local clock; sleep; file tests.
#pragma once

#include "launch/platform.h"
#include "platform/spawn.h"

#include <memory>
#include <string>
#include <vector>

namespace zarventa {

class XdgIndex;

// What "open" would start for an item, worked out without starting anything.
struct LaunchPlan {
  std::string program; // the file executed
  std::vector<std::string> argv;
  std::string directory; // as asked; a folder that does not exist means ours
  std::string error;     // why nothing can be started; then the rest is empty
  // The file is a program only when the kernel will execute it for us: when it refuses,
  // the file is opened as a document (PlanDocument) instead.
  bool documentIfRefused = false;
};

// The error of a path that names nothing, neither a file nor a program on PATH.
inline constexpr const char *kNoSuchFile = "no such file or folder, and no such program on PATH";

class LinuxPlatform : public Platform {
public:
  LinuxPlatform();
  // Shares the program's index instead of building one of its own.
  explicit LinuxPlatform(const XdgIndex &index);
  ~LinuxPlatform() override;

  void Open(const LaunchRequest &request) override;
  void Sleep(std::uint32_t milliseconds) override;
  LocalTime Now() override;
  bool FileExists(const std::string &path) override;

  LaunchPlan PlanOpen(const std::string &file, const std::string &parameters,
                      const std::string &directory);
  // What "open" starts for a regular file that is no program: the default application of
  // its type, else xdg-open.
  LaunchPlan PlanDocument(const std::string &file, const std::string &directory);

  // Built on first use and kept for the platform's life.
  const XdgIndex &Index();

private:
  std::unique_ptr<XdgIndex> index_;
  const XdgIndex *shared_ = nullptr;
  // A session of its own for each program only when there is a terminal to leave behind
  // (a program would stop on reading it, or ask for a password there): a new session
  // costs the kernel a scheduling group of its own, about an eighth of a launch.
  bool ownSession_ = HaveControllingTerminal();
};

} // namespace zarventa
