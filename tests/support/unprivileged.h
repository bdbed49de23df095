// Permission checks for tests that run as root, to whom permissions mean nothing.
#pragma once

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarventa::testing {

// Runs `check` in a child process as the unprivileged user "nobody" (when we are root)
// and returns whether it answered true.
inline bool AsUnprivilegedUser(const std::function<bool()> &check) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

} // namespace zarventa::testing
