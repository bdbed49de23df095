#include "config_editor/ImageList.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItem>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Q_INIT_RESOURCE must be used outside any namespace; the list needs its two images
// without pulling in the icon lookup.
static void InitTreeImages() {
  Q_INIT_RESOURCE(zarventa_icons);
}

namespace zarventa {

namespace {

// One 16 x 16 picture, centred when the icon has nothing that large, and the same
// picture for the selected state so that a selected node is not tinted.
QIcon DrawAtListSize(const QIcon &icon) {
  QImage canvas(ImageList::Side, ImageList::Side, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  if (!icon.isNull()) {
    const QPixmap picture = icon.pixmap(QSize(ImageList::Side, ImageList::Side), 1.0);
    QPainter painter(&canvas);
    painter.drawPixmap((ImageList::Side - picture.width()) / 2,
                       (ImageList::Side - picture.height()) / 2, picture);
  }
  const QPixmap pixmap = QPixmap::fromImage(canvas);
  QIcon image;
  image.addPixmap(pixmap, QIcon::Normal);
  image.addPixmap(pixmap, QIcon::Selected);
  return image;
}

} // namespace

struct ImageList::Images {
  // An image is its drawing once asked for; before that, a late one is only its key, kept
  // in one buffer for all of them.
  struct Slot {
    std::size_t keyStart = 0;
    std::size_t keyLength = 0;
    QIcon drawn;
  };

  LateLookUp lookUp;
  std::string keys;
  std::vector<Slot> entries;
  // The drawing of each source icon by its cache key: thousands of items resolve to a
  // handful of pictures, and each picture is drawn once for all of them.
  std::unordered_map<qint64, QIcon> drawnBySource;

  QIcon DrawnFor(const QIcon &source) {
    auto [at, added] = drawnBySource.try_emplace(source.cacheKey());
    if (added)
      at->second = DrawAtListSize(source);
    return at->second;
  }

  QIcon Drawn(std::size_t index) {
    if (entries[index].drawn.isNull()) {
      const Slot &slot = entries[index];
      const QIcon source = lookUp ? lookUp(keys.substr(slot.keyStart, slot.keyLength)) : QIcon();
      entries[index].drawn = DrawnFor(source);
    }
    return entries[index].drawn;
  }
};

namespace {

// A late image not drawn yet: it looks its icon up the first time it is asked for a
// picture, and the list keeps the drawing from then on. A window of thousands of items
// only ever draws the nodes that come into view, and the tree asks every node for its
// size alone; that answer needs no lookup, as the image is 16 x 16 whatever it shows.
class LateImageEngine final : public QIconEngine {
public:
  LateImageEngine(std::shared_ptr<ImageList::Images> images, std::size_t index)
      : images_(std::move(images)), index_(index) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    images_->Drawn(index_).paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  // As for one 16 x 16 picture: never enlarged, scaled down to a smaller request.
  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
    QSize actual(ImageList::Side, ImageList::Side);
    if (actual.width() > size.width() || actual.height() > size.height())
      actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return images_->Drawn(index_).pixmap(size, 1.0, mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return images_->Drawn(index_).availableSizes(mode, state);
  }

  bool isNull() override { return false; } // a transparent square at the least
  QString key() const override { return QStringLiteral("zarventa-late-image"); }
  QIconEngine *clone() const override { return new LateImageEngine(*this); }

private:
  std::shared_ptr<ImageList::Images> images_;
  std::size_t index_;
};

} // namespace

ImageList::ImageList(LateLookUp lookUp) : images_(std::make_shared<Images>()) {
  static const bool registered = (InitTreeImages(), true);
  (void)registered;
  images_->lookUp = std::move(lookUp);
  Append(QIcon(QStringLiteral(":/icons/tree_group.png")));
  Append(QIcon(QStringLiteral(":/icons/tree_item.png")));
}

int ImageList::Count() const {
  return static_cast<int>(images_->entries.size());
}

int ImageList::Append(const QIcon &icon) {
  images_->entries.push_back({0, 0, images_->DrawnFor(icon)});
  return Count() - 1;
}

int ImageList::AppendLater(std::string_view key) {
  images_->entries.push_back({images_->keys.size(), key.size(), QIcon()});
  images_->keys.append(key);
  return Count() - 1;
}

QIcon ImageList::Image(int index) const {
  if (index < 0 || index >= Count())
    return {};
  const auto at = static_cast<std::size_t>(index);
  const QIcon &drawn = images_->entries[at].drawn;
  return drawn.isNull() ? QIcon(new LateImageEngine(images_, at)) : drawn;
}

void ImageList::Attach(QTreeWidgetItem *node, const QIcon &icon) {
  const int index = Append(icon);
  SetImage(node, index);
}

void ImageList::SetImage(QTreeWidgetItem *node, int index) const {
  if (node == nullptr)
    return;
  if (auto *imageNode = dynamic_cast<ImageNode *>(node)) {
    imageNode->Show(*this, index);
    return;
  }
  node->setData(0, ImageIndexRole, index);
  node->setIcon(0, Image(index));
}

int ImageList::ImageIndexOf(const QTreeWidgetItem *node) {
  if (node == nullptr)
    return -1;
  bool ok = false;
  const int index = node->data(0, ImageIndexRole).toInt(&ok);
  return ok ? index : -1;
}

QVariant ImageNode::data(int column, int role) const {
  if (column == 0 && list_ != nullptr) {
    if (role == ImageList::ImageIndexRole)
      return index_;
    if (role == Qt::DecorationRole) {
      const QIcon icon = list_->Image(index_);
      return icon.isNull() ? QVariant() : QVariant(icon);
    }
  }
  return QTreeWidgetItem::data(column, role);
}

void ImageNode::setData(int column, int role, const QVariant &value) {
  if (column == 0 && list_ != nullptr && role == ImageList::ImageIndexRole) {
    bool ok = false;
    const int index = value.toInt(&ok);
    Show(*list_, ok ? index : -1);
    return;
  }
  QTreeWidgetItem::setData(column, role, value);
}

void ImageNode::Show(const ImageList &list, int index) {
  list_ = &list;
  index_ = index;
  emitDataChanged();
}

} // namespace zarventa
