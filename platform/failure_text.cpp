#include "platform/failure_text.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace zarventa {

std::string FailureText(OpenFailure failure, const std::string &detail) {
  switch (failure) {
  case OpenFailure::None:
    return {};
  case OpenFailure::EmptyPath:
    return "the path is empty";
  case OpenFailure::NoSuchFile:
    return "no such file or folder, and no such program on PATH";
  case OpenFailure::NotRegular:
    return "not a regular file or folder";
  case OpenFailure::EntryNamesNoProgram:
    return "the desktop entry " + detail + " names no program";
  case OpenFailure::NoTerminal:
    return "no terminal";
  case OpenFailure::NotOnPath:
    return detail + " is not on PATH";
  case OpenFailure::NoApplication:
    return "no application is known for it and xdg-open is not installed";
  case OpenFailure::UnreadableEntry:
  case OpenFailure::RefusedFieldCode:
  case OpenFailure::SpawnError:
    break;
  }
  return detail;
}

std::string VerdictText(StartVerdict verdict) {
  switch (verdict) {
  case StartVerdict::Empty:
    return "nothing to open";
  case StartVerdict::OutsideBand:
    return "outside its time band";
  case StartVerdict::MissingFile:
    return "no such file";
  case StartVerdict::OutsideWeekdays:
    return "not on this weekday";
  case StartVerdict::AlreadyRunning:
    return "already running";
  case StartVerdict::ConditionNotMet:
    return "its condition does not hold";
  case StartVerdict::Launch:
    break;
  }
  return {};
}

std::string ErrorText(int error) {
  // The windows' toolkit sets the user's locale, in which strerror would answer in the
  // user's language; the log and standard error stay English.
  static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return english != locale_t{} ? ::strerror_l(error, english) : std::strerror(error);
}

std::string SaveFailureText(const SaveResult &result) {
  std::string reason;
  if (result.refused == ReadStatus::NotRegular)
    reason = "not a regular file";
  else if (result.refused == ReadStatus::TooLarge)
    reason = "larger than " + std::to_string(kMaxConfigFileSize >> 20) + " MiB";
  else
    reason = ErrorText(result.error);
  return "cannot write " + result.unwritable + ": " + reason;
}

} // namespace zarventa
