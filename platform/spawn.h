// Starting a program detached from us: its own process group (its own session when we
// have a terminal), standard input from /dev/null, never waited for.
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
// session of its own, which also leaves our controlling terminal behind. Returns once the
// program has been started, with its process id, or why it could not be.
struct Spawned {
  int pid = 0;
  std::string error; // empty when started
};
Spawned SpawnDetached(const std::string &program, const std::vector<std::string> &argv,
                      const std::string &directory, bool ownSession);

// From now on the kernel collects every child of this process as it ends, so that no
// program we started stays a zombie of ours while we run; no exit status can be waited for
// after this. For a program that starts others and waits for none.
void LetTheKernelReapChildren();

} // namespace zarventa
