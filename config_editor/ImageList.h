// The tree's 16 x 16 image list: it only grows, and a node keeps the index of its image,
// so an image stays valid after its node is moved, changed or deleted.
#pragma once

#include <QIcon>
#include <QTreeWidgetItem>
#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zarventa {

class ImageList {
public:
  // Where a node keeps the index of its image (column 0). The same image serves the
  // normal and the selected state.
  static constexpr int ImageIndexRole = Qt::UserRole + 1;
  static constexpr int GroupImage = 0; // a folder with a window in front of it
  static constexpr int ItemImage = 1;  // a plain application window
  static constexpr int Side = 16;

  // The icon for the key a late image was appended with, asked when it is first drawn.
  using LateLookUp = std::function<QIcon(const std::string &key)>;

  // Holds the two images of the window layout: GroupImage and ItemImage. `lookUp` gives
  // the icons of the images appended with AppendLater; it is kept alive by every image
  // that still has to look its icon up, also after the list has gone.
  explicit ImageList(LateLookUp lookUp = {});

  int Count() const;

  // Appends `icon` drawn at 16 x 16 as a new last image and returns its index.
  int Append(const QIcon &icon);

  // Appends a new last image whose icon the list's LateLookUp gives for `key` the first
  // time the image is shown or asked for a picture, and returns its index: the tree
  // draws only the rows in view, so a window of thousands of items looks up the icons of
  // the rows its user sees. Until the image is first asked for, it costs the list its key.
  int AppendLater(std::string_view key);

  // The image at `index`; a null icon when there is none. Images drawn from the same
  // icon (the same QIcon, as a lookup gives for one source) are one shared picture.
  QIcon Image(int index) const;

  // Appends `icon` and gives `node` the new last image for both states. A null node
  // still gets its image appended, as the list never shrinks.
  void Attach(QTreeWidgetItem *node, const QIcon &icon);

  // Gives `node` image `index` for both states. An index outside the list is kept but
  // shows no picture, as an image list does.
  void SetImage(QTreeWidgetItem *node, int index) const;

  // The node's image index; -1 when it has none.
  static int ImageIndexOf(const QTreeWidgetItem *node);

  // The images, shared with those not drawn yet.
  struct Images;

private:
  std::shared_ptr<Images> images_;
};

// A node that keeps its image index as a plain member and gives its icon from the list
// only when the view asks for it, so that a tree of many nodes holds no icon per node.
// The list must outlive the node.
class ImageNode : public QTreeWidgetItem {
public:
  explicit ImageNode(int type) : QTreeWidgetItem(type) {}

  QVariant data(int column, int role) const override;
  void setData(int column, int role, const QVariant &value) override;

private:
  friend class ImageList;
  void Show(const ImageList &list, int index);

  const ImageList *list_ = nullptr;
  int index_ = -1;
};

} // namespace zarventa
