// The icon shown for a launch item: the file's own icon, else its default
// application's, else a generic window; a missing file gets a no-entry sign.
#pragma once

#include <QIcon>
#include <QString>

#include <memory>

namespace zarventa {

class XdgIndex;
struct IconMemory;

// The chain for one window. `index` is what the desktop knows (entries, MIME defaults),
// built once by the program and shared, so that a lookup made late (when a node is first
// drawn) finds it alive. The item's own file is looked at on every call: a file that
// changed or vanished since the last call gets its new picture. What each installed
// entry's icon resolves to and which names the icon theme lacks are remembered for the
// window's life: thousands of items share a few programs, and a theme miss costs a
// search of every theme folder.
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
