// A file size limit for one scope: writes beyond it fail as on a full disk, which works
// even for root, to whom read-only folders mean nothing.
#pragma once

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace zarventa::testing {

class ScopedFileSizeLimit {
public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0)
      throw std::runtime_error("getrlimit failed");
    // The write fails with EFBIG instead of the signal ending the test program.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      std::signal(SIGXFSZ, oldHandler_);
      throw std::runtime_error("setrlimit failed");
    }
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
  ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;

private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace zarventa::testing
