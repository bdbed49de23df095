// A window that starts a drag of one file when pressed, as a file manager does, so the
// end-to-end cases can drop a file on Zarventa through the X drag protocol from another
// process. Usage: drag_source FILE (the window is titled "drag-source").
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
public:
  explicit DragSource(QUrl file) : file_(std::move(file)) {
    setWindowTitle(QStringLiteral("drag-source"));
    resize(120, 120);
  }

protected:
  void mousePressEvent(QMouseEvent *) override {
    auto *mime = new QMimeData;
    mime->setUrls({file_});
    // File managers offer the name as plain text too, which a field would take.
    mime->setText(file_.toLocalFile());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
  }

private:
  QUrl file_;
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc != 2)
    return 2;
  DragSource source(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  source.move(760, 100);
  source.show();
  return QApplication::exec();
}
