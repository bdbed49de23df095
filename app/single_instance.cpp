#include "app/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <QSysInfo>

#include <csignal>
#include <fcntl.h>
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
            QStringLiteral(".lock")),
      lock_(path_) {
  // Never considered stale by age: a start run may last long. A lock whose process has
  // died is still taken over.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (notifier_)
    ::signal(SIGUSR1, SIG_IGN);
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
  if (lock_.tryLock(0))
    return true;
  // A runtime folder we cannot write to must not keep the group from running at all.
  if (lock_.error() != QLockFile::LockFailedError)
    return true;
  qint64 pid = 0;
  QString host, app;
  // Only our own program on this machine is signalled: a stranger's process that took
  // over a dead owner's number must not be.
  if (lock_.getLockInfo(&pid, &host, &app) && pid > 0 &&
      app == QCoreApplication::applicationName() && host == QSysInfo::machineHostName())
    ::kill(static_cast<pid_t>(pid), SIGUSR1);
  return false;
}

} // namespace zarventa
