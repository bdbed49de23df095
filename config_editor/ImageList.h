// The tree's 16 x 16 image list: it only grows, and a node keeps the index of its image,
// so an image stays valid after its node is moved, changed or deleted.
#pragma once

#include <QIcon>
#include <QList>
#include <Qt>

#include <functional>

class QTreeWidgetItem;

namespace zarventa {

class ImageList {
public:
  // Where a node keeps the index of its image (column 0). The same image serves the
  // normal and the selected state.
  static constexpr int ImageIndexRole = Qt::UserRole + 1;
  static constexpr int GroupImage = 0; // a folder with a window in front of it
  static constexpr int ItemImage = 1;  // a plain application window
  static constexpr int Side = 16;

  // Holds the two images of the window layout: GroupImage and ItemImage.
  ImageList();

  int Count() const;

  // Appends `icon` as a new last image and returns its index. The image is drawn at
  // 16 x 16 from `icon` the first time it is shown or asked for a picture.
  int Append(const QIcon &icon);

  // Appends a new last image whose icon `lookUp` gives the first time the image is shown
  // or asked for a picture, and returns its index: the tree draws only the rows in view,
  // so a window of thousands of items looks up the icons of the rows its user sees.
  int AppendLater(std::function<QIcon()> lookUp);

  // The image at `index`; a null icon when there is none.
  QIcon Image(int index) const;

  // Appends `icon` and gives `node` the new last image for both states. A null node
  // still gets its image appended, as the list never shrinks.
  void Attach(QTreeWidgetItem *node, const QIcon &icon);

  // Gives `node` image `index` for both states. An index outside the list is kept but
  // shows no picture, as an image list does.
  void SetImage(QTreeWidgetItem *node, int index) const;

  // The node's image index; -1 when it has none.
  static int ImageIndexOf(const QTreeWidgetItem *node);

private:
  QList<QIcon> images_;
};

} // namespace zarventa
