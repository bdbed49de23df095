// Starting a program detached from us: its own session, standard input from /dev/null,
// never waited for, and collected once it has ended so that it stays no zombie of ours.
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

// Starts `program` with `argv` (argv[0] included) in `directory` when that names an
// existing folder, else in ours. Returns once the program has been started: an empty
// text, or why it could not be.
std::string SpawnDetached(const std::string &program, const std::vector<std::string> &argv,
                          const std::string &directory);

// Collects the programs started here that have ended since (each launch does it too), so
// that none stays behind as a zombie for long; never waits.
void ReapEndedPrograms();

} // namespace zarventa
