#include "session/launch_log.h"

#include "launch/settings_file.h"
#include "platform/failure_text.h"
#include "platform/xdg_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarventa {

namespace {

constexpr const char *kHeader =
    "# Zarventa launch log. Fields, separated by tabs: time, run (start or test), group, "
    "item, what (program and arguments, or document with application), outcome. A tab, line "
    "end or backslash inside a field is written \\t, \\n, \\r or \\\\, ESC \\e, another "
    "control character or a byte that is not UTF-8 \\xHH, a C1 control, line or paragraph "
    "separator or direction control \\uXXXX.\n";

// The code point of the valid UTF-8 sequence at the start of `text` and its length; a
// length of 0 when the first byte starts none.
std::pair<char32_t, std::size_t> FirstCodePoint(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length)
    return {0, 0};
  char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80)
      return {0, 0};
    c = c << 6 | (byte(i) & 0x3Fu);
  }
  // Overlong forms and surrogates would smuggle a control or half a character past the test.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
    return {0, 0};
  return {c, length};
}

// C1 controls (a terminal takes U+009B for CSI), line and paragraph separators, and the
// direction controls that make a line read otherwise than it is.
bool IsUnicodeControl(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// \x1B or \u2028: a backslash, `kind`, and `digits` upper-case hexadecimal digits.
std::string Escaped(char kind, unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "\\%c%0*X", kind, digits, value);
  return text;
}

// A field as the log writes it: on its one line, in its one field, and with nothing a
// terminal would obey, so that `cat` of the log cannot retitle or recolour the terminal.
std::string LogField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, length] = FirstCodePoint(text.substr(i));
    if (length == 0) {
      out += Escaped('x', static_cast<unsigned char>(text[i]), 2);
      ++i;
      continue;
    }
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\r':
      out += "\\r";
      break;
    case 0x1B:
      out += "\\e";
      break;
    default:
      if (c < 0x20 || c == 0x7F)
        out += Escaped('x', static_cast<unsigned>(c), 2);
      else if (IsUnicodeControl(c))
        out += Escaped('u', static_cast<unsigned>(c), 4);
      else
        out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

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
  return std::string(kFailedHead) + FailureText(outcome.failure, outcome.detail, outcome.cause);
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

// The earliest start of a delayed item, which a person compares with the line's time.
std::string DelayText(const VisitedItem &item) {
  const std::int32_t delay = item.rec.Options.DelaySeconds;
  return delay > 0 ? ", " + PlannedStartText(delay) : std::string();
}

std::string OutcomeText(const VisitedItem &item) {
  if (item.verdict != StartVerdict::Launch)
    return std::string(kSkippedHead) + VerdictText(item.verdict);
  return LaunchText(item.outcome) + WaitText(item) + DelayText(item);
}

std::string FolderOf(const std::string &path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string &path) {
  return path.substr(path.rfind('/') + 1);
}

bool WriteAll(int fd, const std::string &text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      if (n == 0)
        errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

} // namespace

std::string LaunchLogPath() {
  const std::string state = XdgStateHome();
  return state.empty() ? std::string() : state + "/zarventa/launch.log";
}

LaunchLog::LaunchLog(std::string path, std::string runKind, std::string group)
    : path_(std::move(path)), name_(NameOf(path_)), runKind_(std::move(runKind)),
      group_(std::move(group)) {}

LaunchLog::~LaunchLog() {
  CloseFile();
  if (folder_ >= 0)
    ::close(folder_);
}

void LaunchLog::Visited(const VisitedItem &item) {
  Line(item, OutcomeText(item));
}

void LaunchLog::EndedEarly(const VisitedItem &item) {
  if (item.earlyEnd)
    Line(item, EarlyEndText(*item.earlyEnd));
}

void LaunchLog::Line(const VisitedItem &item, const std::string &outcome) {
  if (failed_ || path_.empty())
    return;
  std::string line = LocalTimeText();
  for (const std::string &field : {runKind_, group_, item.rec.Title, WhatText(item), outcome})
    line += '\t' + LogField(field);
  Append(line + '\n');
}

// Every later step works in the folder looked at here, whatever its name comes to mean.
bool LaunchLog::OpenFolder() {
  const std::string folder = FolderOf(path_);
  if (const WriteResult made = MakePrivateFolder(folder); !made) {
    Fail(ErrorText(made.error));
    return false;
  }
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (folder_ < 0 || ::fstat(folder_, &st) != 0) {
    Fail(ErrorText(errno));
    return false;
  }
  // Whoever else may write in the folder could put anything at the log's name, and the
  // command lines it records may hold secrets.
  if (st.st_uid != ::geteuid()) {
    Fail("its folder belongs to another user");
    return false;
  }
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    Fail("its folder may be written by other users");
    return false;
  }
  return true;
}

bool LaunchLog::OpenFile() {
  struct stat st {};
  if (::fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
    Fail("not a regular file");
    return false;
  }
  // The name may change between the look and the open: O_NONBLOCK keeps the open from
  // waiting for a FIFO's reader (it changes nothing for a regular file), and the look at
  // what was opened decides.
  fd_ = ::openat(folder_, name_.c_str(),
                 O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                 0600);
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
    Fail(ErrorText(errno));
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    Fail("not a regular file");
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    Fail("the file belongs to another user");
    return false;
  }
  // Our own log made readable by others (an older version, a copy) is ours to close again.
  if ((st.st_mode & 077) != 0 && ::fchmod(fd_, 0600) != 0) {
    Fail(ErrorText(errno));
    return false;
  }
  return true;
}

// Locks the open file, and makes sure it is still the one at the log's name: another run
// may have rotated it away since this one opened it.
bool LaunchLog::LockCurrentFile() {
  for (;;) {
    if (fd_ < 0 && !OpenFile())
      return false;
    int locked;
    do
      locked = ::flock(fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    struct stat mine {
    }, named{};
    if (locked != 0 || ::fstat(fd_, &mine) != 0) {
      Fail(ErrorText(errno));
      return false;
    }
    if (::fstatat(folder_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)
      return true;
    CloseFile();
  }
}

// The size that decides the rotation is the file's own, read under the lock that every run
// takes to append, so that runs sharing the log rotate it once, at its bound.
void LaunchLog::Append(const std::string &line) {
  if ((folder_ < 0 && !OpenFolder()) || !LockCurrentFile())
    return;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    Fail(ErrorText(errno));
    return;
  }
  const std::string text = st.st_size == 0 ? kHeader + line : line;
  if (!WriteAll(fd_, text)) {
    Fail(ErrorText(errno));
    return;
  }
  if (st.st_size + static_cast<std::int64_t>(text.size()) < kLaunchLogBound) {
    ::flock(fd_, LOCK_UN);
    return;
  }
  if (::renameat(folder_, name_.c_str(), folder_, (name_ + ".1").c_str()) != 0)
    Fail(ErrorText(errno));
  CloseFile();
}

void LaunchLog::CloseFile() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
}

void LaunchLog::Fail(const std::string &reason) {
  CloseFile();
  if (failed_)
    return;
  failed_ = true;
  const std::string line = "Zarventa: cannot write the launch log " + path_ + ": " + reason + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

} // namespace zarventa
