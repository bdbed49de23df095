#include "config_editor/TreeView.h"

#include "launch/config_edit.h"
#include "ui_common/WindowCommon.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>

using namespace zarventa;

namespace {
constexpr int kWholeNameRole = Qt::UserRole;
} // namespace

QString GroupNameOf(const QTreeWidgetItem &group) {
  return group.data(0, kWholeNameRole).toString();
}

void SetGroupName(QTreeWidgetItem &group, const QString &name) {
  group.setData(0, kWholeNameRole, name);
  group.setText(0, ShownName(name.toStdString()));
}

TMyRec *TItemNode::RecordOf(QTreeWidgetItem *node) {
  if (node == nullptr || node->type() != NodeType)
    return nullptr;
  return &static_cast<TItemNode *>(node)->Rec;
}

std::vector<TMyRec> TItemNode::RecordsOf(const QTreeWidgetItem &group) {
  std::vector<TMyRec> records;
  records.reserve(static_cast<std::size_t>(group.childCount()));
  for (int i = 0; i < group.childCount(); ++i)
    if (const TMyRec *rec = RecordOf(group.child(i)))
      records.push_back(*rec);
  return records;
}

TTreeView::TTreeView(QWidget *parent) : QTreeWidget(parent) {
  setColumnCount(1);
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIndentation(19);
  setIconSize(QSize(ImageList::Side, ImageList::Side));
  setUniformRowHeights(true);
  // Hot tracking: the node under the pointer is highlighted.
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  // The column is as wide as the widest shown node, so a long title gets a horizontal
  // scroll bar, for as long as it is shown.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Fixed);
  setColumnWidth(0, 0);
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex &group) {
    FitColumnToRows(group, 0, model()->rowCount(group) - 1);
  });
  connect(this, &QTreeView::collapsed, this, &TTreeView::RefitColumn);
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &TTreeView::RefitColumn);
}

void TTreeView::RefitColumn() {
  // Only a node that leaves the view can make the column narrower: it is measured again
  // over the shown nodes alone, as wide as the widest of them.
  setColumnWidth(0, 0);
  const QModelIndex root;
  FitColumnToRows(root, 0, model()->rowCount(root) - 1);
  for (int row = 0; row < model()->rowCount(root); ++row) {
    const QModelIndex group = model()->index(row, 0, root);
    FitColumnToRows(group, 0, model()->rowCount(group) - 1);
  }
}

void TTreeView::FitColumnTo(const QModelIndex &index) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int depth = index.parent().isValid() ? 2 : 1;
  const int needed =
      depth * indentation() + itemDelegateForIndex(index)->sizeHint(option, index).width();
  if (needed > columnWidth(0))
    setColumnWidth(0, needed);
}

void TTreeView::FitColumnToRows(const QModelIndex &parent, int start, int end) {
  // The rows of a closed group are measured when it opens.
  if (parent.isValid() && !isExpanded(parent))
    return;
  for (int row = start; row <= end; ++row)
    FitColumnTo(model()->index(row, 0, parent));
}

void TTreeView::rowsInserted(const QModelIndex &parent, int start, int end) {
  QTreeWidget::rowsInserted(parent, start, end);
  FitColumnToRows(parent, start, end);
}

void TTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QList<int> &roles) {
  QTreeWidget::dataChanged(topLeft, bottomRight, roles);
  FitColumnToRows(topLeft.parent(), topLeft.row(), bottomRight.row());
}

void TTreeView::Reveal(QTreeWidgetItem *node) {
  scrollToItem(node);
  // A wide row shows the horizontal scroll bar only after the event loop has laid the
  // view out again, and the bar then covers the bottom row.
  const QPersistentModelIndex index(indexFromItem(node));
  QTimer::singleShot(0, this, [this, index] {
    if (index.isValid())
      scrollTo(index);
  });
}

QTreeWidgetItem *TTreeView::NodeAt(const QPoint &pos) const {
  if (!viewport()->rect().contains(pos))
    return nullptr;
  // Column 0 starts at the left edge, its branch area included.
  return itemFromIndex(indexAt(QPoint(0, pos.y())));
}

unsigned TTreeView::HitKindsAt(const QPoint &pos) const {
  const QRect area = viewport()->rect();
  unsigned outside = 0;
  if (pos.y() < area.top())
    outside |= HitAbove;
  if (pos.y() > area.bottom())
    outside |= HitBelow;
  if (pos.x() < area.left())
    outside |= HitToLeft;
  if (pos.x() > area.right())
    outside |= HitToRight;
  if (outside != 0)
    return outside;

  QTreeWidgetItem *node = NodeAt(pos);
  if (node == nullptr)
    return HitNowhere;
  // The node's cell starts after its indentation; the last step of the indentation is
  // where its expand button stands.
  const QRect cell = visualItemRect(node);
  if (pos.x() < cell.left() - indentation())
    return HitOnIndent;
  if (pos.x() < cell.left())
    return node->childCount() > 0 ? HitOnButton : HitOnIndent;

  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = cell;
  option.features |= QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
  option.icon = node->icon(0);
  option.text = node->text(0);
  option.decorationSize = iconSize();
  const QRect icon = style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this);
  if (pos.x() <= icon.right())
    return HitOnIcon;
  const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int labelRight = text.left() + 2 * margin + fontMetrics().horizontalAdvance(option.text);
  return pos.x() < labelRight ? HitOnLabel : HitOnRight;
}

void TTreeView::mousePressEvent(QMouseEvent *event) {
  // The press itself may select a group and switch the mode off, or an item and switch
  // it on; what counts is the mode the press found.
  FDragModeAtPress = dragEnabled();
  QTreeWidget::mousePressEvent(event);
}

void TTreeView::startDrag(Qt::DropActions) {
  if (!FDragModeAtPress)
    return;
  // The drop moves the selected node, so the payload only says where the drag is from.
  auto *payload = new QMimeData;
  payload->setData(QString::fromLatin1(NodeMimeType), QByteArray());
  auto *drag = new QDrag(this);
  drag->setMimeData(payload);
  drag->exec(Qt::MoveAction);
}
