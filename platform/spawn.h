// Starting a program detached from us: its own process group (its own session when we
// have a terminal), standard input from /dev/null; its end collected without waiting.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarventa {

// The first executable regular file named `name` in the folders of `pathList` (the
// PATH variable's form; an empty entry means the current folder).
std::optional<std::string> FindOnPath(const std::string &name, const std::string &pathList);
// The same with the PATH of the environment.
std::optional<std::string> FindOnPath(const std::string &name);
// The PATH of the environment, or the shell's default when it is unset.
std::string SearchPath();

// Whether this process has a controlling terminal, which the programs it starts would
// inherit.
bool HaveControllingTerminal();

// Starts `program` with `argv` (argv[0] included) in `directory` when that names an
// existing folder, else in ours, in a process group of its own; with `ownSession` in a
// session of its own, which also leaves our controlling terminal behind; with `environment`
// ("NAME=value" each) in that one, else in ours. Returns once the program has been started,
// with its process id, or why it could not be.
struct Spawned {
  int pid = 0;
  int error = 0; // the errno of the start; 0 when started
};
Spawned SpawnDetached(const std::string &program, const std::vector<std::string> &argv,
                      const std::string &directory, bool ownSession,
                      const std::vector<std::string> *environment = nullptr);

// A child of this process that has ended, and its wait status as waitpid gives it.
struct ChildEnd {
  int pid = 0;
  int status = 0;
};

// From now on every child's end is noted: SIGCHLD makes ChildEndSignal() readable, and the
// children are collected by whoever calls ReapChildren (so their exit status can be
// known). Idempotent.
void KeepChildrenStatus();
// A descriptor that is readable once a child has ended and ReapChildren has not been
// called since; -1 before KeepChildrenStatus.
int ChildEndSignal();
// Collects every child of this process that has ended, so that none stays a zombie.
std::vector<ChildEnd> ReapChildren();

} // namespace zarventa
