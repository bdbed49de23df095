#include "platform/failure_text.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <locale.h>

namespace zarventa {

namespace {

std::string EntryFaultText(const std::string &detail, const FailureCause &cause) {
  const std::string unreadable = "cannot read the desktop entry: ";
  switch (cause.entry) {
  case EntryFault::NoSuchFile:
    return unreadable + "no such file";
  case EntryFault::NotRegular:
    return unreadable + "not a regular file";
  case EntryFault::TooLarge:
    return unreadable + "larger than 1 MiB";
  case EntryFault::ReadError:
    return unreadable + ErrorText(cause.error);
  case EntryFault::NoEntryGroup:
    return unreadable + "it has no [Desktop Entry] group";
  case EntryFault::Hidden:
    return "the desktop entry is hidden (Hidden=true)";
  case EntryFault::NoExec:
    return "the desktop entry has no Exec line";
  case EntryFault::TryExecMissing:
    return "the desktop entry's TryExec program " + detail + " is not installed";
  case EntryFault::None:
    break;
  }
  return "the desktop entry cannot be used";
}

// Why a field code was refused, and what it would have put where.
std::string RefusalText(const FailureCause &cause) {
  const char code = cause.fieldCode;
  if (cause.refusal == FieldRefusal::UnknownCode)
    return std::string("refused: the entry's Exec holds the unknown field code %") + code;
  const std::string value = code == 'c'                  ? "the entry's name"
                            : code == 'k'                ? "the entry's location"
                            : code == 'i'                ? "the icon name"
                            : code == 'u' || code == 'U' ? "the URL"
                                                         : "the file name";
  const bool quoted = cause.refusal == FieldRefusal::ValueInsideQuotes;
  return std::string("refused: the entry's Exec puts %") + code +
         (quoted ? " inside quotes" : " inside a shell's script") + ", and " + value +
         " holds shell characters";
}

} // namespace

std::string FailureText(OpenFailure failure, const std::string &detail, const FailureCause &cause) {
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
    return EntryFaultText(detail, cause);
  case OpenFailure::RefusedFieldCode:
    return RefusalText(cause);
  case OpenFailure::SpawnError:
    return ErrorText(cause.error);
  }
  return detail;
}

std::string EarlyEndText(const ProgramEnd &end) {
  if (!end.signalled)
    return std::string(kExitedAtOnceHead) + std::to_string(end.status);
  std::string text = std::string(kKilledBySignalHead) + std::to_string(end.status);
  if (const char *name = ::sigabbrev_np(end.status))
    text += std::string(" (") + name + ")";
  return text;
}

std::string PlannedStartText(std::int32_t delaySeconds) {
  return "not before +" + std::to_string(delaySeconds) + " s";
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
