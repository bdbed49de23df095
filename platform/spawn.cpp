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

// The texts as the null-ended array of pointers that argv and environ are.
std::vector<char *> Pointers(const std::vector<std::string> &texts) {
  std::vector<char *> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string &text : texts)
    pointers.push_back(const_cast<char *>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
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

// Standard input for every program we start, opened once: a dup2 in the child costs less
// than opening the device there.
int DevNull() {
  static const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  return fd;
}

// One posix_spawn of `program` in `directory` (null: ours) with `environment`, apart from
// us; its result.
int Spawn(const std::string &program, char *const *args, const char *directory, bool ownSession,
          char *const *environment, pid_t &pid) {
  SpawnSetup setup;
  if (DevNull() >= 0)
    posix_spawn_file_actions_adddup2(&setup.actions, DevNull(), STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (directory != nullptr)
    posix_spawn_file_actions_addchdir_np(&setup.actions, directory);
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setsigdefault(&setup.attr, &all);
  // Apart from us: no signal to our process group reaches the program, and it outlives us.
  int flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (ownSession) {
    flags |= POSIX_SPAWN_SETSID;
  } else {
    flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&setup.attr, 0);
  }
  posix_spawnattr_setflags(&setup.attr, static_cast<short>(flags));

  // glibc's posix_spawn shares our memory until the exec and reports a failed exec as its
  // result, so nothing of a large process is copied and no failure goes unnoticed.
  return ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attr, args, environment);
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

std::string SearchPath() {
  const char *path = std::getenv("PATH");
  return path ? path : "/usr/local/bin:/usr/bin:/bin";
}

std::optional<std::string> FindOnPath(const std::string &name) {
  return FindOnPath(name, SearchPath());
}

bool HaveControllingTerminal() {
  const int fd = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

namespace {

// The pipe SIGCHLD writes to. A handler may do little safely: it only wakes the thread that
// collects, so the statuses need no buffer shared with a handler that any of the toolkit's
// threads may run.
int gChildEndPipe[2] = {-1, -1};

extern "C" void OnChildEnd(int) {
  const int saved = errno;
  const char byte = 0;
  // A full pipe already says that a child ended.
  [[maybe_unused]] const ssize_t written = ::write(gChildEndPipe[1], &byte, 1);
  errno = saved;
}

} // namespace

void KeepChildrenStatus() {
  if (gChildEndPipe[0] >= 0)
    return;
  if (::pipe2(gChildEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    gChildEndPipe[0] = gChildEndPipe[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = OnChildEnd;
  // Restarted, so that no read or write elsewhere fails for a child's end.
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGCHLD, &action, nullptr);
}

int ChildEndSignal() {
  return gChildEndPipe[0];
}

std::vector<ChildEnd> ReapChildren() {
  // Emptied first: a child that ends after the collection below leaves a byte behind.
  char bytes[64];
  while (gChildEndPipe[0] >= 0 && ::read(gChildEndPipe[0], bytes, sizeof bytes) > 0) {
  }
  std::vector<ChildEnd> ended;
  int status = 0;
  pid_t pid;
  while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0)
    ended.push_back({static_cast<int>(pid), status});
  return ended;
}

Spawned SpawnDetached(const std::string &program, const std::vector<std::string> &argv,
                      const std::string &directory, bool ownSession,
                      const std::vector<std::string> *environment) {
  if (argv.empty())
    return {0, EINVAL};

  const std::vector<char *> args = Pointers(argv);
  const std::vector<char *> variables =
      environment ? Pointers(*environment) : std::vector<char *>();
  char *const *env = environment ? variables.data() : environ;

  pid_t pid = 0;
  int rc = Spawn(program, args.data(), directory.empty() ? nullptr : directory.c_str(), ownSession,
                 env, pid);
  // A folder that has gone missing is no reason to refuse the launch. It is looked at only
  // when the start failed, as the launch is otherwise one stat the quicker.
  if (rc != 0 && !directory.empty() && !IsFolder(directory))
    rc = Spawn(program, args.data(), nullptr, ownSession, env, pid);
  if (rc != 0)
    return {0, rc};
  return {static_cast<int>(pid), 0};
}

} // namespace zarventa
