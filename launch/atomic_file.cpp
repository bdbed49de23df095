#include "launch/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Close() {
    if (fd_ >= 0)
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

// The errno of a failed write, or 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno != EINTR)
      return errno;
    if (n > 0)
      bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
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
  std::string prefix = ".";
  prefix += NameOf(target);
  prefix += kTemporaryInfix;
  return prefix;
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

// Opens path for reading, into fd and st, when it is a regular file; the status says why
// not. A device is not even opened: opening one can itself act (a tape rewinds).
ReadStatus OpenRegular(const std::string &path, Fd &fd, struct stat &st, int &error) {
  const auto failed = [&error] {
    error = errno;
    return error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  };
  if (::stat(path.c_str(), &st) != 0)
    return failed();
  if (!S_ISREG(st.st_mode))
    return ReadStatus::NotRegular;
  // The path may change between the look and the open: O_NONBLOCK keeps the open from
  // waiting for a FIFO's writer, and the look at what was opened decides. It has no
  // effect on reading a regular file.
  fd.Reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
    return failed();
  return S_ISREG(st.st_mode) ? ReadStatus::Ok : ReadStatus::NotRegular;
}

// Reads fd to its end into bytes, straight into the string and one byte beyond the size
// the file had: a file that grows meanwhile is read on, but never past maxSize.
ReadStatus ReadWhole(int fd, std::uint64_t size, std::uint64_t maxSize, std::string &bytes,
                     int &error) {
  bytes.resize(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > maxSize) {
        bytes = std::string();
        return ReadStatus::TooLarge;
      }
      bytes.resize(std::min<std::uint64_t>(bytes.size() * 2, maxSize + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      error = errno;
      bytes = std::string();
      return ReadStatus::Failed;
    }
    if (n == 0)
      break;
    got += static_cast<std::size_t>(n);
  }
  // The read stopped short of the buffer's end, which never passes maxSize + 1.
  bytes.resize(got);
  return ReadStatus::Ok;
}

// The old file's attributes, owner and mode onto the temporary that replaces it; the errno
// of a refused mode, or 0.
int CarryOver(const struct stat &old, const std::string &target, int to) {
  const bool aclKept = CopyExtendedAttributes(target, to);
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
    // Best effort: only a privileged process may give the file back to its owner.
    (void)!::fchown(to, old.st_uid, old.st_gid);
  // Without its access list the group bits would grant what the list's mask granted
  // to named users; the owner alone keeps access instead.
  return ::fchmod(to, old.st_mode & (aclKept ? 07777 : 07700)) == 0 ? 0 : errno;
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
  Fd fd(-1);
  struct stat st {};
  int error = 0;
  return OpenRegular(path, fd, st, error) == ReadStatus::Ok ? fd.Release() : -1;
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
  Fd fd(-1);
  struct stat st {};
  result.status = OpenRegular(path, fd, st, result.error);
  if (result.status != ReadStatus::Ok)
    return result;
  const std::uint64_t size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  result.status = size > maxSize ? ReadStatus::TooLarge
                                 : ReadWhole(fd.get(), size, maxSize, result.bytes, result.error);
  if (result.status == ReadStatus::Ok)
    result.info = st;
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

WriteResult MayReplace(const std::string &target) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
    return {};
  return {errno};
}

WriteResult ReplaceFile(const std::string &target, std::string_view bytes, const struct stat *old) {
  RemoveStaleTemporaries(target);
  std::string temp;
  Fd fd(CreateTemporary(target, old != nullptr, temp));
  if (fd.get() < 0)
    return {errno != 0 ? errno : EEXIST};
  (void)::flock(fd.get(), LOCK_EX | LOCK_NB);
  int error = WriteAll(fd.get(), bytes);
  if (error == 0 && old != nullptr)
    error = CarryOver(*old, target, fd.get());
  if (error == 0 && ::fsync(fd.get()) != 0)
    error = errno;
  // Renamed while still locked, so no other save takes it for a dead one's; once fsync
  // has succeeded the data is on disk and a failing close changes nothing.
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
    error = errno;
  fd.Close();
  if (error != 0) {
    ::unlink(temp.c_str());
    return {error};
  }
  SyncFolder(target);
  return {};
}

} // namespace zarventa
