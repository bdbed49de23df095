#include "platform/running_programs.h"

#include "launch/atomic_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

namespace zarventa {

namespace {

bool IsProcessFolder(const char *name) {
  for (const char *c = name; *c != '\0'; ++c)
    if (!std::isdigit(static_cast<unsigned char>(*c)))
      return false;
  return *name != '\0';
}

// The executable of one process, as the kernel names it; the mark of an executable
// replaced or removed since is taken off, as that process still runs the program.
std::string ExecutableOf(const std::string &process) {
  char target[4096];
  const ssize_t size = ::readlink((process + "/exe").c_str(), target, sizeof target);
  if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target)
    return {};
  std::string_view exe(target, static_cast<std::size_t>(size));
  constexpr std::string_view kDeleted = " (deleted)";
  if (exe.ends_with(kDeleted))
    exe.remove_suffix(kDeleted.size());
  return std::string(exe);
}

// The script an interpreter runs: its first argument that is no option, from the
// process's own working folder. Empty when it has none.
std::string ScriptOf(const std::string &process) {
  std::ifstream in(process + "/cmdline", std::ios::binary);
  std::string word;
  for (bool first = true; std::getline(in, word, '\0'); first = false) {
    if (first || word.empty() || word.front() == '-')
      continue;
    if (word.front() != '/') {
      char cwd[4096];
      const ssize_t size = ::readlink((process + "/cwd").c_str(), cwd, sizeof cwd);
      if (size <= 0 || static_cast<std::size_t>(size) >= sizeof cwd)
        return {};
      word = std::string(cwd, static_cast<std::size_t>(size)) + "/" + word;
    }
    std::error_code ec;
    const std::string path = std::filesystem::canonical(word, ec).string();
    return ec ? std::string() : path;
  }
  return {};
}

// A file the kernel hands to an interpreter: a process running it runs the interpreter.
bool IsScript(const std::string &path) {
  const std::optional<std::string> head = ReadRegularFileHead(path, 2);
  return head && *head == "#!";
}

} // namespace

bool ProgramRuns(const std::string &program) {
  std::error_code ec;
  const std::string wanted = std::filesystem::canonical(program, ec).string();
  if (ec)
    return false;
  const std::unique_ptr<DIR, int (*)(DIR *)> proc(::opendir("/proc"), ::closedir);
  if (!proc)
    return false;
  const bool script = IsScript(wanted);
  const std::string self = std::to_string(::getpid());
  const uid_t user = ::geteuid();
  while (const dirent *entry = ::readdir(proc.get())) {
    if (!IsProcessFolder(entry->d_name) || self == entry->d_name)
      continue;
    const std::string folder = std::string("/proc/") + entry->d_name;
    struct stat st {};
    // Another user's processes are not ours to count, and their links are closed to us.
    if (::stat(folder.c_str(), &st) != 0 || st.st_uid != user)
      continue;
    if (ExecutableOf(folder) == wanted || (script && ScriptOf(folder) == wanted))
      return true;
  }
  return false;
}

} // namespace zarventa
