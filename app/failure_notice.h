// The desktop notification after a start run that could not open some of its items.
#pragma once

#include "launch/launch_run.h"

#include <chrono>
#include <vector>

namespace zarventa {

class Platform;

// How long a notice with an action keeps the program waiting for it, at most.
inline constexpr std::chrono::minutes kNoticeActionWait{2};

// Sends one notification to the desktop's notification service on the session bus: how
// many of the `tried` items failed, their titles and reasons. Waits about a second at most
// for the service; without a bus or a service there is no notice, and a bus that does not
// answer within that second ends the program (the run is over by then). When the service offers
// actions, the notice has one that opens the launch log through `platform`, and this
// returns once the notice is closed or used, or after kNoticeActionWait; the program
// should hold nothing another start needs while it waits. Needs the application object.
void ShowFailureNotice(int tried, const std::vector<VisitedItem> &failures, Platform &platform);

} // namespace zarventa
