// The English words for what a run or a write did, one place for the launch log, standard
// error and --dry-run alike; the windows have their own words for the same codes.
#pragma once

#include "launch/atomic_file.h"
#include "launch/config_file.h"
#include "launch/launch_run.h"
#include "launch/platform.h"

#include <string>
#include <string_view>

namespace zarventa {

// Why an item could not be opened.
std::string FailureText(OpenFailure failure, const std::string &detail,
                        const FailureCause &cause = {});

// How a program that ended at once failed: "exited at once with status N" or "killed by
// signal S (NAME)". A reader of the log knows these words by their heads.
inline constexpr std::string_view kExitedAtOnceHead = "exited at once with status ";
inline constexpr std::string_view kKilledBySignalHead = "killed by signal ";
std::string EarlyEndText(const ProgramEnd &end);

// When an item with a delay starts at the earliest: "not before +N s" (from the run's start).
std::string PlannedStartText(std::int32_t delaySeconds);

// Why a run passes an item by without asking the launch step; empty for Launch.
std::string VerdictText(StartVerdict verdict);

// The system's reason for an errno, in English whatever the locale.
std::string ErrorText(int error);

// "cannot write <path>: <reason>".
std::string SaveFailureText(const SaveResult &result);

} // namespace zarventa
