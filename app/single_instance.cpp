#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

QString RuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const std::string &iniPath)
    : path_(RuntimeFolder() + QStringLiteral("/zarventa-") +
            QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromStdString(iniPath),
                                                         QCryptographicHash::Sha256)
                                    .toHex()
                                    .left(16)) +
            QStringLiteral(".lock")) {}

SingleInstance::~SingleInstance() {
  if (notifier_)
    ::signal(SIGUSR1, SIG_IGN);
  // The file stays: removing it could let two starts lock two different files.
  if (fd_ >= 0)
    ::close(fd_);
}

std::string SingleInstance::LockPath() const {
  return path_.toStdString();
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
  // A record lock, not a lock file's contents: the kernel drops it when we end, even when
  // killed, and names its holder to the next start; nothing is written, so nothing waits
  // for the disk before the window shows.
  const QByteArray path = path_.toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return true; // a runtime folder we cannot use must not keep the group from running
  // In a shared temporary folder the name may be someone else's: only our own regular
  // file counts.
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
