#include "session/session_failure.h"

#include "platform/failure_text.h"

namespace zarventa {

std::string SessionFailureText(const SessionFailure &failure) {
  const std::string reason = failure.error != 0 ? ": " + ErrorText(failure.error) : std::string();
  switch (failure.kind) {
  case SessionFailure::Kind::None:
    break;
  case SessionFailure::Kind::NoHome:
    return "there is no home folder to keep the login entries in";
  case SessionFailure::Kind::NoProgramFile:
    return "cannot find this program's own file";
  case SessionFailure::Kind::NotUtf8:
    return "a login entry cannot name " + failure.path + ": the name is not valid UTF-8";
  case SessionFailure::Kind::MakeFolder:
    return "cannot create the folder " + failure.path + reason;
  case SessionFailure::Kind::Write:
    return "cannot write " + failure.path + reason;
  case SessionFailure::Kind::Read:
    return "cannot read " + failure.path +
           (failure.error != 0 ? reason : ": not a regular file of at most 1 MiB");
  case SessionFailure::Kind::Remove:
    return "cannot remove " + failure.path + reason;
  }
  return {};
}

} // namespace zarventa
