#include "config_editor/GetPrgIcon.h"

#include "launch/atomic_file.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitZarventaIcons() {
  Q_INIT_RESOURCE(zarventa_icons);
}

namespace zarventa {

namespace {

// A picture larger than this is read scaled down: nothing shows an item's icon larger,
// and a photograph taken as an item would otherwise be decoded in full.
constexpr int LargestSide = 256;

// A picture file up to this size is kept as read and decoded when first drawn.
constexpr qint64 LargestDeferredFile = qint64{256} * 1024;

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

// The first image of a picture; for an icon file all its sizes, since they are the same
// picture. Null when it cannot be read as an image.
QIcon DecodePicture(QIODevice *device, const QByteArray &format, bool allImages) {
  QImageReader reader(device, format);
  const int count = allImages ? qMax(1, reader.imageCount()) : 1;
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

// A picture file's icon from the bytes read by the lookup, decoded when it is first asked
// for a picture: the window looks up every item as it opens but draws only the nodes in
// view, and some formats (XPM above all) take far longer to decode than to read. Being
// the bytes of the file at the lookup, a later change to the file does not reach it.
class PictureEngine final : public QIconEngine {
public:
  PictureEngine(QByteArray bytes, QByteArray format, bool allImages, QSize vectorSize)
      : bytes_(std::move(bytes)), format_(std::move(format)), allImages_(allImages),
        vectorSize_(vectorSize) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    if (IsVector())
      painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    else
      Decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    if (!IsVector())
      return Decoded().actualSize(size, mode, state);
    // A drawing fills the request, its proportions kept.
    return vectorSize_.scaled(size, Qt::KeepAspectRatio);
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    if (!IsVector())
      return Decoded().pixmap(size, 1.0, mode, state);
    // Drawn sharp at each size asked for.
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
      return {};
    if (!decoded_.availableSizes().contains(actual)) {
      QBuffer buffer(&bytes_);
      buffer.open(QIODevice::ReadOnly);
      QImageReader reader(&buffer, format_);
      reader.setScaledSize(actual);
      const QImage image = reader.read();
      if (image.isNull())
        return {};
      decoded_.addPixmap(QPixmap::fromImage(image));
    }
    return decoded_.pixmap(actual, 1.0, mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return IsVector() ? QList<QSize>{} : Decoded().availableSizes(mode, state);
  }

  bool isNull() override { return false; } // the bytes were found readable
  QString key() const override { return QStringLiteral("zarventa-picture"); }
  QIconEngine *clone() const override { return new PictureEngine(*this); }

private:
  bool IsVector() const { return vectorSize_.isValid(); }

  const QIcon &Decoded() {
    if (decoded_.isNull() && !bytes_.isEmpty()) {
      QBuffer buffer(&bytes_);
      buffer.open(QIODevice::ReadOnly);
      decoded_ = DecodePicture(&buffer, format_, allImages_);
      buffer.close();
      bytes_.clear();
      // Readable at its head but broken further on: no picture of its own after all.
      if (decoded_.isNull())
        decoded_ = GenericIcon();
    }
    return decoded_;
  }

  QByteArray bytes_;
  QByteArray format_;
  bool allImages_;
  QSize vectorSize_; // a drawing's own size; invalid for a raster picture
  QIcon decoded_;
};

// The first image of an image or icon file. Null when the file cannot be read as an image.
QIcon ImageFileIcon(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const QByteArray format = suffix.toLatin1();
  const bool vector = suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
  const bool allImages = suffix == QLatin1String("ico");
  // Only a regular file is read: a FIFO or a device named like a picture would block the
  // window or be read without end.
  const int fd = OpenRegularFile(LocalPath(path));
  QFile file;
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (fd >= 0)
      ::close(fd);
    return {};
  }
  // A large file (a photograph taken as an item) is decoded at once, scaled down, rather
  // than kept whole until it is drawn.
  if (!vector && file.size() > LargestDeferredFile)
    return DecodePicture(&file, format, allImages);

  QByteArray bytes = file.readAll();
  QSize vectorSize;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader probe(&buffer, format);
    if (!probe.canRead())
      return {};
    if (vector) {
      // A drawing is known to parse only once drawn; whatever size it claims.
      vectorSize = probe.size();
      probe.setScaledSize(QSize(16, 16));
      if (probe.read().isNull())
        return {};
      if (vectorSize.isEmpty())
        vectorSize = QSize(16, 16);
    }
  }
  return QIcon(new PictureEngine(std::move(bytes), format, allImages, vectorSize));
}

} // namespace

// What a lookup remembers for the life of its window: the picture of each source it has
// resolved (an image file by its path, a theme icon by its name), null when that source
// gives none. Thousands of items resolve to a handful of sources, and every item of one
// source shows the one decoded picture, so the window holds a picture per source rather
// than per item; a theme miss would otherwise cost a search of every theme folder each time.
struct IconMemory {
  QHash<QString, QIcon> pictures;
};

namespace {

// The picture of one source, made by `make` the first time the window asks for it.
template <class Make> QIcon Remembered(IconMemory &memory, const QString &key, Make &&make) {
  if (const auto known = memory.pictures.constFind(key); known != memory.pictures.cend())
    return *known;
  QIcon icon = make();
  memory.pictures.insert(key, icon);
  return icon;
}

// The picture of an image file, by its path; null when it is no regular file or no picture.
QIcon PictureFile(const QString &path, IconMemory &memory) {
  return Remembered(memory, QLatin1Char('f') + path, [&path] { return ImageFileIcon(path); });
}

QIcon ThemeIcon(const QString &name, IconMemory &memory) {
  if (name.isEmpty())
    return {};
  return Remembered(memory, QLatin1Char('t') + name, [&name] {
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
  });
}

// The Icon value of a desktop entry: an absolute path, or a name in the icon theme.
QIcon EntryIcon(const std::string &value, IconMemory &memory) {
  const QString icon = QString::fromStdString(value).trimmed();
  if (icon.isEmpty())
    return {};
  if (QDir::isAbsolutePath(icon))
    return PictureFile(icon, memory);
  if (QIcon found = ThemeIcon(icon, memory); !found.isNull())
    return found;
  // Many entries wrongly name the icon with its file's extension.
  const QString suffix = QFileInfo(icon).suffix().toLower();
  if (suffix == QLatin1String("png") || suffix == QLatin1String("svg") ||
      suffix == QLatin1String("xpm"))
    return ThemeIcon(icon.left(icon.size() - suffix.size() - 1), memory);
  return {};
}

// An installed entry's icon.
QIcon InstalledEntryIcon(const std::optional<DesktopEntry> &entry, IconMemory &memory) {
  return entry ? EntryIcon(entry->Icon, memory) : QIcon();
}

QIcon ExecutableIcon(const XdgIndex &index, const QFileInfo &file, IconMemory &memory) {
  if (QIcon icon =
          InstalledEntryIcon(index.EntryRunning(LocalPath(file.absoluteFilePath())), memory);
      !icon.isNull())
    return icon;
  return ThemeIcon(file.fileName(), memory);
}

// The file's own icon: its picture, its entry's icon, or its program's icon.
struct OwnIcon {
  QIcon icon;
  // A valid application entry or an executable is started as itself, never through
  // the default application of its type, so that application's icon would mislead.
  bool runsItself = false;
};

OwnIcon OwnIconOf(const XdgIndex &index, const QString &path, const QFileInfo &file,
                  IconMemory &memory) {
  const QString suffix = file.suffix().toLower();
  if (suffix == QLatin1String("desktop")) {
    if (const std::optional<DesktopEntry> entry = index.ReadEntry(LocalPath(path)))
      return {EntryIcon(entry->Icon, memory), true};
    return {};
  }
  const bool executable = file.isFile() && file.isExecutable();
  if (ImageSuffixes().contains(suffix))
    return {file.isFile() ? PictureFile(path, memory) : QIcon(), executable};
  if (executable)
    return {ExecutableIcon(index, file, memory), true};
  return {};
}

QIcon AssociatedProgramIcon(const XdgIndex &index, const QString &path, IconMemory &memory) {
  const std::string mimeType = index.MimeTypeOf(LocalPath(path));
  if (mimeType.empty())
    return {};
  return InstalledEntryIcon(index.DefaultApplicationFor(mimeType), memory);
}

// The first of `names` that the icon theme has, else the style's own picture `fallback`, which
// every style draws.
QIcon ThemeOrStyleIcon(std::initializer_list<const char *> names, QStyle::StandardPixmap fallback,
                       IconMemory &memory) {
  for (const char *name : names)
    if (QIcon icon = ThemeIcon(QString::fromLatin1(name), memory); !icon.isNull())
      return icon;
  return Remembered(memory, QStringLiteral("s%1").arg(fallback),
                    [fallback] { return QApplication::style()->standardIcon(fallback); });
}

// What opens the URL: the default application of its scheme, else a picture of the network.
QIcon UrlIcon(const XdgIndex &index, const std::string &scheme, IconMemory &memory) {
  if (QIcon icon =
          InstalledEntryIcon(index.DefaultApplicationFor("x-scheme-handler/" + scheme), memory);
      !icon.isNull())
    return icon;
  return ThemeOrStyleIcon({"network-workgroup", "applications-internet"}, QStyle::SP_DriveNetIcon,
                          memory);
}

} // namespace

// The program's own pictures never change, so each is decoded once (it is not the result
// of a lookup), and never destroyed, so that no pixmap outlives the application at exit.

void EnsureIconResources() {
  static const bool registered = (InitZarventaIcons(), true);
  (void)registered;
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

IconLookup::IconLookup(std::shared_ptr<const XdgIndex> index)
    : index_(std::move(index)), memory_(std::make_unique<IconMemory>()) {}

IconLookup::~IconLookup() = default;

QIcon IconLookup::Of(const QString &path, bool takeAsExisting) {
  // One look at the file serves the existence test and the executable test after it.
  const QFileInfo file(path);
  // What the launch step hands to the desktop to open, as the desktop shows it.
  if (file.isDir())
    return ThemeOrStyleIcon({"folder"}, QStyle::SP_DirIcon, *memory_);
  if (!file.exists())
    if (const std::string scheme = UrlScheme(LocalPath(path)); !scheme.empty())
      return UrlIcon(*index_, scheme, *memory_);
  if (!takeAsExisting && !file.isFile())
    return MissingIcon();
  const OwnIcon own = OwnIconOf(*index_, path, file, *memory_);
  if (!own.icon.isNull())
    return own.icon;
  if (!own.runsItself) {
    if (QIcon icon = AssociatedProgramIcon(*index_, path, *memory_); !icon.isNull())
      return icon;
  }
  return GenericIcon();
}

} // namespace zarventa
