// The icon shown for a launch item: the file's own icon, else its default
// application's, else a generic window; a missing file gets a no-entry sign.
#pragma once

#include <QIcon>
#include <QString>

namespace zarventa {

class XdgIndex;

// Runs the whole chain on every call and keeps nothing: a file that changed or vanished
// since the last call gets its new picture. `index` is what the desktop knows (entries,
// MIME defaults), built once by the caller. `takeAsExisting` skips the existence test,
// for a file the shell just handed over. The result is never a null icon.
QIcon GetPrgIcon(const XdgIndex &index, const QString &path, bool takeAsExisting);

// The program's own pictures, from the resources under :/icons/.
QIcon MainIcon();    // the application emblem (MAINICON)
QIcon MissingIcon(); // the red no-entry sign (SUBICON1)
QIcon GenericIcon(); // the generic application window (SUBICON2)

// Registers those resources; needed once before :/icons/ is read directly, since a
// static library's resources are not registered by linking alone.
void EnsureIconResources();

} // namespace zarventa
