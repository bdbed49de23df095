// One Zarventa per settings file: a lock in a folder only the user may write to, and a
// signal by which a second start asks the running one to show its window.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace zarventa {

class SingleInstance {
public:
  // The lock for the settings file at iniPath, in $XDG_RUNTIME_DIR when that is an
  // absolute path to a folder of the user's own that no one else may write to; else in
  // $XDG_CACHE_HOME/zarventa (~/.cache/zarventa). Never in a shared folder such as /tmp,
  // where another user could make the lock's name first and so turn the guard off.
  // Nothing is made or locked yet.
  explicit SingleInstance(const std::string &iniPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  // Calls `raise` from the event loop whenever another start asks for our window. Set it
  // before Acquire, so that no request can arrive unheard. Needs the application object.
  void OnRaiseRequest(std::function<void()> raise);

  // True when this start holds the lock. False when another Zarventa holds it; that one
  // has then been asked to raise its window. The cache folder is made first (mode 0700)
  // when the lock goes there. Also true when no lock can be made there at all: no home
  // folder, a lock folder that others may write to, a lock name that is not our own
  // regular file (one instance is then not ensured). The kernel lets go of the lock when its
  // holder ends, however it ends, so no start ever finds a stale one.
  bool Acquire();

  // Lets go of the lock (if held) before this ends; a later start then runs.
  void Release();

  // Empty when there is no folder for it (no runtime folder and no home folder).
  std::string LockPath() const;

private:
  std::string folder_;
  std::string path_;
  int fd_ = -1; // the lock file, locked while we run

  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> raise_;
};

} // namespace zarventa
