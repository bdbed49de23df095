#include "session/launch_log_read.h"

#include "platform/failure_text.h"
#include "session/launch_log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zarventa {

namespace {

// A log is rotated at its bound; a larger one was made by hand, and only its end is read.
constexpr off_t kTailBytes = off_t{2} * kLaunchLogBound;

struct Tail {
  LaunchLogRows::State state = LaunchLogRows::State::Missing;
  int error = 0;
  std::string bytes; // whole lines only
};

Tail ReadTail(const std::string &path) {
  Tail tail;
  // As the writer opens it: a FIFO put at the name must not hold the window.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    tail.state = errno == ENOENT ? LaunchLogRows::State::Missing : LaunchLogRows::State::Unreadable;
    tail.error = errno;
    return tail;
  }
  struct stat st {};
  const bool looked = ::fstat(fd, &st) == 0;
  if (!looked || !S_ISREG(st.st_mode)) {
    tail.state = looked ? LaunchLogRows::State::NotRegular : LaunchLogRows::State::Unreadable;
    tail.error = looked ? 0 : errno;
    ::close(fd);
    return tail;
  }
  const off_t start = std::max<off_t>(0, st.st_size - kTailBytes);
  tail.bytes.resize(static_cast<std::size_t>(st.st_size - start));
  std::size_t done = 0;
  while (done < tail.bytes.size()) {
    const ssize_t n = ::pread(fd, tail.bytes.data() + done, tail.bytes.size() - done,
                              start + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      tail.state = LaunchLogRows::State::Unreadable;
      tail.error = errno;
      ::close(fd);
      return tail;
    }
    if (n == 0)
      break; // the file shrank meanwhile
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  tail.bytes.resize(done);
  // A read that began inside a line keeps only the lines after it.
  if (start > 0)
    tail.bytes.erase(0, std::min(tail.bytes.size(), tail.bytes.find('\n') + 1));
  tail.state = LaunchLogRows::State::Read;
  return tail;
}

std::optional<LaunchLogRow> RowOf(std::string_view line) {
  std::array<std::string_view, 6> fields;
  std::size_t count = 0;
  for (std::size_t from = 0;;) {
    const std::size_t tab = line.find('\t', from);
    if (count == fields.size())
      return std::nullopt;
    fields[count++] = line.substr(from, tab == std::string_view::npos ? tab : tab - from);
    if (tab == std::string_view::npos)
      break;
    from = tab + 1;
  }
  if (count != fields.size())
    return std::nullopt;
  LaunchLogRow row{UnescapedLogField(fields[0]), UnescapedLogField(fields[1]),
                   UnescapedLogField(fields[2]), UnescapedLogField(fields[3]),
                   UnescapedLogField(fields[4]), UnescapedLogField(fields[5])};
  row.kind = LoggedOutcomeOf(row.outcome);
  return row;
}

// Appends the rows of `bytes`, from its last line back, until `rows` holds `keep`.
void AddRowsNewestFirst(const std::string &bytes, std::size_t keep,
                        std::vector<LaunchLogRow> &rows) {
  std::string_view rest(bytes);
  while (!rest.empty() && rows.size() < keep) {
    if (rest.back() == '\n')
      rest.remove_suffix(1);
    const std::size_t newline = rest.rfind('\n');
    const std::size_t begin = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view line = rest.substr(begin);
    rest = rest.substr(0, begin);
    if (line.empty() || line.front() == '#')
      continue;
    if (std::optional<LaunchLogRow> row = RowOf(line))
      rows.push_back(std::move(*row));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// The value of `digits` hexadecimal digits at the start of `text`, or -1.
long HexNumber(std::string_view text, std::size_t digits) {
  if (text.size() < digits)
    return -1;
  long value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0)
      return -1;
    value = value * 16 + digit;
  }
  return value;
}

void AppendUtf8(std::string &out, unsigned long c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The escape at the start of `text` (just after its backslash) appended to `out`; gives
// how many characters it took, 0 when none is there.
std::size_t Unescape(std::string_view text, std::string &out) {
  if (text.empty())
    return 0;
  switch (text[0]) {
  case 't':
    out += '\t';
    return 1;
  case 'n':
    out += '\n';
    return 1;
  case 'r':
    out += '\r';
    return 1;
  case '\\':
    out += '\\';
    return 1;
  case 'e':
    out += '\x1B';
    return 1;
  case 'x':
    if (const long byte = HexNumber(text.substr(1), 2); byte >= 0) {
      out += static_cast<char>(byte);
      return 3;
    }
    return 0;
  case 'u':
    if (const long c = HexNumber(text.substr(1), 4); c >= 0) {
      AppendUtf8(out, static_cast<unsigned long>(c));
      return 5;
    }
    return 0;
  default:
    return 0;
  }
}

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

} // namespace

std::string UnescapedLogField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\')
      if (const std::size_t taken = Unescape(field.substr(i + 1), out); taken > 0) {
        i += taken;
        continue;
      }
    out += field[i];
  }
  return out;
}

LoggedOutcome LoggedOutcomeOf(std::string_view outcome) {
  if (StartsWith(outcome, kFailedHead) || StartsWith(outcome, kExitedAtOnceHead) ||
      StartsWith(outcome, kKilledBySignalHead))
    return LoggedOutcome::Failed;
  if (StartsWith(outcome, kSkippedHead))
    return LoggedOutcome::Skipped;
  return LoggedOutcome::Done;
}

LaunchLogRows ReadLaunchLog(const std::string &path, std::size_t keep) {
  LaunchLogRows read;
  const Tail current = ReadTail(path);
  read.state = current.state;
  read.error = current.error;
  AddRowsNewestFirst(current.bytes, keep, read.rows);
  // Just after a rotation the runs before it are all in the older half. A log that is there
  // but cannot be read shows nothing, so that its empty state says why.
  const bool usable =
      current.state == LaunchLogRows::State::Read || current.state == LaunchLogRows::State::Missing;
  if (read.rows.size() < keep && usable && !path.empty())
    AddRowsNewestFirst(ReadTail(path + ".1").bytes, keep, read.rows);
  return read;
}

} // namespace zarventa
