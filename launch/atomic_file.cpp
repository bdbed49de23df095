#include "launch/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace zarventa {

namespace {

constexpr std::string_view kAclName = "system.posix_acl_access";

class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  int get() const { return fd_; }
  void Close() {
    ::close(fd_);
    fd_ = -1;
  }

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

bool WriteAll(int fd, std::span<const std::string_view> pieces) {
  std::vector<std::string_view> rest(pieces.begin(), pieces.end());
  std::vector<iovec> vectors;
  std::size_t next = 0; // the first piece not written whole
  for (;;) {
    while (next < rest.size() && rest[next].empty())
      ++next;
    if (next == rest.size())
      return true;
    vectors.clear();
    for (std::size_t i = next; i < rest.size() && vectors.size() < IOV_MAX; ++i)
      vectors.push_back({const_cast<char *>(rest[i].data()), rest[i].size()});
    const ssize_t n = ::writev(fd, vectors.data(), static_cast<int>(vectors.size()));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // A short write leaves the rest of a piece for the next round.
    for (auto left = static_cast<std::size_t>(n); left > 0;) {
      const std::size_t step = std::min(left, rest[next].size());
      rest[next].remove_prefix(step);
      left -= step;
      if (rest[next].empty())
        ++next;
    }
  }
}

std::string FolderOf(const std::string &path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string &path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPrefix(const std::string &target) {
  return "." + NameOf(target) + std::string(kTemporaryInfix);
}

bool IsTemporarySuffix(std::string_view suffix) {
  if (suffix.size() != kTemporarySuffixLength)
    return false;
  for (char c : suffix)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
      return false;
  return true;
}

// A save holds an exclusive lock on its temporary until it is renamed, so one that can be
// locked belongs to a save that died, never to one still writing.
void RemoveStaleTemporaries(const std::string &target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR *dir = ::opendir(folder.c_str());
  if (!dir)
    return;
  const int dirFd = ::dirfd(dir);
  while (const dirent *entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !IsTemporarySuffix(name.substr(prefix.size())))
      continue;
    Fd fd(::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[kTemporarySuffixLength];
  std::size_t got = 0;
  while (got < sizeof random) {
    const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
    if (n < 0 && errno != EINTR)
      break;
    if (n > 0)
      got += static_cast<std::size_t>(n);
  }
  // Without the random source the name still differs per process and attempt; the
  // exclusive create below refuses any clash.
  static unsigned counter = 0;
  std::string suffix;
  for (std::size_t i = 0; i < sizeof random; ++i) {
    const unsigned value =
        i < got ? random[i] : (static_cast<unsigned>(::getpid()) >> i) + ++counter;
    suffix.push_back(kLetters[value % (sizeof kLetters - 1)]);
  }
  return suffix;
}

// Creates the temporary with the kernel applying the umask (or the folder's default ACL)
// to a new file; a replacement starts private and takes the old file's mode later.
int CreateTemporary(const std::string &target, bool replacing, std::string &temp) {
  const std::string base = FolderOf(target) + "/" + TemporaryPrefix(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = base + RandomSuffix();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          replacing ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

// Copies every extended attribute the old file has. False only when it had an access
// control list that the new file could not take.
bool CopyExtendedAttributes(const std::string &from, int to) {
  ssize_t listSize = ::listxattr(from.c_str(), nullptr, 0);
  if (listSize <= 0) {
    // No list of its own: drop one the temporary may have inherited from the folder.
    ::fremovexattr(to, std::string(kAclName).c_str());
    return true;
  }
  std::vector<char> names(static_cast<std::size_t>(listSize));
  listSize = ::listxattr(from.c_str(), names.data(), names.size());
  if (listSize < 0)
    return true;
  bool hadAcl = false;
  bool aclCopied = false;
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listSize);) {
    const char *name = names.data() + at;
    at += std::strlen(name) + 1;
    const bool isAcl = name == kAclName;
    hadAcl = hadAcl || isAcl;
    const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
    if (size < 0)
      continue;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
    // Attributes the process may not set (security labels for a normal user) are left to
    // the system's defaults.
    const bool copied =
        got >= 0 && ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) == 0;
    aclCopied = aclCopied || (isAcl && copied);
  }
  if (!hadAcl)
    ::fremovexattr(to, std::string(kAclName).c_str());
  return !hadAcl || aclCopied;
}

void SyncFolder(const std::string &target) {
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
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
  const Fd fd(OpenRegularFile(path));
  if (fd.get() < 0)
    return std::nullopt;
  bool whole = false;
  std::optional<std::string> data = ReadUpTo(fd.get(), limit, whole);
  if (data && data->size() > limit)
    data->resize(limit);
  return data;
}

FileContents ReadRegularFile(const std::string &path, std::uint64_t maxSize) {
  FileContents result;
  // A device is not even opened: opening one can itself act (a tape rewinds).
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    result.error = errno;
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    return result;
  }
  if (!S_ISREG(before.st_mode)) {
    result.status = ReadStatus::NotRegular;
    return result;
  }
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    result.error = errno;
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.error = errno;
    result.status = ReadStatus::Failed;
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = ReadStatus::NotRegular;
    return result;
  }
  const std::uint64_t size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  if (size > maxSize) {
    result.status = ReadStatus::TooLarge;
    return result;
  }
  // Read straight into the string, one byte beyond the size: a file that grows meanwhile
  // is read on, but never past the limit.
  std::string &bytes = result.bytes;
  bytes.resize(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > maxSize) {
        bytes.clear();
        bytes.shrink_to_fit();
        result.status = ReadStatus::TooLarge;
        return result;
      }
      bytes.resize(std::min<std::uint64_t>(bytes.size() * 2, maxSize + 1));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      result.error = errno;
      result.status = ReadStatus::Failed;
      bytes.clear();
      return result;
    }
    if (n == 0)
      break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxSize) {
    bytes.clear();
    result.status = ReadStatus::TooLarge;
    return result;
  }
  bytes.resize(got);
  result.info = st;
  result.status = ReadStatus::Ok;
  return result;
}

std::string ReadFailureReason(const FileContents &contents) {
  switch (contents.status) {
  case ReadStatus::Ok:
  case ReadStatus::Missing:
    return {};
  case ReadStatus::NotRegular:
    return "not a regular file";
  case ReadStatus::TooLarge:
    return "too large";
  case ReadStatus::Failed:
    break;
  }
  return std::strerror(contents.error);
}

std::string FinalTarget(const std::string &path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return current;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
      return current;
    target.resize(static_cast<std::size_t>(n));
    if (target.front() != '/') {
      const auto slash = current.rfind('/');
      target = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
    }
    current = std::move(target);
  }
  return current;
}

FileIdentity IdentityOf(const struct stat &info) {
  return {static_cast<std::uint64_t>(info.st_dev),
          static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size),
          info.st_mtim.tv_sec,
          info.st_mtim.tv_nsec,
          info.st_ctim.tv_sec,
          info.st_ctim.tv_nsec};
}

bool MayReplace(const std::string &target) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
    return true;
  return errno == ENOENT;
}

bool ReplaceFile(const std::string &target, std::string_view bytes, const struct stat *old) {
  return ReplaceFile(target, std::span<const std::string_view>(&bytes, 1), old);
}

bool ReplaceFile(const std::string &target, std::span<const std::string_view> pieces,
                 const struct stat *old, std::optional<FileIdentity> *replaced) {
  if (replaced)
    replaced->reset();
  RemoveStaleTemporaries(target);
  std::string temp;
  Fd fd(CreateTemporary(target, old != nullptr, temp));
  if (fd.get() < 0)
    return false;
  (void)::flock(fd.get(), LOCK_EX | LOCK_NB);
  bool ok = WriteAll(fd.get(), pieces);
  if (ok && old) {
    const bool aclKept = CopyExtendedAttributes(target, fd.get());
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
      // Best effort: only a privileged process may give the file back to its owner.
      (void)!::fchown(fd.get(), old->st_uid, old->st_gid);
    // Without its access list the group bits would grant what the list's mask granted
    // to named users; the owner alone keeps access instead.
    const mode_t mode = old->st_mode & (aclKept ? 07777 : 07700);
    ok = ::fchmod(fd.get(), mode) == 0;
  }
  ok = ok && ::fsync(fd.get()) == 0;
  // Renamed while still locked, so no other save takes it for a dead one's; once fsync
  // has succeeded the data is on disk and a failing close changes nothing.
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  // The rename itself moves the ctime, so the identity is taken after it, from the
  // descriptor: the file at the path may already be someone else's.
  struct stat after {};
  if (ok && replaced && ::fstat(fd.get(), &after) == 0)
    *replaced = IdentityOf(after);
  fd.Close();
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target);
  return true;
}

} // namespace zarventa
