// Permission checks for tests that run as root, to whom permissions mean nothing.
#pragma once

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarventa::testing {

// Runs `check` in a child process, for what must not touch the test program itself (its
// user, its signal dispositions, its terminal), and returns whether it answered true.
inline bool InChildProcess(const std::function<bool()> &check) {
  const pid_t pid = fork();
  if (pid == 0)
    _exit(check() ? 0 : 1);
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Runs `check` in a child process as the unprivileged user "nobody" (when we are root)
// and returns whether it answered true.
inline bool AsUnprivilegedUser(const std::function<bool()> &check) {
  return InChildProcess([&check] {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      return false;
    return check();
  });
}

} // namespace zarventa::testing
