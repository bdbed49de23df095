// The failures of a run in the user's language, for the notice after a start run and the
// error box after a test run.
#pragma once

#include "launch/launch_run.h"

#include <QString>

#include <vector>

namespace zarventa {

// Why one item could not be opened.
QString FailureReason(const OpenOutcome &outcome);

// How a program that ended at once with a failure ended.
QString EarlyEndReason(const ProgramEnd &end);

// "N of M items could not be opened".
QString FailureSummary(int failed, int tried);

// One line per failed item: its title (its path when it has none) and why, also for an
// item whose program ended at once with a failure.
QString FailureLines(const std::vector<VisitedItem> &failures);

} // namespace zarventa
