// Drag and drop on the configuration window: items dragged inside the tree, and files
// dropped from the desktop onto the window or any control on it.
#include "config_editor/UntCfgTree.h"

#include "config_editor/TreeView.h"
#include "launch/config_edit.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalBlocker>
#include <QUrl>

using namespace zarventa;

void TFrmConfigTree::AcceptDroppedFiles() {
  setAcceptDrops(true);
  installEventFilter(this);
  // Controls that take drops of their own (the fields, the tree) would swallow a file;
  // the others hand their drops up to the window.
  TreeView1->viewport()->setAcceptDrops(true);
  for (QWidget *control : findChildren<QWidget *>())
    if (control->acceptDrops())
      control->installEventFilter(this);
}

bool TFrmConfigTree::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QDialog::eventFilter(watched, event);
  // Enter and move events are drop events too.
  auto *drop = static_cast<QDropEvent *>(event);
  const QMimeData *mime = drop->mimeData();
  if (mime->hasFormat(QString::fromLatin1(TTreeView::NodeMimeType))) {
    if (watched != TreeView1->viewport() || !TreeView1DragOver(drop->source())) {
      drop->ignore();
      return true;
    }
    drop->setDropAction(Qt::MoveAction);
    drop->accept();
    if (type == QEvent::Drop)
      TreeView1DragDrop(drop->position().toPoint());
    return true;
  }
  if (!mime->hasUrls())
    return false; // text dragged into a field stays the field's business
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop)
    WMDropFiles(*mime);
  return true;
}

bool TFrmConfigTree::TreeView1DragOver(const QObject *source) const {
  return qobject_cast<const QTreeView *>(source) != nullptr;
}

void TFrmConfigTree::TreeView1DragDrop(const QPoint &pos) {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr || node->parent() == nullptr)
    return;
  if (!DropGoesOn(TreeView1->HitKindsAt(pos)))
    return;
  QTreeWidgetItem *target = TreeView1->NodeAt(pos);
  if (target == nullptr)
    return;
  const std::optional<TreePlace> place = DropDestination(SpotOf(node), SpotOf(target));
  if (!place)
    return;
  QTreeWidgetItem *to = TreeView1->topLevelItem(place->group);
  // Opened first, where the tree hears it and measures the group's rows: made current
  // inside the quiet block below, the item would open its group unheard.
  to->setExpanded(true);
  {
    // The item moves with its record, title and image; no refresh, since the panel
    // already shows it and its record has not changed.
    const QSignalBlocker quiet(TreeView1);
    QTreeWidgetItem *from = node->parent();
    from->takeChild(from->indexOfChild(node));
    to->insertChild(place->position, node);
    TreeView1->setCurrentItem(node);
  }
  TreeView1->Reveal(node);
}

void TFrmConfigTree::WMDropFiles(const QMimeData &mime) {
  std::vector<std::optional<std::string>> urls;
  for (const QUrl &url : mime.urls())
    urls.push_back(url.isLocalFile() ? std::optional(url.toLocalFile().toStdString())
                                     : std::nullopt);
  const std::optional<std::string> file = DroppedFile(urls);
  QTreeWidgetItem *selected = TreeView1->currentItem();
  if (!file || selected == nullptr)
    return;
  // The URL holds the name's bytes as the file system has them.
  const QUrl url = mime.urls().front();
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!Storable(StorablePath(bytes.toStdString()), url.toLocalFile()))
    return;
  Guarded(FBoxes, this, [&] {
    const QString path = QString::fromStdString(*file);
    TMyRec rec = RecordFromFile(*file, TitleForFile(path).toStdString());
    EdtPath->setText(path);
    EdtTitle->setText(QString::fromStdString(rec.Title));
    AppendItem(selected->parent() != nullptr ? selected->parent() : selected, std::move(rec));
    // The desktop just handed the file over: its icon is looked up without the test.
    IconStep(path, true);
  });
  TreeView1Click();
}
