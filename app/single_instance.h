// One Zarventa per settings file: a lock in the user's runtime folder, and a signal by
// which a second start asks the running one to show its window.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace zarventa {

class SingleInstance {
public:
  // The lock for the settings file at iniPath, in $XDG_RUNTIME_DIR (else the temporary
  // folder). Nothing is locked yet.
  explicit SingleInstance(const std::string &iniPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  // Calls `raise` from the event loop whenever another start asks for our window. Set it
  // before Acquire, so that no request can arrive unheard. Needs the application object.
  void OnRaiseRequest(std::function<void()> raise);

  // True when this start holds the lock. False when another Zarventa holds it; that one
  // has then been asked to raise its window. Also true when no lock can be made there at
  // all (one instance is then not ensured). The kernel lets go of the lock when its
  // holder ends, however it ends, so no start ever finds a stale one.
  bool Acquire();

  std::string LockPath() const;

private:
  QString path_;
  int fd_ = -1; // the lock file, locked while we run

  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> raise_;
};

} // namespace zarventa
