// The icon shown for a launch item: the file's own icon, else its default
// application's, else a generic window; a folder or a URL (which the desktop opens) shows
// the folder or its scheme's application, and a missing file gets a no-entry sign.
#pragma once

#include <QIcon>
#include <QString>

#include <memory>

namespace zarventa {

class XdgIndex;
struct IconMemory;

// The chain for one window. `index` is what the desktop knows (entries, MIME defaults),
// built once by the program and shared, so that a lookup made late (when a node is first
// drawn) finds it alive. The item's own file is looked at on every call (whether it is
// there, what kind of file it is), but the picture it resolves to is made once per window
// for each source (an image file's path, a theme icon's name) and the same QIcon is given
// to every item of that source: thousands of items share a few pictures. A picture file
// changed while the window is open keeps the picture it first gave.
class IconLookup {
public:
  explicit IconLookup(std::shared_ptr<const XdgIndex> index);
  ~IconLookup();
  IconLookup(const IconLookup &) = delete;
  IconLookup &operator=(const IconLookup &) = delete;

  // `takeAsExisting` skips the existence test, for a file the shell just handed over.
  // The result is never a null icon.
  QIcon Of(const QString &path, bool takeAsExisting);

private:
  std::shared_ptr<const XdgIndex> index_;
  std::unique_ptr<IconMemory> memory_;
};

// The program's own pictures, from the resources under :/icons/.
QIcon MissingIcon(); // the red no-entry sign (SUBICON1)
QIcon GenericIcon(); // the generic application window (SUBICON2)

// Registers those resources; needed once before :/icons/ is read directly, since a
// static library's resources are not registered by linking alone.
void EnsureIconResources();

} // namespace zarventa
