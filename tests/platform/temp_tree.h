// A temporary folder tree for platform tests: files and scripts written into it, XDG
// variables pointed at it, and a bounded wait for what a launched program writes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zarventa::testing {

class TempTree {
public:
  TempTree() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zarventa-platform-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("mkdtemp failed");
    root_ = std::filesystem::canonical(pattern).string();
  }
  ~TempTree() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempTree(const TempTree &) = delete;
  TempTree &operator=(const TempTree &) = delete;

  const std::string &Root() const { return root_; }
  std::string operator/(const std::string &relative) const { return root_ + "/" + relative; }

  // Writes a file (folders made as needed) and returns its full path.
  std::string Write(const std::string &relative, const std::string &text,
                    bool executable = false) const {
    const std::filesystem::path path = root_ + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    {
      std::ofstream out(path, std::ios::binary);
      out << text;
    }
    if (executable)
      std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add);
    return path.string();
  }

  // A FIFO nobody writes to: opening it for reading blocks for ever.
  std::string Fifo(const std::string &relative) const {
    const std::filesystem::path path = root_ + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    if (mkfifo(path.c_str(), 0644) != 0)
      throw std::runtime_error("mkfifo failed");
    return path.string();
  }

  // A symbolic link to a device that reads without end.
  std::string EndlessLink(const std::string &relative) const {
    const std::filesystem::path path = root_ + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink("/dev/zero", path);
    return path.string();
  }

  std::string Folder(const std::string &relative) const {
    std::filesystem::create_directories(root_ + "/" + relative);
    return root_ + "/" + relative;
  }

  // A shell script that records its working folder and each argument into `log`,
  // made visible in one rename so a reader never sees half of it.
  std::string ProbeScript(const std::string &relative, const std::string &log) const {
    return Write(relative,
                 "#!/bin/sh\n"
                 "{ printf 'cwd=%s\\n' \"$(pwd -P)\"; for a in \"$@\"; do printf 'arg=[%s]\\n' "
                 "\"$a\"; done; } > '" +
                     log +
                     ".tmp'\n"
                     "mv '" +
                     log + ".tmp' '" + log + "'\n",
                 true);
  }

  // Points every XDG folder into this tree. The system data folder links to the real
  // MIME database, so types are known while no installed program takes part.
  void UseAsXdgTree(const std::string &currentDesktop = "") const {
    Folder("config");
    Folder("etc-xdg");
    Folder("data/applications");
    Folder("sys/applications");
    std::error_code ec;
    std::filesystem::create_directory_symlink("/usr/share/mime", root_ + "/sys/mime", ec);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root_ + "/etc-xdg").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root_ + "/sys").c_str(), 1);
    if (currentDesktop.empty())
      unsetenv("XDG_CURRENT_DESKTOP");
    else
      setenv("XDG_CURRENT_DESKTOP", currentDesktop.c_str(), 1);
  }

private:
  std::string root_;
};

// Sets an environment variable for a scope and puts back what was there.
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

// Runs `check` in a child process as the unprivileged user "nobody" (when we are root,
// to whom permissions mean nothing) and returns whether it answered true.
inline bool AsUnprivilegedUser(const std::function<bool()> &check) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Waits (bounded) for a file that a launched program writes, and returns its text.
inline std::string AwaitFile(const std::string &path,
                             std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline)
      return "<nothing written to " + path + ">";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace zarventa::testing
