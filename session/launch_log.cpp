#include "session/launch_log.h"

#include "launch/settings_file.h"
#include "platform/desktop_string.h"
#include "platform/failure_text.h"
#include "platform/xdg_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarventa {

namespace {

constexpr const char *kHeader =
    "# Zarventa launch log. Fields, separated by tabs: time, run (start or test), group, "
    "item, what (program and arguments, or document with application), outcome. A tab, line "
    "end or backslash inside a field is written \\t, \\n, \\r or \\\\.\n";

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// A word as a shell would need it, so that the words of a command line stay apart.
std::string ShellQuoted(const std::string &word) {
  const bool plain =
      !word.empty() && word.find_first_of(" \t\n'\"\\$`;&|<>()*?#~") == std::string::npos;
  if (plain)
    return word;
  std::string out = "'";
  for (char c : word)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string WhatText(const VisitedItem &item) {
  const OpenOutcome &outcome = item.outcome;
  if (outcome.kind == OpenOutcome::Kind::Opened)
    return outcome.document + " with " + outcome.application;
  if (item.verdict == StartVerdict::Launch && outcome.kind == OpenOutcome::Kind::Started) {
    std::string text = ShellQuoted(outcome.program);
    for (std::size_t i = 1; i < outcome.argv.size(); ++i)
      text += ' ' + ShellQuoted(outcome.argv[i]);
    return text;
  }
  // Nothing was started: the item as stored.
  return item.rec.CmdLin.empty() ? item.rec.Path : item.rec.Path + ' ' + item.rec.CmdLin;
}

std::string LaunchText(const OpenOutcome &outcome) {
  switch (outcome.kind) {
  case OpenOutcome::Kind::Started:
    return "started pid " + std::to_string(outcome.pid);
  case OpenOutcome::Kind::Opened:
    return "opened pid " + std::to_string(outcome.pid);
  case OpenOutcome::Kind::Failed:
    break;
  }
  return "failed: " + FailureText(outcome.failure, outcome.detail);
}

// Seconds with two decimals, as the pauses of a wait add up.
std::string SecondsText(std::uint32_t milliseconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%u.%02u s", milliseconds / 1000u, milliseconds % 1000u / 10u);
  return text;
}

std::string WaitText(const VisitedItem &item) {
  switch (item.wait) {
  case NetworkWait::Online:
    return ", after waiting " + SecondsText(item.waitedMilliseconds) + " for the network";
  case NetworkWait::RanOut:
    return ", launched anyway: still offline after waiting " + SecondsText(item.waitedMilliseconds);
  case NetworkWait::None:
    break;
  }
  return {};
}

std::string OutcomeText(const VisitedItem &item) {
  if (item.verdict != StartVerdict::Launch)
    return "skipped: " + VerdictText(item.verdict);
  return LaunchText(item.outcome) + WaitText(item);
}

std::string FolderOf(const std::string &path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string LaunchLogPath() {
  const std::string state = XdgStateHome();
  return state.empty() ? std::string() : state + "/zarventa/launch.log";
}

LaunchLog::LaunchLog(std::string path, std::string runKind, std::string group)
    : path_(std::move(path)), runKind_(std::move(runKind)), group_(std::move(group)) {}

LaunchLog::~LaunchLog() {
  if (fd_ >= 0)
    ::close(fd_);
}

void LaunchLog::Visited(const VisitedItem &item) {
  if (!Ready())
    return;
  std::string line = LocalTimeText();
  for (const std::string &field :
       {runKind_, group_, item.rec.Title, WhatText(item), OutcomeText(item)})
    line += '\t' + DesktopStringValue(field);
  Append(line + '\n');
  if (fd_ >= 0 && size_ >= kLaunchLogBound) {
    ::close(fd_);
    fd_ = -1;
    if (::rename(path_.c_str(), (path_ + ".1").c_str()) != 0)
      Fail(errno);
  }
}

bool LaunchLog::Ready() {
  if (fd_ >= 0)
    return true;
  if (failed_ || path_.empty())
    return false;
  return OpenFile();
}

bool LaunchLog::OpenFile() {
  if (const WriteResult made = MakePrivateFolder(FolderOf(path_)); !made) {
    Fail(made.error);
    return false;
  }
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
    Fail(errno);
    return false;
  }
  // Something other than a file at the log's name (a FIFO could block every write).
  if (!S_ISREG(st.st_mode)) {
    Fail(EINVAL);
    return false;
  }
  size_ = st.st_size;
  if (size_ == 0)
    Append(kHeader);
  return fd_ >= 0;
}

void LaunchLog::Append(const std::string &text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  size_ += static_cast<std::int64_t>(done);
}

void LaunchLog::Fail(int error) {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  if (failed_)
    return;
  failed_ = true;
  const std::string line =
      "Zarventa: cannot write the launch log " + path_ + ": " + ErrorText(error) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

} // namespace zarventa
