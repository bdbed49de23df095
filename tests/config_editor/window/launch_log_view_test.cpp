// The launch log in its window, opened by the configuration window's "ログ..." button: the
// rows newest first with the escapes undone, every kind of failure marked in a colour that
// reads on a light and a dark base, the empty states, the file handed to its application,
// the keyboard, and both languages.
#include "config_editor/LaunchLogView.h"

#include "config_window_fixture.h"
#include "scoped_env.h"
#include "ui_common/Translation.h"
#include "window_texts.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QPushButton>
#include <QTableView>

#include <cmath>
#include <filesystem>
#include <sys/stat.h>

namespace zarventa::testing {
namespace {

const std::string kLog =
    "# Zarventa launch log. Fields, separated by tabs: ...\n"
    "2026-12-17 08:01:02\tstart\tMorning\tMail\t/usr/bin/mail\tstarted pid 4711\n"
    "2026-12-17 08:01:03\tstart\tMorning\tBackup\t/home/me/bin/backup\tfailed: no such file "
    "or folder, and no such program on PATH\n"
    "2026-12-17 08:01:04\tstart\tMorning\tNight\t/home/me/bin/night\tskipped: outside its "
    "time band\n"
    "2026-12-17 08:01:05\tstart\tMorning\tSync\t/usr/bin/sync-tool\texited at once with status 1\n"
    "2026-12-17 08:01:06\ttest\tAbend \\u202E\\tzwei\tTab\\there\\\\\t/usr/bin/x\tkilled by "
    "signal 9\n";

// WCAG's contrast ratio of two colours.
double Contrast(const QColor &a, const QColor &b) {
  // Each channel is first made linear, by a straight line near black and a power curve above it,
  // then weighted by how bright the eye finds it.
  const auto luminance = [](const QColor &c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour is always on top, so the order of the arguments does not matter: white and
  // black give 1.05 / 0.05 = 21, and equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Points the state folder into the test's temporary folder, so the view reads a log the test
// wrote. The log has to be in place before OpenView, since the view reads it when it opens.
class LaunchLogViewTest : public ConfigWindowTest {
protected:
  ScopedEnv state{"XDG_STATE_HOME", temp.Root() + "/state"};
  std::string logPath = temp.Root() + "/state/zarventa/launch.log";

  void WriteLog(const std::string &text) {
    std::filesystem::create_directories(temp.Root() + "/state/zarventa");
    WriteFile(logPath, text);
  }

  // The view as the button opens it.
  TFrmLaunchLog *OpenView(TFrmConfigTree &window) {
    // Presses the real button and then looks for the view among the window's children. ASSERT
    // macros work only in functions returning void, so a failure is recorded here and null
    // returned; callers check for it before using the view.
    Click(window, "BtnLog");
    TFrmLaunchLog *view = window.findChild<TFrmLaunchLog *>();
    if (view == nullptr) {
      ADD_FAILURE() << "the button opened no view";
      return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    return view;
  }

  template <class T = QWidget> static T *Part(TFrmLaunchLog &view, const char *name) {
    T *control = view.findChild<T *>(QLatin1String(name));
    if (control == nullptr)
      ADD_FAILURE() << "no control " << name;
    return control;
  }

  // Asks the model and not the painted table, so one helper serves text, hint, icon and colour.
  // Row 0 is the newest entry; columns 0 to 3 hold time, group, item and result.
  static QVariant Cell(TFrmLaunchLog &view, int row, int column, int role = Qt::DisplayRole) {
    const QAbstractItemModel *model = Part<QTableView>(view, "GrdRows")->model();
    return model->data(model->index(row, column), role);
  }

  static int RowCount(TFrmLaunchLog &view) {
    return Part<QTableView>(view, "GrdRows")->model()->rowCount();
  }
};

TEST_F(LaunchLogViewTest, ShowsTheRowsNewestFirstWithTheEscapesUndone) {
  WriteLog(kLog);
  auto window = Open();
  TFrmLaunchLog *view = OpenView(*window);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(RowCount(*view), 5);
  // The reverse of the order in kLog. The first name holds a real tab and a single backslash,
  // which were written as "\\t" and "\\\\" in the log.
  const QStringList items{"Tab\there\\", "Sync", "Night", "Backup", "Mail"};
  for (int row = 0; row < items.size(); ++row)
    EXPECT_EQ(Cell(*view, row, 2).toString(), items[row]) << row;
  EXPECT_EQ(Cell(*view, 0, 0).toString(), "2026-12-17 08:01:06");
  EXPECT_EQ(Cell(*view, 0, 1).toString(), QString::fromUtf8("Abend \u202E\tzwei"));
  EXPECT_EQ(Cell(*view, 0, 3).toString(), "killed by signal 9");
  // What was started is there for the row's hint.
  EXPECT_EQ(Cell(*view, 4, 2, Qt::ToolTipRole).toString(), "/usr/bin/mail\nstarted pid 4711");
  EXPECT_TRUE(Part<QTableView>(*view, "GrdRows")->isVisible());
  EXPECT_FALSE(Part<QLabel>(*view, "LblEmpty")->isVisible());
}

TEST_F(LaunchLogViewTest, EveryKindOfFailureIsMarkedAndNothingElse) {
  WriteLog(kLog);
  auto window = Open();
  TFrmLaunchLog *view = OpenView(*window);
  ASSERT_NE(view, nullptr);
  // The colour depends on the base it is drawn on, so it is worked out from the table's own
  // palette to match what the rows use.
  const QColor failure =
      TFrmLaunchLog::FailureColour(Part<QTableView>(*view, "GrdRows")->palette());
  // Newest first: killed, exited at once, skipped, failed, started.
  const bool failed[] = {true, true, false, true, false};
  // A skipped start is not a failure, so only rows 0, 1 and 3 are marked. Comparing with
  // failed[row] checks both ways: a failure lacking its icon or colour fails, and so does any
  // other row that has one.
  for (int row = 0; row < 5; ++row) {
    const QVariant icon = Cell(*view, row, 3, Qt::DecorationRole);
    EXPECT_EQ(icon.isValid() && !icon.value<QIcon>().isNull(), failed[row]) << row;
    const QVariant colour = Cell(*view, row, 2, Qt::ForegroundRole);
    EXPECT_EQ(colour.isValid() && colour.value<QColor>() == failure, failed[row]) << row;
  }
}

TEST_F(LaunchLogViewTest, TheFailureColourReadsOnALightAndOnADarkBase) {
  const std::pair<const char *, QColor> bases[] = {{"white", Qt::white},
                                                   {"light grey", QColor(0xEF, 0xEF, 0xEF)},
                                                   {"dark grey", QColor(0x2B, 0x2B, 0x2B)},
                                                   {"black", Qt::black}};
  for (const auto &[name, base] : bases) {
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    const QColor colour = TFrmLaunchLog::FailureColour(palette);
    // 4.5 is the least contrast WCAG's level AA asks of normal text. Hue is a circle, so the reds
    // lie on both sides of 0 and need two ranges.
    EXPECT_GE(Contrast(colour, base), 4.5) << name;
    // Still a red, apart from the text around it.
    EXPECT_TRUE(colour.hslHue() <= 10 || colour.hslHue() >= 350) << name;
  }
}

// No log yet, one with only its header, a FIFO or a folder at its name, one that cannot be
// read: the view says so in place of the table, at once.
TEST_F(LaunchLogViewTest, WithoutRowsItSaysWhyInPlaceOfTheTable) {
  // `make` puts something, or nothing, at the log's path before the window opens; `says` is a part
  // of the message expected, and `openable` tells whether the file button may be used.
  struct Case {
    const char *name;
    std::function<void()> make;
    const char *says;
    bool openable;
  };
  const std::string path = logPath;
  const Case cases[] = {
      {"NoLogYet", [] {}, "まだ起動ログはありません", false},
      {"OnlyTheHeader", [this] { WriteLog("# Zarventa launch log.\n"); },
       "まだ実行の記録がありません", true},
      {"Fifo",
       [this, path] {
         // Writing first creates the parent folders; the file is then removed because mkfifo
         // refuses a name that is taken. Opening a FIFO for reading normally blocks until a writer
         // comes, so a view that simply opened it would hang here.
         WriteLog("");
         std::filesystem::remove(path);
         ::mkfifo(path.c_str(), 0600);
       },
       "通常のファイルではない", false},
      {"Folder",
       [path] {
         std::filesystem::remove(path);
         std::filesystem::create_directories(path);
       },
       "通常のファイルではない", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left. remove() takes a file, a FIFO or an empty folder, and does
    // nothing when the name is absent.
    std::filesystem::remove(logPath);
    c.make();
    auto window = Open();
    TFrmLaunchLog *view = OpenView(*window);
    ASSERT_NE(view, nullptr);
    auto *empty = Part<QLabel>(*view, "LblEmpty");
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(empty->text().contains(QString::fromUtf8(c.says))) << empty->text().toStdString();
    EXPECT_TRUE(empty->text().contains(QString::fromStdString(logPath)));
    EXPECT_FALSE(Part<QTableView>(*view, "GrdRows")->isVisible());
    // A log with only its header has no rows to show but is still a regular file, so it alone can
    // be opened.
    EXPECT_EQ(Part<QPushButton>(*view, "BtnOpenFile")->isEnabled(), c.openable);
  }
  std::filesystem::remove(logPath);
}

TEST_F(LaunchLogViewTest, TheFileItselfGoesToTheLaunchStepUnlessItCouldRunAsAProgram) {
  WriteLog(kLog);
  auto window = Open();
  TFrmLaunchLog *view = OpenView(*window);
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(Part<QPushButton>(*view, "BtnOpenFile"), Qt::LeftButton);
  EXPECT_EQ(platform.LaunchedFiles(), std::vector<std::string>{logPath});
  EXPECT_TRUE(Part<QLabel>(*view, "LblStatus")->text().isEmpty());

  // Makes the fake platform refuse this path, so the second click must end in a message in the
  // status label.
  platform.failing.insert(logPath);
  QTest::mouseClick(Part<QPushButton>(*view, "BtnOpenFile"), Qt::LeftButton);
  EXPECT_TRUE(Part<QLabel>(*view, "LblStatus")->text().contains("開けません"));

  // A log with an execute bit would be run, not shown.
  ::chmod(logPath.c_str(), 0700);
  QTest::mouseClick(Part<QPushButton>(*view, "BtnOpenFile"), Qt::LeftButton);
  // Still two after three clicks: the first launch and the refused one were both recorded, and the
  // third never reached the platform because of the execute bit.
  EXPECT_EQ(platform.LaunchedFiles().size(), 2u);
  EXPECT_TRUE(Part<QLabel>(*view, "LblStatus")->text().contains("実行可能"));
}

TEST_F(LaunchLogViewTest, EscapeClosesItAndTheButtonOpensItAfresh) {
  WriteLog(kLog);
  auto window = Open();
  TFrmLaunchLog *view = OpenView(*window);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->focusWidget(), Part<QTableView>(*view, "GrdRows"));
  QTest::keyClick(view, Qt::Key_Escape);
  // Escape must destroy the view, not just hide it. The wait allows for a deletion that happens
  // later in the event loop.
  QTRY_VERIFY(window->findChild<TFrmLaunchLog *>() == nullptr);
  EXPECT_TRUE(window->isVisible());

  // The added entry is the newest, so it shows in row 0 only if the log is read again on opening.
  WriteLog(kLog + "2026-12-17 09:00:00\tstart\tG\tLater\t/p\tstarted pid 1\n");
  TFrmLaunchLog *again = OpenView(*window);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Cell(*again, 0, 2).toString(), "Later");
  // A second press shows one view, read afresh.
  OpenView(*window);
  EXPECT_EQ(window->findChildren<TFrmLaunchLog *>().size(), 1);
}

TEST_F(LaunchLogViewTest, TheButtonIsReachedWithTabRightAfterTheLoginBox) {
  auto window = Open();
  // Follows the focus chain from the widget after `w` and passes over those that Tab does not stop
  // at, such as labels. The chain is a ring, so the walk ends at `w` itself if nothing else takes
  // Tab.
  const auto next = [](QWidget *w) {
    do
      w = w->nextInFocusChain();
    while ((w->focusPolicy() & Qt::TabFocus) == 0);
    return w->objectName().toStdString();
  };
  EXPECT_EQ(next(Find(*window, "ChkLogin")), "BtnLog");
  EXPECT_EQ(next(Find(*window, "BtnLog")), "BtnOK");
}

TEST_F(LaunchLogViewTest, InEveryLanguageItIsNamedAndOutsideJapaneseHasNoJapanese) {
  WriteLog(kLog);
  for (const ShippedLanguage &row : kShippedLanguages) {
    // Set before the window and its view are made, and kept until both are gone.
    const Translation translation(row.language);
    auto window = Open();
    TFrmLaunchLog *view = OpenView(*window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UnnamedControls(*view), std::vector<std::string>{}) << row.code;
    EXPECT_EQ(MnemonicFaults(*view), std::vector<std::string>{}) << row.code;
    const bool japanese = row.language == Language::Japanese;
    if (!japanese) {
      EXPECT_EQ(JapaneseTexts(*view, row.language), std::vector<std::string>{}) << row.code;
    }
    const QAbstractItemModel *model = Part<QTableView>(*view, "GrdRows")->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      const QString header = model->headerData(column, Qt::Horizontal).toString();
      // An empty header holds no Japanese and would pass the next check in the other languages, so
      // it is ruled out first.
      EXPECT_FALSE(header.isEmpty());
      // Compared with the flag so that it works both ways: the Japanese headers must be in
      // Japanese, and the others must not.
      EXPECT_EQ(HasJapanese(header, row.language), japanese)
          << row.code << ": " << header.toStdString();
    }
  }
}

} // namespace
} // namespace zarventa::testing
