// Starting a program detached from us: its own session, standard input from /dev/null,
// never waited for, and never left behind as our zombie.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarventa {

// The first executable regular file named `name` in the folders of `pathList` (the
// PATH variable's form; an empty entry means the current folder).
std::optional<std::string> FindOnPath(const std::string &name, const std::string &pathList);
// The same with the PATH of the environment (the shell's default when unset).
std::optional<std::string> FindOnPath(const std::string &name);

// Starts `program` with `argv` (argv[0] included) in `directory` when that names an
// existing folder, else in ours. Returns once the program has been started: an empty
// text, or why it could not be.
std::string SpawnDetached(const std::string &program, const std::vector<std::string> &argv,
                          const std::string &directory);

} // namespace zarventa
