// The tree's image list: its two initial images, attaching and the index a node keeps.
#include "config_editor/ImageList.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace zarventa {
namespace {

QImage Picture16(const QIcon &icon, QIcon::Mode mode = QIcon::Normal) {
  return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Resource16(const char *name) {
  return QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
}

QIcon Solid(const QColor &colour, int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

TEST(ImageList, StartsWithTheGroupAndTheItemImage) {
  const ImageList list;
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(Picture16(list.Image(ImageList::GroupImage)), Resource16(":/icons/tree_group.png"));
  EXPECT_EQ(Picture16(list.Image(ImageList::ItemImage)), Resource16(":/icons/tree_item.png"));
  EXPECT_NE(Resource16(":/icons/tree_group.png"), Resource16(":/icons/tree_item.png"));
}

TEST(ImageList, ThreeAttachesAddThreeImagesAndTheNodeShowsTheLast) {
  ImageList list;
  QTreeWidgetItem node;
  list.SetImage(&node, ImageList::ItemImage);
  ASSERT_EQ(ImageList::ImageIndexOf(&node), ImageList::ItemImage);

  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  for (const QColor &colour : colours)
    list.Attach(&node, Solid(colour, 16));

  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(ImageList::ImageIndexOf(&node), 4);
  EXPECT_EQ(Picture16(node.icon(0)).pixelColor(8, 8), QColor(Qt::blue));
  // Earlier images stay where they were: the list only grows.
  EXPECT_EQ(Picture16(list.Image(2)).pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(Picture16(list.Image(3)).pixelColor(8, 8), QColor(Qt::green));
}

TEST(ImageList, SelectedStateShowsTheSamePictureUntinted) {
  ImageList list;
  QTreeWidgetItem node;
  list.Attach(&node, Solid(QColor(200, 120, 40), 16));
  EXPECT_EQ(Picture16(node.icon(0), QIcon::Selected), Picture16(node.icon(0), QIcon::Normal));
}

TEST(ImageList, ImagesAreDrawnAtSixteenPixels) {
  ImageList list;
  // Larger pictures are scaled down; a smaller one is centred, not stretched.
  const int large = list.Append(Solid(Qt::darkCyan, 48));
  const int small = list.Append(Solid(Qt::magenta, 8));
  EXPECT_EQ(list.Image(large).availableSizes(), QList<QSize>{QSize(16, 16)});
  const QImage centred = Picture16(list.Image(small));
  ASSERT_EQ(centred.size(), QSize(16, 16));
  EXPECT_EQ(centred.pixelColor(8, 8), QColor(Qt::magenta));
  EXPECT_EQ(centred.pixelColor(0, 0).alpha(), 0);
}

TEST(ImageList, NullIconStillTakesASlot) {
  ImageList list;
  QTreeWidgetItem node;
  list.Attach(&node, QIcon());
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(ImageList::ImageIndexOf(&node), 2);
}

TEST(ImageList, NodeWithoutImageAndBadIndexes) {
  ImageList list;
  QTreeWidgetItem node;
  EXPECT_EQ(ImageList::ImageIndexOf(&node), -1);
  EXPECT_EQ(ImageList::ImageIndexOf(nullptr), -1);
  EXPECT_TRUE(list.Image(-1).isNull());
  EXPECT_TRUE(list.Image(list.Count()).isNull());

  list.SetImage(&node, 99);
  EXPECT_EQ(ImageList::ImageIndexOf(&node), 99);
  EXPECT_TRUE(node.icon(0).isNull());

  list.Attach(nullptr, Solid(Qt::red, 16)); // appended all the same
  EXPECT_EQ(list.Count(), 3);
}

} // namespace
} // namespace zarventa
