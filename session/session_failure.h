// What a change to Zarventa's files in the user's session (its login entry, the login items
// it hides) could not do: a code with the file it concerns and the system's reason. The
// words are the caller's: English for standard error, the window's own language in a box.
#pragma once

#include <string>

namespace zarventa {

struct SessionFailure {
  enum class Kind {
    None,
    NoHome,        // no home folder to keep the entries in
    NoProgramFile, // this program's own file cannot be found
    NotUtf8,       // path: a name no entry can hold
    MakeFolder,    // path: the folder; error
    Write,         // path, error
    Read,          // path, error; 0 for a file that is no regular file of at most 1 MiB
    Remove,        // path, error
  };
  Kind kind = Kind::None;
  std::string path;
  int error = 0;

  bool Failed() const { return kind != Kind::None; }
};

// The failure in English words, for standard error; empty for none.
std::string SessionFailureText(const SessionFailure &failure);

} // namespace zarventa
