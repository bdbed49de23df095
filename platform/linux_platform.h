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
  ~LinuxPlatform() override;

  void Open(WindowHandle owner, const LaunchRequest &request) override;
  void Sleep(std::uint32_t milliseconds) override;
  LocalTime Now() override;
  bool FileExists(const std::string &path) override;
  std::string ExecutableFolder() override;

  // Built on first use and kept for the platform's life.
  const XdgIndex &Index();

private:
  std::unique_ptr<XdgIndex> index_;
};

} // namespace zarventa
