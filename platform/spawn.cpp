#include "platform/spawn.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace zarventa {

namespace {

bool IsExecutableFile(const std::string &path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool IsFolder(const std::string &path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Owns the spawn attributes and file actions so that every way out releases them.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
  SpawnSetup(const SpawnSetup &) = delete;
  SpawnSetup &operator=(const SpawnSetup &) = delete;
};

struct SpawnRequest {
  const char *program;
  const posix_spawn_file_actions_t *actions;
  const posix_spawnattr_t *attr;
  char *const *argv;
};

// Runs in the vfork child, on a frame of its own below ours, and never returns: it only
// starts the program (posix_spawn allocates nothing and takes no lock) and exits.
[[noreturn]] __attribute__((noinline)) void RunIntermediate(const SpawnRequest *r) {
  pid_t pid;
  const int rc = ::posix_spawn(&pid, r->program, r->actions, r->attr, r->argv, environ);
  ::_exit(rc & 0xFF);
}

} // namespace

std::optional<std::string> FindOnPath(const std::string &name, const std::string &pathList) {
  if (name.empty() || name.find('/') != std::string::npos)
    return std::nullopt;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = pathList.find(':', begin);
    const std::string folder = pathList.substr(begin, end == std::string::npos ? end : end - begin);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    if (IsExecutableFile(candidate))
      return candidate;
    if (end == std::string::npos)
      return std::nullopt;
    begin = end + 1;
  }
}

std::optional<std::string> FindOnPath(const std::string &name) {
  const char *path = std::getenv("PATH");
  return FindOnPath(name, path ? path : "/usr/local/bin:/usr/bin:/bin");
}

std::string SpawnDetached(const std::string &program, const std::vector<std::string> &argv,
                          const std::string &directory) {
  if (argv.empty())
    return "nothing to start";

  // Everything the intermediate uses is made here, before it exists.
  std::vector<char *> args;
  args.reserve(argv.size() + 1);
  for (const std::string &a : argv)
    args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // A folder that has gone missing is no reason to refuse the launch.
  if (!directory.empty() && IsFolder(directory))
    posix_spawn_file_actions_addchdir_np(&setup.actions, directory.c_str());
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setsigdefault(&setup.attr, &all);
  posix_spawnattr_setflags(&setup.attr,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // The program is started by a short-lived intermediate that we wait for at once: the
  // program then belongs to init (or the session's subreaper), which reaps it whenever
  // it ends, and no handler of ours has to catch SIGCHLD. posix_spawn reports a failed
  // exec to the intermediate, which hands it back as its exit status. The intermediate
  // is a vfork child: it borrows our memory instead of copying our page tables, which
  // in a large process would cost more than the launch itself.
  const SpawnRequest request{program.c_str(), &setup.actions, &setup.attr, args.data()};
  const pid_t intermediate = ::vfork();
  if (intermediate < 0)
    return std::string("vfork: ") + std::strerror(errno);
  if (intermediate == 0)
    RunIntermediate(&request);

  int status = 0;
  pid_t waited;
  do {
    waited = ::waitpid(intermediate, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited < 0) // somebody else reaped it; the outcome is unknown, not a failure
    return {};
  if (WIFEXITED(status)) {
    const int rc = WEXITSTATUS(status);
    return rc == 0 ? std::string() : std::strerror(rc);
  }
  return "the launcher process ended abnormally";
}

} // namespace zarventa
