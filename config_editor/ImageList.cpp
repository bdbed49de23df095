#include "config_editor/ImageList.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItem>

#include <cstddef>
#include <optional>
#include <utility>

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

// An image of the list: the icon its source gives, drawn at 16 x 16 the first time the
// image is asked for a picture. A window of thousands of items only ever draws the nodes
// that come into view, and the tree asks every node for its size alone; that answer needs
// no drawing, as the image is 16 x 16 whatever it shows.
class ListImageEngine final : public QIconEngine {
public:
  explicit ListImageEngine(std::function<QIcon()> source) : source_(std::move(source)) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  // As for one 16 x 16 picture: never enlarged, scaled down to a smaller request.
  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
    QSize actual(ImageList::Side, ImageList::Side);
    if (actual.width() > size.width() || actual.height() > size.height())
      actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().pixmap(size, 1.0, mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Drawn().availableSizes(mode, state);
  }

  bool isNull() override { return false; } // a transparent square at the least
  QString key() const override { return QStringLiteral("zarventa-list-image"); }
  QIconEngine *clone() const override { return new ListImageEngine(*this); }

private:
  const QIcon &Drawn() {
    if (!drawn_) {
      drawn_ = DrawAtListSize(source_());
      source_ = nullptr; // the picture is all the list keeps
    }
    return *drawn_;
  }

  std::function<QIcon()> source_;
  std::optional<QIcon> drawn_;
};

} // namespace

ImageList::ImageList(LateLookUp lookUp)
    : lookUp_(lookUp ? std::make_shared<const LateLookUp>(std::move(lookUp)) : nullptr) {
  static const bool registered = (InitTreeImages(), true);
  (void)registered;
  Append(QIcon(QStringLiteral(":/icons/tree_group.png")));
  Append(QIcon(QStringLiteral(":/icons/tree_item.png")));
}

int ImageList::Count() const {
  return static_cast<int>(images_.size());
}

int ImageList::Append(const QIcon &icon) {
  images_.push_back({0, 0, QIcon(new ListImageEngine([icon] { return icon; }))});
  return Count() - 1;
}

int ImageList::AppendLater(std::string_view key) {
  images_.push_back({keys_.size(), key.size(), QIcon()});
  keys_.append(key);
  return Count() - 1;
}

QIcon ImageList::Image(int index) const {
  if (index < 0 || index >= Count())
    return {};
  Slot &slot = images_[static_cast<std::size_t>(index)];
  if (slot.icon.isNull()) {
    // The icon every later request shares, with its own copy of the key.
    slot.icon = QIcon(
        new ListImageEngine([lookUp = lookUp_, key = keys_.substr(slot.keyStart, slot.keyLength)] {
          return lookUp ? (*lookUp)(key) : QIcon();
        }));
  }
  return slot.icon;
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
