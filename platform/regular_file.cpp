#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarventa {

namespace {

class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

// Reads up to `limit` bytes; nothing on a read error. `whole` is set when the end of
// the file came before the limit was passed.
std::optional<std::string> ReadUpTo(int fd, std::size_t limit, bool &whole) {
  std::string data;
  whole = false;
  char chunk[16384];
  while (data.size() <= limit) {
    const std::size_t want = std::min(sizeof chunk, limit + 1 - data.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return std::nullopt;
    }
    if (n == 0) {
      whole = true;
      return data;
    }
    data.append(chunk, static_cast<std::size_t>(n));
  }
  return data; // one byte past the limit: the file is larger
}

} // namespace

int OpenRegularFile(const std::string &path) {
  // Opening a device can itself do something (a tape rewinds), so it is not even opened.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode))
    return -1;
  // The path may change between the look and the open: O_NONBLOCK keeps the open from
  // waiting for a FIFO's writer, and the look at what was opened decides. It has no
  // effect on reading a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> ReadRegularFileHead(const std::string &path, std::size_t limit) {
  const Descriptor fd(OpenRegularFile(path));
  if (fd.get() < 0)
    return std::nullopt;
  bool whole = false;
  std::optional<std::string> data = ReadUpTo(fd.get(), limit, whole);
  if (data && data->size() > limit)
    data->resize(limit);
  return data;
}

} // namespace zarventa
