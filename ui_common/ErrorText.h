// Why a write was refused, in the user's language, for the message boxes that say what
// could not be written, created or removed.
#pragma once

#include "launch/config_file.h"
#include "session/session_failure.h"

#include <QString>

namespace zarventa {

// The system's reason for an errno: Qt's own translation where its catalogue has the text,
// else the C library's words in the user's locale.
QString ErrorReason(int error);

// Why a save of the settings was refused: the file itself (not a regular file, too large)
// or the errno of the step that failed.
QString SaveRefusalReason(const SaveResult &result);

// "<path> に書き込めません" with that reason on a line of its own.
QString SaveRefusalText(const SaveResult &result);

// Why a change to the login entry or the login items was refused.
QString SessionFailureReason(const SessionFailure &failure);

// `message` with its reason on a line of its own, so that the message itself stays the
// same text whatever the reason.
QString WithReason(const QString &message, const QString &reason);

} // namespace zarventa
