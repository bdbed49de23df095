// The tree's image list: its two initial images, attaching, late images and the index a
// node keeps.
#include "config_editor/ImageList.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarventa {
namespace {

// The fixed pixel ratio of 1.0 keeps the result independent of the screen, and the shared format
// matters because QImage's == also compares formats, so equal pixels stored differently would
// count as different.
QImage Picture16(const QIcon &icon, QIcon::Mode mode = QIcon::Normal) {
  return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Resource16(const char *name) {
  return QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
}

// One flat colour lets a test recognise a picture from a single pixel, while the side decides
// whether the list has to scale or centre it.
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
  // A resource that fails to load gives a null image, and two null images are equal. This check
  // makes sure the two comparisons above were made on real, distinct pictures.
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

  // Two initial images and three attached ones make 5, so the SetImage above appended nothing.
  // Red, green and blue hold slots 2, 3 and 4, and the node keeps the index of the last one.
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
  // For an icon with a normal pixmap alone, Qt lets the style derive the selected one, which is
  // often tinted. Equal pictures show that the list prevents this.
  EXPECT_EQ(Picture16(node.icon(0), QIcon::Selected), Picture16(node.icon(0), QIcon::Normal));
}

TEST(ImageList, ImagesAreDrawnAtSixteenPixels) {
  ImageList list;
  // Larger pictures are scaled down; a smaller one is centred, not stretched.
  const int large = list.Append(Solid(Qt::darkCyan, 48));
  const int small = list.Append(Solid(Qt::magenta, 8));
  // A single available size shows that the 48 pixel original is not kept beside the scaled
  // picture.
  EXPECT_EQ(list.Image(large).availableSizes(), QList<QSize>{QSize(16, 16)});
  const QImage centred = Picture16(list.Image(small));
  ASSERT_EQ(centred.size(), QSize(16, 16));
  // An 8 pixel picture centred in 16 covers columns and rows 4 to 11, so (8, 8) is magenta. The
  // corner (0, 0) lies outside it and must stay transparent; a stretched picture would fill it.
  EXPECT_EQ(centred.pixelColor(8, 8), QColor(Qt::magenta));
  EXPECT_EQ(centred.pixelColor(0, 0).alpha(), 0);
}

TEST(ImageList, NullIconStillTakesASlot) {
  ImageList list;
  QTreeWidgetItem node;
  list.Attach(&node, QIcon());
  // Even an icon with nothing to draw moves the count from 2 to 3, so the index given to the node
  // matches a slot.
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

  // The index is stored without a range check: 99 is read back unchanged, while the icon shown for
  // it is null.
  list.SetImage(&node, 99);
  EXPECT_EQ(ImageList::ImageIndexOf(&node), 99);
  EXPECT_TRUE(node.icon(0).isNull());

  list.Attach(nullptr, Solid(Qt::red, 16)); // appended all the same
  EXPECT_EQ(list.Count(), 3);
}

TEST(ImageList, ALateImageLooksItsKeyUpWhenFirstDrawnAndOutlivesTheList) {
  std::vector<std::string> lookedUp;
  // The callback holds a reference to lookedUp, which is declared first and so is still alive when
  // an icon is drawn after the list has gone.
  auto list = std::make_unique<ImageList>([&lookedUp](const std::string &key) {
    lookedUp.push_back(key);
    return Solid(key == "red" ? QColor(Qt::red) : QColor(Qt::blue), 16);
  });
  EXPECT_EQ(list->AppendLater("red"), 2);
  EXPECT_EQ(list->AppendLater("blue"), 3);
  const QIcon blue = list->Image(3);
  EXPECT_EQ(blue.actualSize(QSize(16, 16)), QSize(16, 16)) << "a size needs no lookup";
  EXPECT_TRUE(lookedUp.empty());

  EXPECT_EQ(Picture16(blue).pixelColor(8, 8), QColor(Qt::blue));
  // The list is asked for the image again, not the copy drawn above, so the single lookup shows
  // that the result is shared between copies.
  EXPECT_EQ(Picture16(list->Image(3)).pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_EQ(lookedUp, std::vector<std::string>{"blue"}) << "looked up once";

  // The icon has to be taken before the reset. Its key has not been looked up yet, so drawing it
  // afterwards needs the callback to have survived the list.
  const QIcon red = list->Image(2);
  list.reset();
  EXPECT_EQ(Picture16(red).pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(lookedUp, (std::vector<std::string>{"blue", "red"}));
}

TEST(ImageList, ImagesOfOneIconShareOnePicture) {
  // Each late image still looks its own key up; keys that give the same icon share its
  // drawing, in the list's own slots.
  const QIcon shared = Solid(Qt::red, 32);
  std::vector<std::string> lookedUp;
  ImageList list([&](const std::string &key) {
    lookedUp.push_back(key);
    // The keys "first" and "second" get copies of one icon, while "other" gets a new icon of the
    // same colour. Sharing therefore has to go by the icon's identity, not by its pixels.
    return key == "other" ? Solid(Qt::red, 32) : shared;
  });
  const int first = list.AppendLater("first");
  const int second = list.AppendLater("second");
  const int other = list.AppendLater("other");
  const int appended = list.Append(shared);
  for (int index : {first, second, other, appended})
    EXPECT_EQ(Picture16(list.Image(index)).pixelColor(8, 8), QColor(Qt::red)) << index;
  EXPECT_EQ(lookedUp, (std::vector<std::string>{"first", "second", "other"}));
  // Two initial images, three late ones and one appended make 6: sharing a picture does not merge
  // slots.
  EXPECT_EQ(list.Count(), 6);

  // Equal cache keys mean the same pixmap data, which comparing pixels could not tell from a
  // second identical drawing.
  const qint64 picture = list.Image(first).pixmap(16).cacheKey();
  EXPECT_EQ(list.Image(second).pixmap(16).cacheKey(), picture);
  EXPECT_EQ(list.Image(appended).pixmap(16).cacheKey(), picture);
  EXPECT_NE(list.Image(other).pixmap(16).cacheKey(), picture) << "an icon of its own";
}

TEST(ImageList, AnImageNodeShowsItsImageFromTheListAndTellsTheView) {
  ImageList list;
  const int red = list.Append(Solid(Qt::red, 16));
  const int green = list.Append(Solid(Qt::green, 16));
  QTreeWidget tree;
  auto *node = new ImageNode(QTreeWidgetItem::UserType);
  // The tree takes ownership of the node here and, being declared after the list, is destroyed
  // before it.
  tree.addTopLevelItem(node);
  QSignalSpy changed(tree.model(), &QAbstractItemModel::dataChanged);

  list.SetImage(node, red);
  EXPECT_EQ(ImageList::ImageIndexOf(node), red);
  EXPECT_EQ(Picture16(node->icon(0)).pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(Picture16(node->icon(0), QIcon::Selected), Picture16(node->icon(0)));
  EXPECT_EQ(changed.count(), 1) << "the view redraws the row";

  // Writing the role directly, without SetImage, must change the picture too, so the icon follows
  // the index held by the node.
  node->setData(0, ImageList::ImageIndexRole, green);
  EXPECT_EQ(ImageList::ImageIndexOf(node), green);
  EXPECT_EQ(Picture16(node->icon(0)).pixelColor(8, 8), QColor(Qt::green));

  list.SetImage(node, 99);
  EXPECT_EQ(ImageList::ImageIndexOf(node), 99);
  EXPECT_TRUE(node->icon(0).isNull());
  node->setText(0, QStringLiteral("text"));
  EXPECT_EQ(node->text(0), QStringLiteral("text")) << "other roles are the item's own";
}

} // namespace
} // namespace zarventa
