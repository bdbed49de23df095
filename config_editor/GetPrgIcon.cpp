#include "config_editor/GetPrgIcon.h"

#include "platform/xdg_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>

#include <optional>
#include <string>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitZarventaIcons() {
  Q_INIT_RESOURCE(zarventa_icons);
}

namespace zarventa {

namespace {

// A picture larger than this is read scaled down: nothing shows an item's icon larger,
// and a photograph taken as an item would otherwise be decoded in full.
constexpr int LargestSide = 256;

const QStringList &ImageSuffixes() {
  static const QStringList suffixes{"ico", "png", "svg",  "svgz", "xpm",
                                    "bmp", "jpg", "jpeg", "gif"};
  return suffixes;
}

std::string LocalPath(const QString &path) {
  return QFile::encodeName(path).toStdString();
}

// One of the program's own pictures with all the sizes it is drawn at.
QIcon Resource(std::initializer_list<const char *> names) {
  EnsureIconResources();
  QIcon icon;
  for (const char *name : names) {
    const QString file = QString::fromLatin1(name);
    if (QFile::exists(file))
      icon.addFile(file);
  }
  return icon;
}

// The first image of an image or icon file; for an icon file all its sizes, since they
// are the same picture. Null when the file cannot be read as an image.
QIcon ImageFileIcon(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")) {
    // The vector engine draws it sharp at every size, but only once it is known to parse.
    QImageReader probe(path);
    probe.setScaledSize(QSize(16, 16)); // whatever size the drawing claims
    if (!probe.canRead() || probe.read().isNull())
      return {};
    return QIcon(path);
  }

  QImageReader reader(path);
  const int count = suffix == QLatin1String("ico") ? qMax(1, reader.imageCount()) : 1;
  QIcon icon;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i))
      break;
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > LargestSide || size.height() > LargestSide))
      reader.setScaledSize(size.scaled(LargestSide, LargestSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
      break;
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

QIcon ThemeIcon(const QString &name) {
  if (name.isEmpty() || !QIcon::hasThemeIcon(name))
    return {};
  return QIcon::fromTheme(name);
}

// The Icon value of a desktop entry: an absolute path, or a name in the icon theme.
QIcon EntryIcon(const std::string &value) {
  const QString icon = QString::fromStdString(value).trimmed();
  if (icon.isEmpty())
    return {};
  if (QDir::isAbsolutePath(icon))
    return QFileInfo(icon).isFile() ? ImageFileIcon(icon) : QIcon();
  if (QIcon found = ThemeIcon(icon); !found.isNull())
    return found;
  // Many entries wrongly name the icon with its file's extension.
  const QString suffix = QFileInfo(icon).suffix().toLower();
  if (suffix == QLatin1String("png") || suffix == QLatin1String("svg") ||
      suffix == QLatin1String("xpm"))
    return ThemeIcon(icon.left(icon.size() - suffix.size() - 1));
  return {};
}

QIcon EntryIcon(const std::optional<DesktopEntry> &entry) {
  return entry ? EntryIcon(entry->Icon) : QIcon();
}

QIcon ExecutableIcon(const XdgIndex &index, const QFileInfo &file) {
  if (QIcon icon = EntryIcon(index.EntryRunning(LocalPath(file.absoluteFilePath())));
      !icon.isNull())
    return icon;
  return ThemeIcon(file.fileName());
}

// The file's own icon: its picture, its entry's icon, or its program's icon.
struct OwnIcon {
  QIcon icon;
  // A valid application entry or an executable is started as itself, never through
  // the default application of its type, so that application's icon would mislead.
  bool runsItself = false;
};

OwnIcon OwnIconOf(const XdgIndex &index, const QString &path) {
  const QFileInfo file(path);
  const QString suffix = file.suffix().toLower();
  if (suffix == QLatin1String("desktop")) {
    if (const std::optional<DesktopEntry> entry = XdgIndex::ReadDesktopEntry(LocalPath(path)))
      return {EntryIcon(entry->Icon), true};
    return {};
  }
  const bool executable = file.isFile() && file.isExecutable();
  if (ImageSuffixes().contains(suffix))
    return {ImageFileIcon(path), executable};
  if (executable)
    return {ExecutableIcon(index, file), true};
  return {};
}

QIcon AssociatedProgramIcon(const XdgIndex &index, const QString &path) {
  const std::string mimeType = index.MimeTypeOf(LocalPath(path));
  if (mimeType.empty())
    return {};
  return EntryIcon(index.DefaultApplicationFor(mimeType));
}

} // namespace

// The program's own pictures never change, so each is decoded once (it is not the result
// of a lookup), and never destroyed, so that no pixmap outlives the application at exit.

void EnsureIconResources() {
  static const bool registered = (InitZarventaIcons(), true);
  (void)registered;
}

QIcon MainIcon() {
  static const QIcon *const icon =
      new QIcon(Resource({":/icons/MAINICON.png", ":/icons/MAINICON_16.png",
                          ":/icons/MAINICON_48.png", ":/icons/MAINICON_64.png"}));
  return *icon;
}

QIcon MissingIcon() {
  static const QIcon *const icon =
      new QIcon(Resource({":/icons/SUBICON1.png", ":/icons/SUBICON1_32.png"}));
  return *icon;
}

QIcon GenericIcon() {
  static const QIcon *const icon =
      new QIcon(Resource({":/icons/SUBICON2.png", ":/icons/SUBICON2_16.png"}));
  return *icon;
}

QIcon GetPrgIcon(const XdgIndex &index, const QString &path, bool takeAsExisting) {
  if (!takeAsExisting && !QFileInfo(path).isFile())
    return MissingIcon();
  const OwnIcon own = OwnIconOf(index, path);
  if (!own.icon.isNull())
    return own.icon;
  if (!own.runsItself) {
    if (QIcon icon = AssociatedProgramIcon(index, path); !icon.isNull())
      return icon;
  }
  return GenericIcon();
}

} // namespace zarventa
