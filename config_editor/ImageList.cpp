#include "config_editor/ImageList.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItem>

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

ImageList::ImageList() {
  static const bool registered = (InitTreeImages(), true);
  (void)registered;
  Append(QIcon(QStringLiteral(":/icons/tree_group.png")));
  Append(QIcon(QStringLiteral(":/icons/tree_item.png")));
}

int ImageList::Count() const {
  return static_cast<int>(images_.size());
}

int ImageList::Append(const QIcon &icon) {
  images_.append(DrawAtListSize(icon));
  return Count() - 1;
}

QIcon ImageList::Image(int index) const {
  if (index < 0 || index >= Count())
    return {};
  return images_[index];
}

void ImageList::Attach(QTreeWidgetItem *node, const QIcon &icon) {
  const int index = Append(icon);
  SetImage(node, index);
}

void ImageList::SetImage(QTreeWidgetItem *node, int index) const {
  if (node == nullptr)
    return;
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

} // namespace zarventa
