// A temporary folder tree for tests, removed with the object: files, scripts, FIFOs and
// device links written into it, and a bounded wait for what a launched program writes.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace zarventa::testing {

class TempTree {
public:
  TempTree() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zarventa-test-XXXXXX").string();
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

private:
  std::string root_;
};

// The bytes of a file; empty when it cannot be read.
inline std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The names in a folder, sorted; empty when it cannot be listed.
inline std::vector<std::string> FolderEntries(const std::string &folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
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
  return ReadFile(path);
}

} // namespace zarventa::testing
