#include "platform/linux_platform.h"

#include "platform/shell_words.h"
#include "platform/spawn.h"
#include "platform/xdg_index.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace zarventa {

namespace fs = std::filesystem;

namespace {

// "scheme:..." as in https://, mailto: or file:// (a path never starts that way here,
// and an existing file of that name is opened as a file).
bool LooksLikeUrl(const std::string &s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0])))
    return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ':')
      return i >= 2; // one letter before ":" would be a drive, not a scheme
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
      return false;
  }
  return false;
}

bool EndsWith(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One line, whatever the file name holds.
void ReportFailure(const std::string &file, const std::string &why) {
  std::string line = "Zarventa: cannot open \"" + file + "\": " + why;
  for (char &c : line)
    if (static_cast<unsigned char>(c) < 0x20)
      c = '?';
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

std::string Absolute(const std::string &path) {
  std::error_code ec;
  const fs::path p = fs::absolute(path, ec);
  return ec ? path : p.lexically_normal().string();
}

std::vector<std::string> ArgvOf(const std::string &program, const std::string &parameters) {
  std::vector<std::string> argv{program};
  for (std::string &word : SplitShellWords(parameters))
    argv.push_back(std::move(word));
  return argv;
}

std::string LaunchEntry(const DesktopEntry &entry, const std::vector<std::string> &files,
                        const std::string &directory) {
  const std::vector<std::string> argv = ExecArguments(entry, files);
  if (argv.empty())
    return "the desktop entry " + entry.FilePath + " names no program";
  std::string program = argv.front();
  if (program.find('/') == std::string::npos) {
    const auto found = FindOnPath(program);
    if (!found)
      return program + " (from " + entry.FilePath + ") is not on PATH";
    program = *found;
  }
  // The entry's own working folder wins, as a shortcut's does.
  return SpawnDetached(program, argv, entry.WorkingDir.empty() ? directory : entry.WorkingDir);
}

std::string OpenWithXdgOpen(const std::string &target, const std::string &directory) {
  const auto xdgOpen = FindOnPath("xdg-open");
  if (!xdgOpen)
    return "no application is known for it and xdg-open is not installed";
  return SpawnDetached(*xdgOpen, {"xdg-open", target}, directory);
}

} // namespace

LinuxPlatform::LinuxPlatform() = default;
LinuxPlatform::LinuxPlatform(const XdgIndex &index) : shared_(&index) {}
LinuxPlatform::~LinuxPlatform() = default;

const XdgIndex &LinuxPlatform::Index() {
  if (shared_ != nullptr)
    return *shared_;
  if (!index_)
    index_ = std::make_unique<XdgIndex>();
  return *index_;
}

void LinuxPlatform::Open(WindowHandle, const std::string &, const std::string &file,
                         const std::string &parameters, const std::string &directory, int) {
  const std::string error = [&]() -> std::string {
    if (file.empty())
      return "the path is empty";

    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;

    // A bare name is a command, as at a shell prompt; only when PATH has no such program
    // does it name a file in the current folder.
    if (file.find('/') == std::string::npos)
      if (const auto program = FindOnPath(file))
        return SpawnDetached(*program, ArgvOf(file, parameters), directory);
    if (!exists) {
      if (LooksLikeUrl(file))
        return OpenWithXdgOpen(file, directory);
      return std::string("no such file or folder, and no such program on PATH");
    }
    if (S_ISDIR(st.st_mode))
      return OpenWithXdgOpen(file, directory);

    if (EndsWith(file, ".desktop")) {
      if (const auto entry = XdgIndex::ReadDesktopEntry(file))
        return LaunchEntry(*entry, SplitShellWords(parameters), directory);
      return OpenWithXdgOpen(file, directory); // a link or other non-application entry
    }

    if (S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0)
      return SpawnDetached(file, ArgvOf(file, parameters), directory);

    // A document: its parameters have no program to go to, as with the shell's "open".
    const std::string document = Absolute(file);
    if (const auto app = Index().DefaultApplicationFor(Index().MimeTypeOf(document)))
      return LaunchEntry(*app, {document}, directory);
    return OpenWithXdgOpen(document, directory);
  }();
  if (!error.empty())
    ReportFailure(file, error);
}

void LinuxPlatform::Sleep(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

LocalTime LinuxPlatform::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min};
}

bool LinuxPlatform::FileExists(const std::string &path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string LinuxPlatform::ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec)
    return "./";
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder;
}

} // namespace zarventa
