// Environment variables changed for one scope and put back as they were, so that no test
// leaves PATH, the locale or the XDG folders pointing somewhere for the tests after it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace zarventa::testing {

// Sets (or, given nullopt, removes) one variable and restores what was there.
class ScopedEnv {
public:
  ScopedEnv(const char *name, const std::optional<std::string> &value) : name_(name) {
    if (const char *old = std::getenv(name))
      old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
  void Set(const std::optional<std::string> &value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char *name_;
  std::optional<std::string> old_;
};

// Points every XDG folder into `root`: the user's config/ and data/ (with
// data/applications), the system's etc-xdg/ and sys/ (with sys/applications). sys/mime
// links to the real MIME database, so types are known while no installed program takes part.
class ScopedXdgTree {
public:
  explicit ScopedXdgTree(const std::string &root,
                         const std::optional<std::string> &currentDesktop = std::nullopt)
      : configHome_("XDG_CONFIG_HOME", Made(root + "/config")),
        configDirs_("XDG_CONFIG_DIRS", Made(root + "/etc-xdg")),
        dataHome_("XDG_DATA_HOME", Made(root + "/data")),
        dataDirs_("XDG_DATA_DIRS", Made(root + "/sys")),
        currentDesktop_("XDG_CURRENT_DESKTOP", currentDesktop) {
    Made(root + "/data/applications");
    Made(root + "/sys/applications");
    std::error_code ec;
    std::filesystem::create_directory_symlink("/usr/share/mime", root + "/sys/mime", ec);
  }

private:
  static std::string Made(const std::string &folder) {
    std::filesystem::create_directories(folder);
    return folder;
  }
  ScopedEnv configHome_, configDirs_, dataHome_, dataDirs_, currentDesktop_;
};

} // namespace zarventa::testing
