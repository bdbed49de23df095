// The Linux implementation of Platform: the shell's "open" as spawn, desktop entry,
// MIME default application or xdg-open; the local clock; sleep; file tests.
#pragma once

#include "launch/platform.h"

#include <memory>

namespace zarventa {

class XdgIndex;

class LinuxPlatform : public Platform {
public:
  LinuxPlatform();
  // Shares the program's index instead of building one of its own.
  explicit LinuxPlatform(const XdgIndex &index);
  ~LinuxPlatform() override;

  void Open(WindowHandle owner, const std::string &verb, const std::string &file,
            const std::string &parameters, const std::string &directory, int showCommand) override;
  void Sleep(std::uint32_t milliseconds) override;
  LocalTime Now() override;
  bool FileExists(const std::string &path) override;
  std::string ExecutableFolder() override;

  // Built on first use and kept for the platform's life.
  const XdgIndex &Index();

private:
  std::unique_ptr<XdgIndex> index_;
  const XdgIndex *shared_ = nullptr;
};

} // namespace zarventa
