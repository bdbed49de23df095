// Drag and drop on the configuration window: what lies under a point of the laid-out
// tree, items dropped onto nodes, and files dropped from the desktop, synthesised as the
// drop events Qt delivers.
#include "config_editor/GetPrgIcon.h"
#include "config_editor/ImageList.h"
#include "config_window_fixture.h"
#include "launch/config_edit.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

#include <string>
#include <vector>

using zarventa::ImageList;
using zarventa::TMyRec;
using zarventa::testing::ConfigWindowTest;
using namespace zarventa;

namespace {

using Names = std::vector<std::string>;

// Group "Alpha" holds A, B, C; "Beta" holds X; "Gamma" holds nothing.
const std::string kTree = "[Config]\n"
                          "Grp_Count=2\n"
                          "[GroupName]\n"
                          "0=Alpha\n"
                          "1=Beta\n"
                          "2=Gamma\n"
                          "[Group0]\n"
                          "Prg_Count=3\n"
                          "1=\"A\",\"/opt/a\",\"-a\",0,00:00,00:00\n"
                          "2=\"B\",\"/opt/b\",\"\",0,00:00,00:00\n"
                          "3=\"C\",\"/opt/c\",\"\",0,00:00,00:00\n"
                          "[Group1]\n"
                          "Prg_Count=1\n"
                          "1=\"X\",\"/opt/x\",\"\",0,00:00,00:00\n";

// Adds row geometry and synthesised drag events to the window fixture. The points are in the tree
// viewport's coordinates, because visualItemRect gives them so. A row inside a closed group has no
// rectangle, so its group must be expanded before a point on it is asked for.
class DragDropTest : public ConfigWindowTest {
protected:
  // The file is written before the window opens on it. Alpha is expanded so that A, B and C have
  // rows to aim at. Beta stays closed, which the hit test for a closed group's button relies on.
  // Node pointers taken from the tree die with the returned window.
  std::unique_ptr<TFrmConfigTree> OpenTree() {
    WriteIni(kTree);
    auto window = Open();
    Tree(*window)->expandItem(Group(*window, 0));
    return window;
  }
  static QTreeWidgetItem *Group(TFrmConfigTree &window, int g) {
    return Tree(window)->topLevelItem(g);
  }
  // Reads the node texts in tree order, so a comparison checks the order as well as the names. A
  // group without children gives an empty list.
  static Names Titles(QTreeWidgetItem *group) {
    Names titles;
    for (int i = 0; i < group->childCount(); ++i)
      titles.push_back(group->child(i)->text(0).toStdString());
    return titles;
  }
  // The search is recursive, so it finds groups and items alike. With equal titles the first match
  // wins, which is why the names in kTree are all different. Gives null when nothing matches.
  static QTreeWidgetItem *ItemNamed(TFrmConfigTree &window, const char *title) {
    const auto found =
        Tree(window)->findItems(QString::fromUtf8(title), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  // Points of a node's row: its label's middle, and a spot right of its label.
  static QPoint OnLabel(TFrmConfigTree &window, QTreeWidgetItem *node) {
    // The rectangle starts right of the node's indentation. The text is taken to begin 24 pixels
    // in, so with left at 20 and a text 40 wide the point is at x = 20 + 24 + 20 = 64.
    const QRect r = Tree(window)->visualItemRect(node);
    return {r.left() + 24 + Advance(window, node) / 2, r.center().y()};
  }
  static QPoint OnIcon(TFrmConfigTree &window, QTreeWidgetItem *node) {
    const QRect r = Tree(window)->visualItemRect(node);
    // Eight pixels in lies before the 24 at which OnLabel lets the text begin, so the point stays
    // on the icon.
    return {r.left() + 8, r.center().y()};
  }
  static QPoint RightOfLabel(TFrmConfigTree &window, QTreeWidgetItem *node) {
    const QRect r = Tree(window)->visualItemRect(node);
    // Goes 14 pixels past the end of the text: with left at 20 and a text 40 wide, x = 20 + 24 +
    // 40 + 14 = 98.
    return {r.left() + 24 + Advance(window, node) + 14, r.center().y()};
  }
  static QPoint OnButton(TFrmConfigTree &window, QTreeWidgetItem *node) {
    const QRect r = Tree(window)->visualItemRect(node);
    // Half an indentation left of the rectangle is the middle of the node's own branch column,
    // where a group with children draws its expand button. For a node without children the same
    // point is plain indentation.
    return {r.left() - Tree(window)->indentation() / 2, r.center().y()};
  }
  static int Advance(TFrmConfigTree &window, QTreeWidgetItem *node) {
    // Measured in the tree's own font, so the points follow whatever font the platform gives.
    return Tree(window)->fontMetrics().horizontalAdvance(node->text(0));
  }
  static unsigned Kinds(TFrmConfigTree &window, QPoint pos) {
    // The result is a set of flags, since one point can be of two kinds: past the bottom right
    // corner it is both below and to the right.
    return Find<TTreeView>(window, "TreeView1")->HitKindsAt(pos);
  }
  static QLineEdit &Edit(TFrmConfigTree &window) { return *Find<QLineEdit>(window, "EdtTitle"); }

  // Delivers a drag entering `target` and its drop there, as Qt does for a drop from
  // a file manager, which offers the names as plain text too (a field would take that).
  // Gives whether the drag was accepted.
  static bool DropOn(QWidget *target, const QList<QUrl> &urls, QPoint pos = {5, 5}) {
    // The events keep a pointer to this object and do not copy it. It can live on the stack
    // because sendEvent returns after the event has been handled.
    QMimeData mime;
    mime.setUrls(urls);
    QStringList names;
    for (const QUrl &url : urls)
      names << url.toString();
    mime.setText(names.join(u'\n'));
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt creates drag and drop events as ignored, so this is true once a handler has accepted the
    // drag. A drop is sent on to the widget that accepted the enter event, so the enter has to
    // come first and a refused one ends the matter here.
    if (!enter.isAccepted())
      return false;
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  // Takes the path as UTF-8 text. A name whose bytes are no UTF-8 cannot pass through here; the
  // test of refused names builds its URLs from percent-encoded bytes instead.
  static QUrl File(const std::string &path) {
    return QUrl::fromLocalFile(QString::fromStdString(path));
  }
};

// ---------------------------------------------------------------------------------------
// Hit kinds

TEST_F(DragDropTest, HitKindsFollowTheNodesLayout) {
  auto window = OpenTree();
  QTreeWidget *tree = Tree(*window);
  QTreeWidgetItem *alpha = Group(*window, 0);
  QTreeWidgetItem *b = alpha->child(1);
  QTreeWidgetItem *beta = Group(*window, 1);  // collapsed, with an item
  QTreeWidgetItem *gamma = Group(*window, 2); // without items
  // Gamma is the last group and has no items, so its row is the lowest one in the tree and a point
  // 6 pixels under it meets no node.
  const QRect last = tree->visualItemRect(gamma);
  // The viewport's own rectangle starts at (0, 0), so a negative coordinate lies above or left of
  // it, and right() + 4 or bottom() + 4 lies beyond the far edges.
  const QRect area = tree->viewport()->rect();
  struct Case {
    const char *name;
    QPoint pos;
    unsigned kinds;
  };
  // OnButton serves four cases: Alpha and Beta have children and so a button, open or closed,
  // while Gamma and item B have none and count as indentation. The point at x = 3 is in B's outer
  // indentation, a column further left than its own.
  const std::vector<Case> cases{
      {"group's icon", OnIcon(*window, alpha), HitOnIcon},
      {"group's label", OnLabel(*window, alpha), HitOnLabel},
      {"right of a group's label", RightOfLabel(*window, alpha), HitOnRight},
      {"expand button of an open group", OnButton(*window, alpha), HitOnButton},
      {"expand button of a closed group", OnButton(*window, beta), HitOnButton},
      {"no button on a group without items", OnButton(*window, gamma), HitOnIndent},
      {"item's icon", OnIcon(*window, b), HitOnIcon},
      {"item's label", OnLabel(*window, b), HitOnLabel},
      {"right of an item's label", RightOfLabel(*window, b), HitOnRight},
      {"item's indentation", QPoint(3, tree->visualItemRect(b).center().y()), HitOnIndent},
      {"item's own branch column", OnButton(*window, b), HitOnIndent},
      {"below the last node", QPoint(30, last.bottom() + 6), HitNowhere},
      {"above the tree", QPoint(30, -4), HitAbove},
      {"left of the tree", QPoint(-4, 10), HitToLeft},
      {"below and right of the tree", QPoint(area.right() + 4, area.bottom() + 4),
       HitBelow | HitToRight},
  };
  // The whole set of flags is compared, so an extra kind fails as well as a wrong one. The
  // coordinates are printed because they depend on the font.
  for (const Case &c : cases)
    EXPECT_EQ(Kinds(*window, c.pos), c.kinds) << c.name << " at " << c.pos.x() << "," << c.pos.y();
}

// ---------------------------------------------------------------------------------------
// Moving items

TEST_F(DragDropTest, DroppedItemsLandByTheRules) {
  // The target is looked up by its title, so one field serves for groups and items. The two lists
  // are the groups' contents after the drop.
  struct Case {
    const char *name;
    const char *moved;
    const char *target; // an item's title, or a group's name
    Names alpha, beta;
  };
  // One drop per kind of target; where each lands is the core's table.
  const std::vector<Case> cases{
      {"A onto C", "A", "C", {"B", "A", "C"}, {"X"}},
      {"B onto another group's item", "B", "X", {"A", "C"}, {"B", "X"}},
      {"A onto another group", "A", "Beta", {"B", "C"}, {"X", "A"}},
  };
  for (const Case &c : cases) {
    // A new window on a rewritten file for each case, so that no drop builds on the one before.
    auto window = OpenTree();
    // X needs a visible row, or there would be no point to drop on.
    Tree(*window)->expandItem(Group(*window, 1));
    QTreeWidgetItem *moved = ItemNamed(*window, c.moved);
    ClickNode(*window, moved);
    // A copy, so that the later comparison is with the record as it was before the drop.
    const TMyRec rec = *TItemNode::RecordOf(moved);
    const int image = ImageList::ImageIndexOf(moved);
    // Text that is not stored. Reloading the panel would put the item's title back, so finding it
    // after the drop shows that a move leaves the panel alone.
    Edit(*window).setText("typed");
    QTreeWidgetItem *target = ItemNamed(*window, c.target);
    // The handler takes a point and no node: what it moves is the selected node, so the click
    // above has to come first.
    window->TreeView1DragDrop(OnLabel(*window, target));

    EXPECT_EQ(Titles(Group(*window, 0)), c.alpha) << c.name;
    EXPECT_EQ(Titles(Group(*window, 1)), c.beta) << c.name;
    // The same pointer is expected, so the node itself has moved, with its record and image, and
    // was not replaced by a copy.
    EXPECT_EQ(Tree(*window)->currentItem(), moved) << c.name;
    EXPECT_TRUE(moved->isSelected()) << c.name;
    EXPECT_TRUE(moved->parent()->isExpanded()) << c.name;
    EXPECT_EQ(*TItemNode::RecordOf(moved), rec) << c.name;
    EXPECT_EQ(ImageList::ImageIndexOf(moved), image) << c.name;
    EXPECT_EQ(Edit(*window).text(), "typed") << c.name << ": no refresh";
  }
}

// Came from a fault: an item dropped on a closed group opened it with the column measured
// before its rows were shown, so their names were drawn cut to a letter.
TEST_F(DragDropTest, ADropOnAClosedGroupShowsItsNamesWhole) {
  // W shows one very short item, which keeps the column narrow, while the long title sits in the
  // closed group. The width must therefore grow when the drop opens that group.
  WriteIni("[Config]\nGrp_Count=1\n[GroupName]\n0=W\n1=Broken\n[Group0]\nPrg_Count=1\n"
           "1=\"i\",\"/opt/i\",\"\",0,00:00,00:00\n[Group1]\nPrg_Count=1\n"
           "1=\"a rather long name that is gone\",\"/opt/gone\",\"\",0,00:00,00:00\n");
  auto window = Open();
  window->show();
  Tree(*window)->expandItem(Group(*window, 0));
  ClickNode(*window, ItemNamed(*window, "i"));
  window->TreeView1DragDrop(OnLabel(*window, Group(*window, 1)));
  ASSERT_TRUE(Group(*window, 1)->isExpanded());
  // Closing and opening the group again measures the column with its rows shown. The width right
  // after the drop has to equal that one already.
  const int afterDrop = Tree(*window)->columnWidth(0);
  Tree(*window)->collapseItem(Group(*window, 1));
  Tree(*window)->expandItem(Group(*window, 1));
  EXPECT_EQ(afterDrop, Tree(*window)->columnWidth(0));
}

// A is selected first, so there is an item that could move. The four points are empty space, an
// expand button, the space right of a label and a place outside the tree.
TEST_F(DragDropTest, DropsThatDoNotGoOnChangeNothing) {
  auto window = OpenTree();
  QTreeWidgetItem *a = ItemNamed(*window, "A");
  ClickNode(*window, a);
  const QRect last = Tree(*window)->visualItemRect(Group(*window, 2));
  // The points are worked out once, before the first drop, and stay right because none of the
  // drops may shift a row.
  for (const QPoint pos : {QPoint(30, last.bottom() + 6), OnButton(*window, Group(*window, 1)),
                           RightOfLabel(*window, ItemNamed(*window, "C")), QPoint(-4, 10)})
    window->TreeView1DragDrop(pos);
  EXPECT_EQ(Titles(Group(*window, 0)), (Names{"A", "B", "C"}));
  EXPECT_EQ(Titles(Group(*window, 1)), (Names{"X"}));

  // A selected group is never moved, even onto an item.
  ClickNode(*window, Group(*window, 1));
  window->TreeView1DragDrop(OnLabel(*window, ItemNamed(*window, "B")));
  // Still three top-level nodes: Beta has not become a child of Alpha.
  EXPECT_EQ(Tree(*window)->topLevelItemCount(), 3);
  EXPECT_EQ(Titles(Group(*window, 0)), (Names{"A", "B", "C"}));
}

// The argument is the widget the drag started from. The tree itself passes; no widget at all and
// another control of the same window do not.
TEST_F(DragDropTest, OnlyATreeViewMayDropOnTheTree) {
  auto window = OpenTree();
  EXPECT_TRUE(window->TreeView1DragOver(Tree(*window)));
  EXPECT_FALSE(window->TreeView1DragOver(nullptr)) << "a drag from another program";
  EXPECT_FALSE(window->TreeView1DragOver(Find<QPushButton>(*window, "BtnOK")));

  // Our own payload arriving from elsewhere (no source in this process) is refused.
  QMimeData mime;
  mime.setData(QString::fromLatin1(TTreeView::NodeMimeType), QByteArray());
  QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // Sent to the viewport, because that is the widget of a scroll area that receives its drag
  // events.
  QApplication::sendEvent(Tree(*window)->viewport(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// ---------------------------------------------------------------------------------------
// Files from the desktop

TEST_F(DragDropTest, ADroppedFileBecomesTheLastItemOfTheCurrentGroup) {
  auto window = OpenTree();
  QTreeWidgetItem *alpha = Group(*window, 0);
  ClickNode(*window, alpha->child(1)); // B, in the middle
  // Neither typed text may reach the new record or B's, which the comparisons below check.
  Edit(*window).setText("typed, not stored");
  Find<QLineEdit>(*window, "EdtPath")->setText("/typed/too");
  // Two dots, to show that the title loses the last suffix alone: report.final.txt becomes
  // report.final.
  const std::string file = folder + "report.final.txt";
  WriteFile(file, "x");
  // The count before the drop is also the index of the next image appended: with n images the new
  // one gets index n and the count becomes n + 1.
  const int images = window->imageList().Count();

  EXPECT_TRUE(DropOn(window.get(), {File(file)}));
  ASSERT_EQ(Titles(alpha), (Names{"A", "B", "C", "report.final"}));
  QTreeWidgetItem *added = alpha->child(3);
  EXPECT_EQ(*TItemNode::RecordOf(added), (TMyRec{"report.final", file, "", "0", "00:00", "00:00"}));
  EXPECT_EQ(Tree(*window)->currentItem(), added);
  EXPECT_EQ(ImageList::ImageIndexOf(added), images);
  EXPECT_EQ(window->imageList().Count(), images + 1);
  // Unlike a moved item, an added one is loaded into the panel, replacing what was typed.
  EXPECT_EQ(Edit(*window).text(), "report.final");
  EXPECT_EQ(Find<QLineEdit>(*window, "EdtPath")->text().toStdString(), file);
  EXPECT_EQ(TItemNode::RecordOf(alpha->child(1))->Path, "/opt/b") << "B keeps its record";

  // With a group selected, the file goes to the end of that group.
  ClickNode(*window, Group(*window, 2));
  // The same file a second time is no obstacle, and a group that held nothing takes it as its
  // first item.
  EXPECT_TRUE(DropOn(window.get(), {File(file)}));
  EXPECT_EQ(Titles(Group(*window, 2)), (Names{"report.final"}));
}

TEST_F(DragDropTest, EveryControlHandsItsFileDropsToTheWindow) {
  auto window = OpenTree();
  const std::string file = folder + "tool";
  WriteFile(file, "x");
  // Alpha starts with A, B and C, so the three drops bring it to 4, 5 and 6.
  int expected = 3;
  // The cast gives the braced list one element type; without it the loop could not deduce one from
  // a QLineEdit pointer and a QWidget pointer.
  for (QWidget *target : {static_cast<QWidget *>(&Edit(*window)), Find(*window, "RightEditWait"),
                          Tree(*window)->viewport()}) {
    // A drop selects the item it adds, so the group is selected again to start each round alike.
    ClickNode(*window, Group(*window, 0));
    const QString waitBefore = Find<QLineEdit>(*window, "RightEditWait")->text();
    EXPECT_TRUE(DropOn(target, {File(file)})) << target->objectName().toStdString();
    EXPECT_EQ(Group(*window, 0)->childCount(), ++expected) << target->objectName().toStdString();
    EXPECT_EQ(Find<QLineEdit>(*window, "RightEditWait")->text(), waitBefore)
        << "the field took no text from the drop";
  }
}

// Two files at once, a web address and a remote file. The results of DropOn are left aside: what
// counts is that tree, images and panel stay as they were and that no box appears.
TEST_F(DragDropTest, DropsThatHoldNoSingleLocalFileAreIgnored) {
  auto window = OpenTree();
  ClickNode(*window, ItemNamed(*window, "A"));
  const std::string one = folder + "one", two = folder + "two";
  WriteFile(one, "1");
  WriteFile(two, "2");
  const int images = window->imageList().Count();
  DropOn(window.get(), {File(one), File(two)});
  DropOn(window.get(), {QUrl(QStringLiteral("https://example.org/tool"))});
  DropOn(window.get(), {QUrl(QStringLiteral("sftp://host/home/u/tool"))});
  EXPECT_EQ(Titles(Group(*window, 0)), (Names{"A", "B", "C"}));
  EXPECT_EQ(window->imageList().Count(), images);
  EXPECT_EQ(Edit(*window).text(), "A");
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(DragDropTest, ADroppedFileWhoseNameCannotBeStoredIsRefused) {
  auto window = OpenTree();
  ClickNode(*window, Group(*window, 1));
  const int items = Group(*window, 1)->childCount();
  // A file manager names the file by its bytes, percent-encoded.
  const QByteArray base = QUrl::toPercentEncoding(QString::fromStdString(folder), "/");
  // In turn a line feed, a carriage return, a byte that cannot occur in UTF-8, and the first two
  // bytes of a three-byte character.
  for (const char *name : {"new%0Aline.txt", "new%0Dline.txt", "a%FF.txt", "%E6%97.txt"}) {
    const QByteArray encoded = "file://" + base + name;
    // The file is created under the decoded bytes, so it does exist and the refusal can only come
    // from its name.
    WriteFile(QByteArray::fromPercentEncoding(base + name).toStdString(), "x");
    boxes.messages.clear();
    DropOn(window.get(), {QUrl::fromEncoded(encoded)});
    EXPECT_EQ(Group(*window, 1)->childCount(), items) << name;
    EXPECT_EQ(boxes.messages.size(), 1U) << name;
  }

  // Characters that are text, however odd, are kept whole.
  const std::string odd = folder + "\"quoted\", comma,\tand tab.txt";
  WriteFile(odd, "x");
  DropOn(window.get(), {File(odd)});
  ASSERT_EQ(Group(*window, 1)->childCount(), items + 1);
  // The old count is the index of the appended child.
  EXPECT_EQ(TItemNode::RecordOf(Group(*window, 1)->child(items))->Path, odd);
}

TEST_F(DragDropTest, ADroppedFolderIsAddedAndShowsAFolder) {
  auto window = OpenTree();
  ClickNode(*window, Group(*window, 1));
  const std::string sub = folder + "Projects";
  QDir().mkpath(QString::fromStdString(sub));
  DropOn(window.get(), {File(sub)});
  // X is child 0, so the folder comes at 1. child() gives null past the end, hence the assertion
  // before it is used.
  QTreeWidgetItem *added = Group(*window, 1)->child(1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->text(0), "Projects");
  // The desktop opens a folder: the panel and the tree show it as one, not as missing.
  const QIcon folderIcon =
      IconLookup(zarventa::testing::SharedFixtureIndex()).Of(QString::fromStdString(sub), false);
  // Both pixmaps are compared as images. The expected one is asked for at a pixel ratio of 1, so
  // that it does not depend on the screen.
  EXPECT_EQ(Find<QLabel>(*window, "ImgIcon")->pixmap().toImage(),
            folderIcon.pixmap(QSize(32, 32), 1.0).toImage());
  const QImage tree =
      window->imageList().Image(ImageList::ImageIndexOf(added)).pixmap(16).toImage();
  EXPECT_EQ(tree, folderIcon.pixmap(16).toImage());
  // Guards the comparison above: had the lookup itself fallen back to the icon for a missing file,
  // the two would be equal and prove nothing.
  EXPECT_NE(tree, MissingIcon().pixmap(16).toImage());
}

} // namespace
