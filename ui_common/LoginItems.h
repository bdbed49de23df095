// The name the desktop's login items are taken over under, in the user's language: the
// configuration window and --import-autostart give the same one.
#pragma once

#include <QString>

namespace zarventa {

// The name of the group that takes over the desktop's login items, before " 2", " 3"...
// make it one no group has.
QString ImportedGroupName();

} // namespace zarventa
