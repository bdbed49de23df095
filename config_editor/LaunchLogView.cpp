/*
 * Shows the launch log as a read-only table, or a message in its place when there are no rows. The
 * constructor builds all the controls, reads the log once and passes the result to ShowRows, which
 * moves the rows into a model and decides which of the two is visible. The window does not follow
 * later changes of the file. FPath serves the reading, the messages and the opening of the file,
 * while FPlatform is only a reference, so the platform must outlive the window.
 */
#include "config_editor/LaunchLogView.h"

#include "launch/platform.h"
#include "ui_common/ErrorText.h"
#include "ui_common/RunFailures.h"
#include "ui_common/WindowCommon.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <unistd.h>
#include <utility>
#include <vector>

using namespace zarventa;

namespace {

// The outcome stays the last column: the table stretches its last section, and the model's default
// branches stand for it. ColumnCount is the number of columns.
enum Column { ColTime, ColGroup, ColItem, ColOutcome, ColumnCount };

QString Text(const std::string &utf8) {
  return ShownName(utf8);
}

// The rows as read, shown through one model: a table of thousands of rows costs no widget
// or item object per row.
class LogRowsModel : public QAbstractTableModel {
public:
  // Takes the rows over by value, so the caller can move them in. They never change afterwards,
  // which is why the model has no signals to send about inserted or reset rows.
  LogRowsModel(std::vector<LaunchLogRow> rows, QColor failure, QIcon failureIcon, QObject *parent)
      : QAbstractTableModel(parent), rows_(std::move(rows)), failure_(failure),
        failureIcon_(std::move(failureIcon)) {}

  int rowCount(const QModelIndex &parent) const override {
    // A valid parent is a cell, and cells of a table have no children; only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : ColumnCount;
  }

  QVariant data(const QModelIndex &index, int role) const override {
    // The row is looked up before the role is known, so the index must belong to an existing cell
    // for every role.
    const LaunchLogRow &row = rows_[static_cast<std::size_t>(index.row())];
    const bool failed = row.kind == LoggedOutcome::Failed;
    switch (role) {
    case Qt::DisplayRole:
      return Text(Field(row, index.column()));
    case Qt::ToolTipRole:
      // What was started, which the columns leave out, and the whole outcome.
      return Text(row.what) + QLatin1Char('\n') + Text(row.outcome);
    // The colour marks all the cells of a failed row, the icon below only its outcome. An empty
    // QVariant leaves the view's own look in place.
    case Qt::ForegroundRole:
      return failed ? QVariant(failure_) : QVariant();
    case Qt::DecorationRole:
      return failed && index.column() == ColOutcome ? QVariant(failureIcon_) : QVariant();
    default:
      return {};
    }
  }

  // Only the column titles are given; for other roles the view falls back on its defaults. The
  // last case covers ColOutcome.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
      return {};
    switch (section) {
    case ColTime:
      return TFrmLaunchLog::tr("時刻");
    case ColGroup:
      return TFrmLaunchLog::tr("グループ");
    case ColItem:
      return TFrmLaunchLog::tr("アイテム");
    default:
      return TFrmLaunchLog::tr("結果");
    }
  }

private:
  // Returns a reference into the row to spare a copy, so it is valid only as long as the row is.
  static const std::string &Field(const LaunchLogRow &row, int column) {
    switch (column) {
    case ColTime:
      return row.time;
    case ColGroup:
      return row.group;
    case ColItem:
      return row.item;
    default:
      return row.outcome;
    }
  }

  std::vector<LaunchLogRow> rows_;
  QColor failure_;
  QIcon failureIcon_;
};

// The description serves twice, for screen readers and as the tool tip. The parent owns the
// button.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &description) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleDescription(description);
  button->setToolTip(description);
  // Enter in the table must not press a button Qt would make the default.
  button->setAutoDefault(false);
  return button;
}

} // namespace

TFrmLaunchLog::TFrmLaunchLog(QWidget *owner, Platform &platform, std::string path)
    : QDialog(owner, kDialogFrame), FPlatform(platform), FPath(std::move(path)) {
  setObjectName(QStringLiteral("FrmLaunchLog"));
  setWindowTitle(tr("起動ログ"));
  setFont(WindowFont(12));
  resize(720, 420);

  auto *layout = new QVBoxLayout(this);
  LblRows = new QLabel(tr("最近の実行、新しい順(&R):"), this);
  LblRows->setObjectName(QStringLiteral("LblRows"));
  layout->addWidget(LblRows);

  GrdRows = new QTableView(this);
  GrdRows->setObjectName(QStringLiteral("GrdRows"));
  GrdRows->setAccessibleName(tr("最近の実行"));
  GrdRows->setSelectionBehavior(QAbstractItemView::SelectRows);
  GrdRows->setSelectionMode(QAbstractItemView::SingleSelection);
  GrdRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GrdRows->setWordWrap(false);
  // Tab leaves the table for the next control instead of walking from cell to cell, so the buttons
  // can be reached by keyboard.
  GrdRows->setTabKeyNavigation(false);
  GrdRows->verticalHeader()->hide();
  // Every row one line high: nothing is measured row by row, however many there are.
  GrdRows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A font 15 pixels high gives rows of 21.
  GrdRows->verticalHeader()->setDefaultSectionSize(GrdRows->fontMetrics().height() + 6);
  GrdRows->horizontalHeader()->setStretchLastSection(true);
  LblRows->setBuddy(GrdRows);
  layout->addWidget(GrdRows, 1);

  LblEmpty = new QLabel(this);
  LblEmpty->setObjectName(QStringLiteral("LblEmpty"));
  LblEmpty->setAlignment(Qt::AlignCenter);
  LblEmpty->setWordWrap(true);
  LblEmpty->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Has the same stretch as the table, as only one of them is visible and it fills the room above
  // the buttons.
  layout->addWidget(LblEmpty, 1);

  auto *buttons = new QHBoxLayout;
  BtnOpenFile = MakeButton(this, "BtnOpenFile", tr("ログファイルを開く(&O)"),
                           tr("ログファイルをテキストの既定のアプリケーションで開きます"));
  BtnClose = MakeButton(this, "BtnClose", tr("閉じる(&C)"), tr("このウィンドウを閉じます"));
  LblStatus = new QLabel(this);
  LblStatus->setObjectName(QStringLiteral("LblStatus"));
  LblStatus->setWordWrap(true);
  buttons->addWidget(BtnOpenFile);
  buttons->addWidget(LblStatus, 1);
  buttons->addWidget(BtnClose);
  layout->addLayout(buttons);
  connect(BtnOpenFile, &QPushButton::clicked, this, [this] { BtnOpenFileClick(); });
  connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);

  // Comes last because ShowRows uses the table, both labels and both buttons.
  ShowRows(ReadLaunchLog(FPath));
}

// Lightness runs from 0 to 255: a white base has 255 and gets the dark red, a base of 30 gets the
// light one.
QColor TFrmLaunchLog::FailureColour(const QPalette &palette) {
  // Both keep a contrast of about 6:1 or more with the base of their kind of palette.
  return palette.color(QPalette::Base).lightness() < 128 ? QColor(0xFF, 0x8A, 0x80)
                                                         : QColor(0xB0, 0x1C, 0x12);
}

// Whatever depends on the rows being there or not is settled first, since the rows are moved away
// when the model is made; after that only the saved `empty` may be asked.
void TFrmLaunchLog::ShowRows(LaunchLogRows read) {
  const bool empty = read.rows.empty();
  LblEmpty->setText(empty ? EmptyText(read) : QString());
  LblEmpty->setVisible(empty);
  GrdRows->setVisible(!empty);
  LblRows->setVisible(!empty);
  // Only a log that is a regular file can be handed to an application.
  BtnOpenFile->setEnabled(read.state == LaunchLogRows::State::Read);

  // setModel does not take ownership, so the table is also made the model's parent and deletes it.
  // The failure colour is picked once, from the palette the table has now.
  GrdRows->setModel(new LogRowsModel(std::move(read.rows), FailureColour(GrdRows->palette()),
                                     style()->standardIcon(QStyle::SP_MessageBoxCritical),
                                     GrdRows));
  // Widths from the texts' kind, never from measuring every row.
  const QFontMetrics metrics = GrdRows->fontMetrics();
  // Column widths can only be set once the model has given the header its columns. The sample has
  // the shape of a date and time, and 16 pixels are added as a margin; the outcome takes what the
  // other columns leave.
  GrdRows->setColumnWidth(ColTime,
                          metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 16);
  GrdRows->setColumnWidth(ColGroup, 120);
  GrdRows->setColumnWidth(ColItem, 160);
  // A hidden table cannot take the focus, so the close button gets it when there is nothing to
  // list.
  if (empty)
    BtnClose->setFocus();
  else
    GrdRows->setFocus();
}

// Called only when there are no rows; the state tells why. Read means that the file could be read
// but held no runs, and it leaves the switch for the last message.
QString TFrmLaunchLog::EmptyText(const LaunchLogRows &read) const {
  // The path is kept as the bytes the file system uses, so it is decoded with the local encoding
  // for display.
  const QString path = QString::fromLocal8Bit(FPath.c_str());
  switch (read.state) {
  case LaunchLogRows::State::Missing:
    return tr("まだ起動ログはありません。グループを実行すると、ここに記録が表示されます。\n%1")
        .arg(path);
  case LaunchLogRows::State::NotRegular:
    return tr("%1 は通常のファイルではないため、読みません。").arg(path);
  case LaunchLogRows::State::Unreadable:
    return WithReason(tr("%1 を読めません").arg(path), ErrorReason(read.error));
  case LaunchLogRows::State::Read:
    break;
  }
  return tr("起動ログにはまだ実行の記録がありません。\n%1").arg(path);
}

// The execute permission is asked at each click, not when the log was read, as it may have changed
// in between. An access result other than 0, also for a file that has since gone, lets the call go
// on to Open.
void TFrmLaunchLog::BtnOpenFileClick() {
  // The launch step runs a file with an execute bit as a program; the log is only ever
  // to be read, so such a file is not handed over.
  if (::access(FPath.c_str(), X_OK) == 0) {
    LblStatus->setText(tr("%1 は実行可能なファイルのため、開きません。")
                           .arg(QString::fromLocal8Bit(FPath.c_str())));
    return;
  }
  const OpenOutcome outcome = FPlatform.Open({FPath, "", ""});
  // Any outcome but Failed empties the label, so the message of an earlier attempt does not stay.
  LblStatus->setText(outcome.kind == OpenOutcome::Kind::Failed
                         ? WithReason(tr("ログファイルを開けません"), FailureReason(outcome))
                         : QString());
}

// The buttons are not auto-default, so QPushButton itself does not act on Enter and passes the key
// up to the window. PressFocusedButton gets the first say here.
void TFrmLaunchLog::keyPressEvent(QKeyEvent *event) {
  if (PressFocusedButton(*this, *event)) {
    // The key is used up, so QDialog must not act on it a second time.
    event->accept();
    return;
  }
  // Escape closes, as in any dialog.
  QDialog::keyPressEvent(event);
}
