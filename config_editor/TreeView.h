// The configuration window's tree: group nodes holding item nodes, each item node owning
// its record; what lies under a point, the start of a drag, and a column as wide as the
// widest shown node.
#pragma once

#include "config_editor/ImageList.h"
#include "launch/item_line.h"

#include <QTreeWidget>

#include <vector>

// A group node's name, kept whole for the save and shown by its beginning (ShownName).
QString GroupNameOf(const QTreeWidgetItem &group);
void SetGroupName(QTreeWidgetItem &group, const QString &name);

// An item node of the tree: it owns the item's record for as long as it lives, wherever
// it is moved. Group nodes are plain QTreeWidgetItems and carry no record.
class TItemNode : public zarventa::ImageNode {
public:
  static constexpr int NodeType = QTreeWidgetItem::UserType + 1;
  explicit TItemNode(zarventa::TMyRec rec) : ImageNode(NodeType), Rec(std::move(rec)) {}
  zarventa::TMyRec Rec;

  // The record an item node owns; nullptr for a group node (or no node).
  static zarventa::TMyRec *RecordOf(QTreeWidgetItem *node);
  // The records of a group node's items, in their order.
  static std::vector<zarventa::TMyRec> RecordsOf(const QTreeWidgetItem &group);
};

// Dragging a node starts only when the drag mode was automatic (an item selected) at the
// press, and carries our own MIME type, so that only this tree takes the drop; what the
// drop does is the window's.
class TTreeView : public QTreeWidget {
  Q_OBJECT

public:
  static constexpr const char *NodeMimeType = "application/x-zarventa-tree-node";

  explicit TTreeView(QWidget *parent);

  // What lies under a point of the viewport (zarventa::HitKind flags), from the node's
  // row, its indentation, its icon and the width of its label.
  unsigned HitKindsAt(const QPoint &pos) const;
  // The node whose row holds the point, wherever the point is across the row.
  QTreeWidgetItem *NodeAt(const QPoint &pos) const;
  // Scrolls `node` fully into view, also once a scroll bar its row brings has appeared.
  void Reveal(QTreeWidgetItem *node);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void rowsInserted(const QModelIndex &parent, int start, int end) override;
  void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                   const QList<int> &roles) override;

private:
  // Widens the column to a shown node's width, one row at a time: Qt's own fit to
  // contents measures up to a thousand rows on every change, so every command would cost
  // that much.
  void FitColumnTo(const QModelIndex &index);
  void FitColumnToRows(const QModelIndex &parent, int start, int end);
  void RefitColumn();

  bool FDragModeAtPress = false;
};
