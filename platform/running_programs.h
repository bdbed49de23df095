// Whether a program already runs for this user, by the kernel's record of each process's
// executable: a process that renamed itself is still known, and one that merely shares a
// name is not mistaken for it.
#pragma once

#include <string>

namespace zarventa {

// True when a process of this user other than us runs the executable `program` names
// (followed through links; a relative path is taken from our folder). A program replaced
// on disk since it started, as an upgrade does, still counts. A script counts when an
// interpreter runs it (its first argument that is no option). False for a program that
// does not exist.
bool ProgramRuns(const std::string &program);

} // namespace zarventa
