/*
 * Builds a plain dialog of fixed-position controls and a two-level tree from a configuration file,
 * as a yardstick for timing a fuller window. The constructor reads the configuration first, then
 * fills the tree, the panel and the bottom strip from it. Item rows point into that configuration
 * rather than copying it, so its groups must stay unchanged while the tree lives. Painting goes
 * through the tree's delegate, which has a row fetch its icon just before the base class draws it,
 * while Update makes a lookup of its own and hands the result to the row and to a hidden preview.
 */
#include "config_window_floor.h"

#include "ui_common/WindowCommon.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <cstddef>
#include <utility>

namespace {

// An item row: its record, and its icon from the first time the row is drawn.
class FloorItem : public QTreeWidgetItem {
public:
  // Group rows are plain QTreeWidgetItems with the default type, so this value is what lets the
  // delegate tell an item row before it casts.
  static constexpr int ItemType = QTreeWidgetItem::UserType + 1;

  explicit FloorItem(const zarventa::TMyRec &rec)
      : QTreeWidgetItem(QStringList{QString::fromStdString(rec.Title)}, ItemType), rec_(&rec) {}

  const zarventa::TMyRec &Record() const { return *rec_; }

  // Called from within painting, so it stores the icon without emitDataChanged: the draw that
  // follows already reads it, and a notice would ask for another repaint. A null result is not
  // remembered, so such a row is looked up again at its next draw.
  void Drawn(zarventa::IconLookup &icons) {
    if (icon_.isNull())
      icon_ = icons.Of(QString::fromStdString(rec_->Path), false);
  }

  void Show(QIcon icon) {
    icon_ = std::move(icon);
    emitDataChanged();
  }

  // The icon is served from the member instead of the item's own data; while it is null the base
  // class answers, and it has no decoration stored for these rows.
  QVariant data(int column, int role) const override {
    if (column == 0 && role == Qt::DecorationRole && !icon_.isNull())
      return icon_;
    return QTreeWidgetItem::data(column, role);
  }

private:
  const zarventa::TMyRec *rec_;
  QIcon icon_;
};

} // namespace

// The window's tree settings, and its column as wide as the widest shown row, measured
// row by row as rows come into view.
class FloorTree : public QTreeWidget {
public:
  explicit FloorTree(QWidget *parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Fixed);
    // The width starts from nothing and FitRows only ever widens it, so the rows measured so far
    // decide it.
    setColumnWidth(0, 0);
    // An empty group gives an end of -1, and the loop in FitRows then does nothing.
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex &group) { FitRows(group, 0, model()->rowCount(group) - 1); });
  }

  using QTreeWidget::itemFromIndex;

protected:
  // Covers rows added at the top level or under an open group; children that arrive inside a
  // closed group wait for the expanded signal.
  void rowsInserted(const QModelIndex &parent, int start, int end) override {
    QTreeWidget::rowsInserted(parent, start, end);
    FitRows(parent, start, end);
  }

private:
  void FitRows(const QModelIndex &parent, int start, int end) {
    // Rows of a closed group are not in view, so measuring them would cost time and could widen
    // the column for texts nobody sees.
    if (parent.isValid() && !isExpanded(parent))
      return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // A group row is indented once and an item row twice. With an indentation of 19, a size hint
    // 60 wide needs 79 for a group and 98 for an item.
    const int depth = parent.isValid() ? 2 : 1;
    for (int row = start; row <= end; ++row) {
      const QModelIndex index = model()->index(row, 0, parent);
      const int needed =
          depth * indentation() + itemDelegateForIndex(index)->sizeHint(option, index).width();
      if (needed > columnWidth(0))
        setColumnWidth(0, needed);
    }
  }
};

namespace {

// An item row's icon is looked up by the program's lookup when the row is first drawn;
// until then the row keeps the icon's room, so that the column is as wide either way.
class DrawnRowIcons : public QStyledItemDelegate {
public:
  DrawnRowIcons(FloorTree &tree, zarventa::IconLookup &icons)
      : QStyledItemDelegate(&tree), tree_(tree), icons_(icons) {}

  // The lookup has to come before the base paint, which reads the icon through data(); the other
  // way round, the first draw would show an empty space.
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    QTreeWidgetItem *item = tree_.itemFromIndex(index);
    if (item != nullptr && item->type() == FloorItem::ItemType)
      static_cast<FloorItem *>(item)->Drawn(icons_);
    QStyledItemDelegate::paint(painter, option, index);
  }

protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base call, which leaves the flag off for a row with no icon yet. Size hints
    // pass through here too, so a width measured before the lookup still counts the icon.
    option->features |= QStyleOptionViewItem::HasDecoration;
  }

private:
  FloorTree &tree_;
  zarventa::IconLookup &icons_;
};

// No layout manages these controls, so the label must size itself to its text, in the font it has
// at this moment.
QLabel *Label(QWidget *parent, const QString &text, int left, int top) {
  auto *label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// Visibility is set explicitly either way: a child hidden here stays hidden when the window is
// shown, while a visible one appears along with its parent.
template <class W> W *Placed(W *widget, const QRect &geometry, bool shown = true) {
  widget->setGeometry(geometry);
  widget->setVisible(shown);
  return widget;
}

QPushButton *Button(QWidget *parent, const QString &text, const QRect &geometry,
                    bool shown = true) {
  return Placed(new QPushButton(text, parent), geometry, shown);
}

QLineEdit *Field(QWidget *parent, const QString &text, const QRect &geometry, bool shown = true) {
  return Placed(new QLineEdit(text, parent), geometry, shown);
}

QLineEdit *NumberField(QWidget *parent, int number, const QRect &geometry) {
  QLineEdit *field = Field(parent, QString::number(number), geometry);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return field;
}

QTimeEdit *TimeField(QWidget *parent, const QRect &geometry) {
  auto *field = Placed(new QTimeEdit(parent), geometry, false);
  field->setDisplayFormat(QStringLiteral("HH:mm"));
  return field;
}

QToolButton *Arrow(QWidget *parent, Qt::ArrowType arrow, const QRect &geometry) {
  auto *button = Placed(new QToolButton(parent), geometry);
  button->setArrowType(arrow);
  return button;
}

} // namespace

FloorWindow::FloorWindow(const std::string &ini, std::shared_ptr<const zarventa::XdgIndex> index)
    : config_(zarventa::ReadConfiguration(zarventa::ConfigReader(ini))), icons_(std::move(index)) {
  setWindowTitle(QStringLiteral("Zarventa"));
  setWindowFlags(zarventa::kDialogFrame);
  // Set before any child is made, because labels and tree rows are measured as they are added and
  // take their font from the window.
  setFont(zarventa::WindowFont(12));
  setFixedSize(487, 306);
  auto *panel = new QFrame(this);
  panel->setGeometry(0, 0, 487, 233);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  AddTree(panel);
  AddPanelControls(panel);
  AddModeControls(panel);
  AddBottomControls();
  tree_->setFocus();
}

// The same texts in the same tree, added in one call, the group rows with the group image.
void FloorWindow::AddTree(QWidget *panel) {
  // Comes before the resource path below is used.
  zarventa::EnsureIconResources();
  const QIcon groupImage(QStringLiteral(":/icons/tree_group.png"));
  tree_ = new FloorTree(panel);
  // The delegate must be in place before the rows go in, since inserting them measures each group
  // through it. The tree is its parent and so deletes it; setItemDelegate alone takes no
  // ownership.
  tree_->setItemDelegate(new DrawnRowIcons(*tree_, icons_));
  tree_->setObjectName(QStringLiteral("TreeView1"));
  tree_->setGeometry(8, 24, 137, 169);
  tree_->setUpdatesEnabled(false);
  QList<QTreeWidgetItem *> groups;
  for (const zarventa::SavedGroup &saved : config_.Groups) {
    auto *group = new QTreeWidgetItem(QStringList{QString::fromStdString(saved.Name)});
    group->setIcon(0, groupImage);
    for (const zarventa::TMyRec &rec : saved.Items)
      group->addChild(new FloorItem(rec));
    groups.push_back(group);
  }
  // The groups arrive with their children already attached, so the view is told of one insertion
  // at the top level and only the group rows are measured now.
  tree_->addTopLevelItems(groups);
  tree_->setUpdatesEnabled(true);
  // With no groups topLevelItem gives null, and the tree is left without a current row.
  tree_->setCurrentItem(tree_->topLevelItem(0));
}

// The panel as it shows a group: the item's own controls are made hidden.
void FloorWindow::AddPanelControls(QWidget *panel) {
  Label(panel, QStringLiteral("スタートグループ"), 8, 8);
  Button(panel, QStringLiteral("上へ"), QRect(16, 200, 57, 17));
  Button(panel, QStringLiteral("下へ"), QRect(80, 200, 57, 17));
  Button(panel, QStringLiteral("削除"), QRect(320, 192, 73, 25));
  Placed(new QCheckBox(QStringLiteral("起動時間帯制限"), panel), QRect(160, 136, 121, 17), false);
  // A configuration may hold no groups, and front() on an empty vector is undefined.
  const QString first =
      config_.Groups.empty() ? QString() : QString::fromStdString(config_.Groups.front().Name);
  Field(panel, first, QRect(160, 24, 161, 20));
  Field(panel, QString(), QRect(160, 64, 257, 20), false);
  TimeField(panel, QRect(176, 156, 65, 20));
  TimeField(panel, QRect(264, 156, 65, 20));
  Button(panel, QStringLiteral("更新"), QRect(400, 192, 73, 25));
  Button(panel, QStringLiteral("参照..."), QRect(424, 64, 48, 22), false);
  Button(panel, QStringLiteral("追加"), QRect(240, 192, 73, 25));
  Button(panel, QStringLiteral("詳細..."), QRect(400, 152, 73, 25), false);
}

void FloorWindow::AddModeControls(QWidget *panel) {
  auto *isDefault =
      Placed(new QCheckBox(QStringLiteral("デフォルトグループ"), panel), QRect(336, 24, 129, 17));
  // The panel shows the first group, index 0, so the box is ticked when StrtGrp is 0 and clear
  // when it is, say, 3.
  isDefault->setChecked(config_.StrtGrp == 0);
  NumberField(panel, config_.Intval, QRect(216, 56, 41, 20))->setReadOnly(true);
  // The two arrows stack beside the number field, which ends at x 257: the upper covers y 57 to 66
  // and the lower starts at 66.
  Arrow(panel, Qt::UpArrow, QRect(258, 57, 13, 9));
  Arrow(panel, Qt::DownArrow, QRect(258, 66, 13, 9));
  Button(panel, QStringLiteral("アイテムを追加..."), QRect(160, 96, 113, 25));
  Button(panel, QStringLiteral("取り込み..."), QRect(280, 96, 113, 25));
  Button(panel, QStringLiteral("テスト実行"), QRect(160, 192, 75, 25));
  // Shares its place with the two buttons at y 96 to 121, so it has to stay hidden while the panel
  // shows a group.
  Field(panel, QString(), QRect(160, 104, 257, 20), false);
  Label(panel, QStringLiteral("タイトル"), 160, 8);
  Label(panel, QStringLiteral("プログラムのパス"), 160, 48)->hide();
  Label(panel, QStringLiteral("遅延時間"), 160, 60);
  Label(panel, QStringLiteral("ミリ秒"), 276, 60);
  Label(panel, QStringLiteral("コマンドラインオプション"), 160, 88)->hide();
  preview_ = Placed(new QLabel(panel), QRect(336, 12, 33, 33), false);
}

// These are children of the window, not the panel: the panel ends at y 233 and the window at 306,
// and the lowest button here ends at 302.
void FloorWindow::AddBottomControls() {
  QLabel *name = Label(this, QStringLiteral("Zarventa"), 8, 240);
  QFont bold = zarventa::WindowFont(16);
  bold.setBold(true);
  name->setFont(bold);
  // Label already fitted the widget to the smaller window font, so it is fitted again, or the
  // larger bold text would be cut off.
  name->adjustSize();
  Label(this, QStringLiteral("Ver. 1.0.0"), 32, 262);
  auto *emblem = Placed(new QLabel(this), QRect(86, 240, 33, 33));
  emblem->setPixmap(zarventa::MainIcon().pixmap(QSize(32, 32), 1.0));
  Label(this, QStringLiteral("起動待ち時間"), 136, 240);
  NumberField(this, config_.Wait, QRect(152, 256, 41, 20));
  Label(this, QStringLiteral("秒"), 196, 262);
  Button(this, QStringLiteral("OK"), QRect(224, 248, 75, 25));
  Button(this, QStringLiteral("適用"), QRect(400, 248, 75, 25));
  Button(this, QStringLiteral("キャンセル"), QRect(312, 248, 75, 25));
  Placed(new QCheckBox(QStringLiteral("ログイン時に起動"), this), QRect(224, 281, 129, 17));
  Button(this, QStringLiteral("ログ..."), QRect(400, 277, 75, 25));
}

// The item must be a FloorItem; a group row would make the cast undefined. The path is looked up
// afresh even if the row already has an icon, so each call costs one lookup. Once a non-null icon
// is stored, the repaint that follows makes no second one.
void FloorWindow::Update(QTreeWidgetItem &item) {
  auto &node = static_cast<FloorItem &>(item);
  const QIcon icon = icons_.Of(QString::fromStdString(node.Record().Path), false);
  preview_->setPixmap(icon.pixmap(QSize(32, 32), 1.0));
  node.Show(icon);
  node.setText(0, QString::fromStdString(node.Record().Title));
}
