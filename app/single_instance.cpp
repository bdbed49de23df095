#include "app/single_instance.h"

#include "launch/atomic_file.h"
#include "launch/settings_file.h"
#include "platform/xdg_folders.h"

#include <QCryptographicHash>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zarventa {

namespace {

// The write end is written from the signal handler, which may do nothing else.
int gRaisePipe[2] = {-1, -1};

extern "C" void OnRaiseSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gRaisePipe[1], &byte, 1);
}

// A folder itself (not a link to one) of this user's, in which no one else may make a file.
bool IsPrivateFolder(const std::string &folder) {
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string LockFolder() {
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime))
    return runtime;
  const std::string cache = XdgCacheHome();
  return cache.empty() ? std::string() : cache + "/zarventa";
}

// The file a path names however it is spelled: links followed (also to a file a first save
// has yet to make) and the folder taken by its real path, so that a link to the settings
// file, or a folder reached through one, finds the same lock.
std::string FileIdentity(const std::string &iniPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file = fs::absolute(FinalTarget(iniPath), ec);
  if (ec)
    return iniPath;
  const fs::path folder = fs::weakly_canonical(file.parent_path(), ec);
  return ec ? file.string() : (folder / file.filename()).string();
}

std::string LockName(const std::string &iniPath) {
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(FileIdentity(iniPath)),
                                                   QCryptographicHash::Sha256);
  return "zarventa-" + hash.toHex().left(16).toStdString() + ".lock";
}

} // namespace

SingleInstance::SingleInstance(const std::string &iniPath) : folder_(LockFolder()) {
  if (!folder_.empty())
    path_ = folder_ + "/" + LockName(iniPath);
}

SingleInstance::~SingleInstance() {
  if (notifier_)
    ::signal(SIGUSR1, SIG_IGN);
  // The file stays: removing it could let two starts lock two different files.
  if (fd_ >= 0)
    ::close(fd_);
}

void SingleInstance::Release() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
}

std::string SingleInstance::LockPath() const {
  return path_;
}

void SingleInstance::OnRaiseRequest(std::function<void()> raise) {
  raise_ = std::move(raise);
  if (gRaisePipe[0] < 0 && ::pipe2(gRaisePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  struct sigaction action {};
  action.sa_handler = OnRaiseSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGUSR1, &action, nullptr);
  notifier_ = std::make_unique<QSocketNotifier>(gRaisePipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[64];
    while (::read(gRaisePipe[0], bytes, sizeof bytes) > 0) {
    }
    if (raise_)
      raise_();
  });
}

bool SingleInstance::Acquire() {
  // No place for a lock must not keep the group from running.
  if (path_.empty())
    return true;
  // Whatever stands there now is judged next, made by us or not.
  (void)MakePrivateFolder(folder_);
  if (!IsPrivateFolder(folder_))
    return true;
  // A record lock, not a lock file's contents: the kernel drops it when we end, even when
  // killed, and names its holder to the next start; nothing is written, so nothing waits
  // for the disk before the window shows.
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return true; // a lock folder we cannot use must not keep the group from running
  // Only our own regular file counts, whatever was put at its name.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return true;
  }
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &lock) == 0) {
    fd_ = fd;
    return true;
  }
  const bool held = errno == EACCES || errno == EAGAIN;
  struct flock holder = lock;
  // Only the process that holds our lock is signalled; one in another PID namespace is
  // named 0 and left alone.
  if (held && ::fcntl(fd, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK && holder.l_pid > 0)
    ::kill(holder.l_pid, SIGUSR1);
  ::close(fd);
  return !held; // a folder without record locks: run, unguarded
}

} // namespace zarventa
