// The start window through its seams: a recording platform, recording message boxes and
// a configuration window opener that the test controls.
#include "app/Unit1.h"
#include "fake_platform.h"
#include "fixture_index.h"
#include "platform/linux_platform.h"
#include "recording_boxes.h"
#include "temp_tree.h"
#include "ui_common/Translation.h"
#include "ui_common/WindowCommon.h"
#include "window_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using zarventa::testing::FakeEvent;
using zarventa::testing::FakePlatform;
using zarventa::testing::RecordingBoxes;

namespace {

// Controls the program itself does not reach are found by their object name.
template <class T> T &Control(const TForm1 &form, const char *name) {
  // findChild matches both the name and the type T, searching children at every depth, so a
  // control that exists with another type also comes back null.
  T *control = form.findChild<T *>(QLatin1String(name));
  // Throwing ends the test with the missing name in its report, where a null reference would crash
  // the whole test program.
  if (control == nullptr)
    throw std::runtime_error(std::string("no control ") + name);
  return *control;
}
QTimer &Timer1Of(const TForm1 &form) {
  return Control<QTimer>(form, "Timer1");
}
// BtnCancel is the "Config..." button of the tests below: clicking it calls the opener given to
// SetConfigWindowOpener, and the list is read again afterwards.
QPushButton &BtnCancelOf(const TForm1 &form) {
  return Control<QPushButton>(form, "BtnCancel");
}
QLabel &Label1Of(const TForm1 &form) {
  return Control<QLabel>(form, "Label1");
}

// Remembers what the window looked like at the moment of each launch, to check that
// the run hides the window and disables "Config..." before it opens anything.
class ObservingPlatform : public FakePlatform {
public:
  struct Seen {
    bool visible, timerActive, configEnabled;
  };
  zarventa::OpenOutcome Open(const zarventa::LaunchRequest &request) override {
    // The snapshot is taken before the call goes on to FakePlatform, so it shows the window as the
    // launch begins. Nothing is recorded while form is null.
    if (form)
      seen.push_back(
          {form->isVisible(), Timer1Of(*form).isActive(), BtnCancelOf(*form).isEnabled()});
    return FakePlatform::Open(request);
  }
  // Borrowed, not owned: MakeForm points it at the newest form, which the test itself holds and
  // must keep alive while launches can happen.
  TForm1 *form = nullptr;
  std::vector<Seen> seen;
};

// Each test gets a fresh fixture, so the journal, the error list and the folder start empty. A
// test writes the ini, makes the form, then starts a run by click, key or countdown and reads what
// the platform recorded.
class StartWindowTest : public ::testing::Test {
protected:
  void SetUp() override { platform.useRealFileSystem = true; }

  // Must come before MakeForm for the new form to see it. Written later, the text reaches an open
  // form when the configuration window returns, as the reload tests do from inside their opener.
  void WriteIni(const std::string &text) { tree.Write("Zarventa.ini", text); }
  std::string IniPath() const { return tree / "Zarventa.ini"; }

  std::unique_ptr<TForm1> MakeForm() {
    // The fixture's index lives as long as the test program: shared, not owned.
    const std::shared_ptr<const zarventa::XdgIndex> index(
        std::shared_ptr<const zarventa::XdgIndex>(), &zarventa::testing::FixtureIndex::Get());
    // The index pointer is built with an empty owner, so the form's copies of it never delete the
    // shared index. The ini path need not exist; a test that writes no file covers that case.
    auto form = std::make_unique<TForm1>(
        platform, boxes, index, zarventa::SettingsFile{IniPath(), {}}, zarventa::LoginCommand{});
    // Set before the form can launch anything, so that the platform has a window to observe from
    // the first launch on.
    platform.form = form.get();
    form->show();
    return form;
  }

  std::vector<std::string> Entries(const TForm1 &form) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(form.CmbGroup->count()));
    for (int i = 0; i < form.CmbGroup->count(); ++i)
      names.push_back(form.CmbGroup->itemText(i).toStdString());
    return names;
  }

  // Runs the application's loop until the window asks it to quit, or fails after a
  // generous limit; returns whether the quit came from the window.
  bool RunUntilQuit() {
    // A local timer: it is destroyed on return, so a limit left over from one run cannot end the
    // loop of a later one.
    QTimer guard;
    guard.setSingleShot(true);
    // The exit code tells the two endings apart: the guard leaves with 1 after ten seconds, while
    // an ordinary quit leaves with 0.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    return QCoreApplication::exec() == 0;
  }

  // The fixture's members outlive the locals of a test body, so a form made there is destroyed
  // before the platform, boxes and folder it works with.
  zarventa::testing::TempTree tree;
  ObservingPlatform platform;
  RecordingBoxes boxes;
};

TEST_F(StartWindowTest, LayoutFollowsTheDesign) {
  auto form = MakeForm();
  EXPECT_EQ(form->windowTitle(), "Zarventa");
  EXPECT_EQ(form->size(), QSize(314, 76));
  EXPECT_EQ(form->Button1->geometry(), QRect(216, 8, 75, 25));
  EXPECT_EQ(form->CmbGroup->geometry(), QRect(24, 36, 145, 20));
  EXPECT_EQ(BtnCancelOf(*form).geometry(), QRect(216, 40, 75, 25));
  EXPECT_EQ(Label1Of(*form).pos(), QPoint(24, 16));
  EXPECT_EQ(Label1Of(*form).text(), "Start Group");
  EXPECT_TRUE(form->Button1->isDefault());
  EXPECT_FALSE(form->CmbGroup->isEditable());
  // The focus chain is the Tab order: Run Now, the group list, then "Config...". It follows from
  // how the controls are created or ordered, so moving them in the code can break it without
  // changing the layout.
  EXPECT_EQ(form->Button1->nextInFocusChain(), form->CmbGroup);
  EXPECT_EQ(form->CmbGroup->nextInFocusChain(), &BtnCancelOf(*form));
  EXPECT_EQ(form->CmbGroup->toolTip(), "スタートグループを選択してください");
}

// The captions are English in Japanese too; every other language translates them and the
// hints.
TEST_F(StartWindowTest, EveryCaptionFitsAndEveryControlIsNamedInEveryLanguage) {
  using Faults = std::vector<std::string>;
  using zarventa::Language;
  // Wait=0 keeps the countdown unarmed, so no form starts a run while the languages are gone
  // through.
  WriteIni("[Config]\nGrp_Count=0\nWait=0\n[GroupName]\n0=Morning\n");
  for (const zarventa::ShippedLanguage &row : zarventa::kShippedLanguages) {
    // Declared before the form, so the language is in place while the form sets its texts, and it
    // goes away after the form at the end of each pass.
    const zarventa::Translation translation(row.language);
    auto form = MakeForm();
    // The helpers return a list of faults, and comparing it with an empty one makes a failure
    // print each fault along with the language's code.
    EXPECT_EQ(zarventa::testing::LayoutFaults(*form), Faults{}) << row.code;
    EXPECT_EQ(zarventa::testing::UnnamedControls(*form), Faults{}) << row.code;
    // Japanese is left out because its hints are Japanese by design, such as the list's tooltip
    // checked above, and would be reported as untranslated.
    if (row.language != Language::Japanese) {
      EXPECT_EQ(zarventa::testing::JapaneseTexts(*form, row.language), Faults{}) << row.code;
      EXPECT_EQ(zarventa::testing::MnemonicFaults(*form), Faults{}) << row.code;
    }
  }
}

// Both windows' handlers run in it: a failure stops the body and reaches the error box
// with its text as UTF-8; a body that ends shows nothing.
TEST(GuardedTest, AFailureGoesToTheErrorBoxWithItsText) {
  RecordingBoxes boxes;
  int steps = 0;
  EXPECT_FALSE(zarventa::Guarded(boxes, nullptr, [&] {
    ++steps;
    // True on the single pass, since steps has just become 1. The increment after the throw is
    // therefore not reached and the count stays 1.
    if (steps == 1)
      throw std::runtime_error("'25:00' は時刻ではありません");
    ++steps;
  }));
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"'25:00' は時刻ではありません"});
  // The second body raises steps from 1 to 2 and ends normally: Guarded returns true and the error
  // list keeps its one entry.
  EXPECT_TRUE(zarventa::Guarded(boxes, nullptr, [&] { ++steps; }));
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(boxes.errors.size(), 1u);
}

// The emblem compiled into the program is its PNGs, pixel for pixel, at every size.
// The real boxes: the windows' frame (no minimise or maximise box), room for the caption
// beside the frame's emblem and buttons however short the text, and the middle of the
// screen, not of the window they stand over.
TEST(MessageBoxTest, DialogFrameRoomForTheCaptionAndCentredOnTheScreen) {
  QWidget owner;
  // A small owner in the screen's corner: a box centred on it would sit around (100, 50), well
  // away from the middle of the screen checked below.
  owner.setGeometry(0, 0, 200, 100);
  owner.show();
  zarventa::QtMessageBoxes boxes;
  for (const bool error : {false, true}) {
    QRect shown;
    Qt::WindowFlags flags;
    QString caption;
    // The call that shows the box blocks until it is closed. This zero timer fires in the box's
    // own event loop, reads what is needed while the box is up, and closes it so that the call
    // returns. The captured locals stay valid because the test is still waiting.
    QTimer::singleShot(0, [&] {
      QWidget *box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      shown = box->frameGeometry();
      flags = box->windowFlags();
      caption = box->windowTitle();
      box->close();
    });
    if (error)
      boxes.ShowError(&owner, QStringLiteral("x"));
    else
      boxes.ShowMessage(&owner, QStringLiteral("x"));
    EXPECT_EQ(caption, "Zarventa");
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << error;
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << error;
    QFont bold = owner.font();
    bold.setBold(true);
    // The caption is measured in bold, and 100 more pixels are asked for the emblem and the
    // buttons. The text "x" is far narrower, so the width cannot come from it.
    EXPECT_GE(shown.width(), QFontMetrics(bold).horizontalAdvance(caption) + 100) << error;
    const QPoint middle = owner.screen()->availableGeometry().center();
    // The sum of the horizontal and vertical distance may be 2, which leaves one pixel of rounding
    // in each direction when a size is odd or even.
    EXPECT_LE((shown.center() - middle).manhattanLength(), 2)
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " "
        << error;
  }
}

TEST(MainIconTest, EverySizeIsItsPicture) {
  const QIcon icon = zarventa::MainIcon();
  const std::pair<int, const char *> pictures[] = {{16, "MAINICON_16.png"},
                                                   {32, "MAINICON.png"},
                                                   {48, "MAINICON_48.png"},
                                                   {64, "MAINICON_64.png"}};
  // The count must match as well, so a size added to the icon without a picture in this table
  // fails here.
  EXPECT_EQ(icon.availableSizes().size(), std::size(pictures));
  for (const auto &[side, file] : pictures) {
    // QImage's comparison also looks at the pixel format, so both sides are converted to the same
    // one before they are compared.
    const QImage expected = QImage(QStringLiteral(ZARVENTA_ICONS "/") + QString::fromLatin1(file))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A file that cannot be read gives a null image of size 0 x 0, which stops the test here with
    // the file's name.
    ASSERT_EQ(expected.size(), QSize(side, side)) << file;
    // The ratio 1.0 asks for exactly side x side pixels, whatever the scaling of the screen.
    const QImage shown = icon.pixmap(QSize(side, side), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, expected) << file;
  }
}

// The window's font names only the families the system has, so that no start pays for
// stand-in searches, and it still shows the face the whole list gives.
TEST(WindowFontTest, ShowsTheFaceOfTheWholeListNamingNoMissingFamily) {
  const QStringList whole{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                          QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
  QFont reference;
  reference.setFamilies(whole);
  reference.setPixelSize(16);
  const QFont font = zarventa::WindowFont(16);
  EXPECT_EQ(font.pixelSize(), 16);
  // QFontInfo reports the face the system really picked, not the one asked for, so both fonts may
  // name different lists and still agree here.
  EXPECT_EQ(QFontInfo(font).family(), QFontInfo(reference).family());
  const bool anyInstalled = std::any_of(whole.begin(), whole.end(), QFontDatabase::hasFamily);
  // The size and the face are checked on every machine; the rest needs at least one family of the
  // list to be there.
  if (!anyInstalled)
    GTEST_SKIP() << "none of the window's families is installed";
  ASSERT_FALSE(font.families().isEmpty());
  for (const QString &family : font.families())
    EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
}

TEST_F(StartWindowTest, NoFileMeansEmptyListNoCountdownAndRunNowEndsTheProgram) {
  auto form = MakeForm();
  EXPECT_EQ(form->CmbGroup->count(), 0);
  EXPECT_EQ(form->CmbGroup->currentIndex(), -1);
  // No file is not the same as a file without a Wait key: the latter counts down from five
  // seconds, as the next test's first case shows.
  EXPECT_FALSE(Timer1Of(*form).isActive());
  EXPECT_EQ(form->Intval(), 0);

  // The click is queued, so the handler runs inside the loop that RunUntilQuit starts.
  QTimer::singleShot(0, form->Button1, &QPushButton::click);
  EXPECT_TRUE(RunUntilQuit());
  EXPECT_TRUE(platform.journal.empty());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(StartWindowTest, CountdownIsArmedOnlyForAWaitThatCanFire) {
  // A null wait leaves the key out of the file. The interval is compared only when active is true,
  // so the 0 of the other rows is not checked.
  struct Case {
    const char *name;
    const char *wait;
    bool active;
    int interval;
  } cases[] = {
      {"missing key reads 5", nullptr, true, 5000},
      {"ten seconds", "10", true, 10000},
      {"hexadecimal", "0x1E", true, 30000},
      {"zero never fires", "0", false, 0},
      {"negative never fires", "-3", false, 0},
      {"milliseconds beyond 32 bits", "2147484", false, 0},
      {"largest that fits", "2147483", true, 2147483000},
  };
  // Seconds become milliseconds in a signed 32-bit interval, whose largest value is 2147483647:
  // 2147483 gives 2147483000 and fits, 2147484 gives 2147484000 and does not. 0x1E is 30, hence
  // 30000.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string ini = "[Config]\nGrp_Count=0\n";
    if (c.wait)
      ini += std::string("Wait=") + c.wait + "\n";
    WriteIni(ini);
    auto form = MakeForm();
    EXPECT_EQ(Timer1Of(*form).isActive(), c.active);
    if (c.active) {
      EXPECT_EQ(Timer1Of(*form).interval(), c.interval);
    }
  }
}

TEST_F(StartWindowTest, TheCountdownCountsFromTheProgramsStart) {
  WriteIni("[Config]\nGrp_Count=0\nWait=5\n");
  platform.processAgeMilliseconds = 230;
  auto form = MakeForm();
  EXPECT_TRUE(Timer1Of(*form).isActive());
  // 5 seconds less the 230 ms the process has already lived: 5000 - 230 = 4770.
  EXPECT_EQ(Timer1Of(*form).interval(), 4770);
}

TEST_F(StartWindowTest, GroupListKeepsPositionsAndSelectsTheStartGroup) {
  // Grp_Count is the highest group number, not a count: 2 means the groups 0, 1 and 2. Number 1
  // has no name and is listed blank, so that a position in the list stays the number of its group.
  WriteIni("[Config]\nGrp_Count=2\nStrtGrp=2\nIntval=250\nWait=0\n"
           "[GroupName]\n0=Morning\n2=朝\n");
  auto form = MakeForm();
  EXPECT_EQ(Entries(*form), (std::vector<std::string>{"Morning", "", "朝"}));
  EXPECT_EQ(form->CmbGroup->currentIndex(), 2);
  EXPECT_EQ(form->Intval(), 250);
}

// A name of megabytes is listed by its beginning (the file keeps it whole), cut between
// characters; anything up to the limit is listed whole.
TEST(ShownNameTest, LongNamesAreShortenedBetweenCharacters) {
  const std::size_t limit = zarventa::kShownNameBytes;
  const std::string kanji = "日"; // three bytes
  struct Case {
    std::string name;
    QString shown;
  };
  // In the fourth case the kanji would fill bytes limit to limit + 2, counted from one, and so
  // cross the limit. It is dropped whole, leaving limit - 1 letters and the ellipsis U+2026.
  const std::vector<Case> cases{
      {"Morning", "Morning"},
      {std::string(limit, 'a'), QString(qsizetype(limit), 'a')},
      {std::string(limit + 1, 'a'), QString(qsizetype(limit), 'a') + QChar(0x2026)},
      {std::string(limit - 1, 'a') + kanji + "b",
       QString(qsizetype(limit - 1), 'a') + QChar(0x2026)},
      {std::string(5'000'000, 'x'), QString(qsizetype(limit), 'x') + QChar(0x2026)},
  };
  for (const Case &c : cases)
    EXPECT_EQ(zarventa::ShownName(c.name), c.shown) << c.name.size();
}

TEST_F(StartWindowTest, AHugeGroupNameIsListedShortAndItsGroupStillRuns) {
  WriteIni("[Config]\nGrp_Count=1\nStrtGrp=1\nWait=0\n[GroupName]\n0=a\n1=" +
           std::string(5'000'000, 'n') +
           "\n[Group1]\nPrg_Count=1\n"
           "1=\"B\",\"/b\",\"\",0,00:00,00:00\n");
  auto form = MakeForm();
  ASSERT_EQ(form->CmbGroup->count(), 2);
  // The extra character is the ellipsis; the name is ASCII, so bytes and characters count alike.
  EXPECT_EQ(form->CmbGroup->itemText(1).size(), qsizetype(zarventa::kShownNameBytes) + 1);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_TRUE(RunUntilQuit());
  // The run finds its items by the group's number, so the shortened text in the list has no part
  // in it.
  EXPECT_EQ(platform.LaunchedFiles(), std::vector<std::string>{"/b"});
}

TEST_F(StartWindowTest, StartGroupOutOfRangeSelectsNothingAndLaunchesNothing) {
  // The valid groups are 0 to 2, so 5 selects nothing and the index is -1. The [Group-1] section
  // is a trap: a run that built the section's name from -1 would launch /bin/true.
  WriteIni("[Config]\nGrp_Count=2\nStrtGrp=5\nWait=0\n[GroupName]\n0=a\n1=b\n2=c\n"
           "[Group-1]\nPrg_Count=1\n1=\"x\",\"/bin/true\",\"\",0,00:00,00:00\n");
  auto form = MakeForm();
  EXPECT_EQ(form->CmbGroup->currentIndex(), -1);
  QTimer::singleShot(0, form->Button1, &QPushButton::click);
  EXPECT_TRUE(RunUntilQuit());
  EXPECT_TRUE(platform.journal.empty());
}

TEST_F(StartWindowTest, RunHidesAndDisablesBeforeLaunchingThenPausesAndQuits) {
  // Four items, two launches: the second is empty, and the third is limited to 22:00 to 06:00
  // while the clock is set to 12:00. Neither leaves a launch or a pause in the journal.
  WriteIni("[Config]\nGrp_Count=1\nStrtGrp=0\nIntval=500\nWait=0\n"
           "[GroupName]\n0=a\n1=b\n"
           "[Group1]\nPrg_Count=4\n"
           "1=\"One\",\"/opt/tools/one\",\"-v\",0,00:00,00:00\n"
           "2=\n"
           "3=\"Night\",\"/opt/tools/night\",\"\",1,22:00,06:00\n"
           "4=\"Missing\",\"/no/such/program\",\"\",0,00:00,00:00\n");
  platform.now = {12, 0};
  platform.failing = {"/no/such/program"};
  auto form = MakeForm();
  // The entry chosen with the list wins over the stored start group.
  form->CmbGroup->setCurrentIndex(1);
  QTimer::singleShot(0, form->Button1, &QPushButton::click);
  EXPECT_TRUE(RunUntilQuit());

  // Launch, pause, launch, pause: a pause follows each launch, the failed one and the last one
  // included.
  ASSERT_EQ(platform.journal.size(), 4u);
  EXPECT_EQ(platform.journal[0].kind, FakeEvent::Launch);
  EXPECT_EQ(platform.journal[0].file, "/opt/tools/one");
  EXPECT_EQ(platform.journal[0].parameters, "-v");
  // The working directory is the program's own folder, with its trailing slash.
  EXPECT_EQ(platform.journal[0].directory, "/opt/tools/");
  EXPECT_EQ(platform.journal[1].kind, FakeEvent::Pause);
  EXPECT_EQ(platform.journal[1].milliseconds, 500u);
  // The missing program still goes to the shell: the start run tests no file.
  EXPECT_EQ(platform.journal[2].file, "/no/such/program");
  EXPECT_EQ(platform.journal[3].kind, FakeEvent::Pause);
  // What the program's notice is made of: the two launched items, the one that failed.
  EXPECT_EQ(form->Tried(), 2);
  ASSERT_EQ(form->Failures().size(), 1u);
  EXPECT_EQ(form->Failures()[0].rec.Title, "Missing");

  // One snapshot for each launch, so the hidden window is checked for the second launch as well as
  // the first.
  ASSERT_EQ(platform.seen.size(), 2u);
  for (const auto &s : platform.seen) {
    EXPECT_FALSE(s.visible);
    EXPECT_FALSE(s.timerActive);
    EXPECT_FALSE(s.configEnabled);
  }
}

// The start run pauses as a group test run does: the event loop turns through the real
// platform's pauses, with the wait cursor, and the user's input to any window of ours is
// dropped until the run ends.
TEST_F(StartWindowTest, TheRunKeepsTheEventLoopTurningAndHoldsInputOff) {
  WriteIni("[Config]\nGrp_Count=0\nStrtGrp=0\nIntval=100\nWait=0\n[GroupName]\n0=a\n"
           "[Group0]\nPrg_Count=2\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
           "2=\"B\",\"/b\",\"\",0,00:00,00:00\n");
  // Records like the fake but really waits: Sleep is passed on to the Linux platform as well,
  // whose pause is what this test is about.
  class LivePauses : public FakePlatform {
  public:
    zarventa::OpenOutcome Open(const zarventa::LaunchRequest &request) override {
      // The launch is recorded before onLaunch runs, so the callback already finds it in
      // LaunchedFiles.
      zarventa::OpenOutcome outcome = FakePlatform::Open(request);
      if (onLaunch)
        onLaunch();
      return outcome;
    }
    void Sleep(std::uint32_t milliseconds) override {
      FakePlatform::Sleep(milliseconds);
      real.Sleep(milliseconds);
    }
    std::function<void()> onLaunch;
    zarventa::LinuxPlatform real{zarventa::testing::FixtureIndex::Get()};
  } live;
  // This form is built by hand because MakeForm would give it the fixture's platform; the same
  // setting has to be made for this one.
  live.useRealFileSystem = true;
  const std::shared_ptr<const zarventa::XdgIndex> index(std::shared_ptr<const zarventa::XdgIndex>(),
                                                        &zarventa::testing::FixtureIndex::Get());
  TForm1 form(live, boxes, index, zarventa::SettingsFile{IniPath(), {}}, zarventa::LoginCommand{});
  form.show();
  // The start window hides for the run: a window of ours that stays shows what input does.
  QLineEdit bystander;
  bystander.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bystander));

  // Start values that fail the checks below, in case the callback never runs during a pause.
  int launchesSeenInThePause = -1;
  Qt::CursorShape cursorInThePause = Qt::ArrowCursor;
  live.onLaunch = [&] {
    // Armed at the first launch alone; the second finds two files and returns.
    if (live.LaunchedFiles().size() != 1)
      return;
    // A zero timer needs a turning event loop. If the pause merely slept, the callback could not
    // run between the launches and would not see a count of 1.
    QTimer::singleShot(0, &form, [&] {
      launchesSeenInThePause = static_cast<int>(live.LaunchedFiles().size());
      if (const QCursor *cursor = QGuiApplication::overrideCursor())
        cursorInThePause = cursor->shape();
      QTest::keyClicks(&bystander, "typed");
    });
  };
  QTimer::singleShot(0, form.Button1, &QPushButton::click);
  EXPECT_TRUE(RunUntilQuit());

  EXPECT_EQ(launchesSeenInThePause, 1) << "the event loop ran during the first pause";
  EXPECT_EQ(cursorInThePause, Qt::WaitCursor);
  EXPECT_EQ(bystander.text().toStdString(), "") << "keys during the run were dropped";
  // The wait cursor must be taken back at the end of the run, or it would stay over every window
  // of the program.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(live.LaunchedFiles(), (std::vector<std::string>{"/a", "/b"}));
  std::vector<std::uint32_t> pauses;
  for (const FakeEvent &e : live.journal)
    if (e.kind == FakeEvent::Pause)
      pauses.push_back(e.milliseconds);
  EXPECT_EQ(pauses, (std::vector<std::uint32_t>{100, 100}));
  EXPECT_EQ(form.Tried(), 2);
}

TEST_F(StartWindowTest, CountdownRunsTheGroupSelectedWhenItFires) {
  WriteIni("[Config]\nGrp_Count=1\nStrtGrp=0\nWait=1\n[GroupName]\n0=a\n1=b\n"
           "[Group0]\nPrg_Count=1\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n"
           "[Group1]\nPrg_Count=1\n1=\"B\",\"/b\",\"\",0,00:00,00:00\n");
  auto form = MakeForm();
  ASSERT_TRUE(Timer1Of(*form).isActive());
  // Changing the selection leaves the countdown running, and the group is read when it fires: /b
  // runs although group 0 was selected when the timer was armed.
  form->CmbGroup->setCurrentIndex(1);
  EXPECT_TRUE(RunUntilQuit());
  EXPECT_EQ(platform.LaunchedFiles(), (std::vector<std::string>{"/b"}));
}

TEST_F(StartWindowTest, ConfigStopsTheCountdownForGoodAndReloadsTheList) {
  // Thirty seconds are long enough that the countdown cannot fire during the test.
  WriteIni("[Config]\nGrp_Count=0\nStrtGrp=0\nIntval=100\nWait=30\n[GroupName]\n0=old\n");
  auto form = MakeForm();
  ASSERT_TRUE(Timer1Of(*form).isActive());

  bool countdownStoppedWhileOpen = false;
  // The opener runs inside the click and the reload follows before click returns, so the checks
  // after it need no event loop.
  form->SetConfigWindowOpener([&](QWidget *owner) {
    EXPECT_EQ(owner, form.get());
    countdownStoppedWhileOpen = !Timer1Of(*form).isActive();
    // What the configuration window would have saved; the new wait must not be read.
    WriteIni("[Config]\nGrp_Count=1\nStrtGrp=1\nIntval=700\nWait=1\n[GroupName]\n0=x\n1=y\n");
  });
  BtnCancelOf(*form).click();

  EXPECT_TRUE(countdownStoppedWhileOpen);
  EXPECT_FALSE(Timer1Of(*form).isActive());
  // Still the 30000 from the first reading; the new Wait=1 would have given 1000.
  EXPECT_EQ(Timer1Of(*form).interval(), 30000);
  EXPECT_EQ(Entries(*form), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(form->CmbGroup->currentIndex(), 1);
  EXPECT_EQ(form->Intval(), 700);
}

TEST_F(StartWindowTest, AConfigurationWindowThatFailsShowsTheErrorBoxAndTheListIsReadAgain) {
  WriteIni("[Config]\nGrp_Count=0\nWait=0\n[GroupName]\n0=old\n");
  auto form = MakeForm();
  // The file is changed before the throw, so the list can show "new" only if it is read again
  // after the failure.
  form->SetConfigWindowOpener([&](QWidget *) {
    WriteIni("[Config]\nGrp_Count=0\n[GroupName]\n0=new\n");
    throw std::runtime_error("/tmp/設定 に書き込めません");
  });
  BtnCancelOf(*form).click();
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"/tmp/設定 に書き込めません"});
  EXPECT_EQ(Entries(*form), std::vector<std::string>{"new"});
  EXPECT_TRUE(form->isVisible());
}

TEST_F(StartWindowTest, ReloadWithTheFileGoneEmptiesTheListAndKeepsTheDelay) {
  WriteIni("[Config]\nGrp_Count=0\nIntval=300\nWait=0\n[GroupName]\n0=a\n");
  auto form = MakeForm();
  form->SetConfigWindowOpener([&](QWidget *) { std::remove(IniPath().c_str()); });
  BtnCancelOf(*form).click();
  EXPECT_EQ(form->CmbGroup->count(), 0);
  EXPECT_EQ(form->CmbGroup->currentIndex(), -1);
  // The delay read at the start survives the reload, whereas a form that never had a file reports
  // 0.
  EXPECT_EQ(form->Intval(), 300);
}

// Found on the real binary: Enter on a focused "Config..." ran the whole group and quit.
TEST_F(StartWindowTest, EnterPressesTheFocusedButtonAndRunNowOnlyFromElsewhere) {
  struct Case {
    const char *name;
    const char *focus;
    Qt::Key key;
    bool configOpened;
  };
  const Case cases[] = {
      {"Enter on Config...", "BtnCancel", Qt::Key_Return, true},
      {"keypad Enter on Config...", "BtnCancel", Qt::Key_Enter, true},
      {"Space on Config...", "BtnCancel", Qt::Key_Space, true},
      {"Enter on Run Now", "Button1", Qt::Key_Return, false},
      {"Enter in the group list", "CmbGroup", Qt::Key_Return, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WriteIni("[Config]\nGrp_Count=0\nWait=0\n[GroupName]\n0=a\n"
             "[Group0]\nPrg_Count=1\n1=\"A\",\"/a\",\"\",0,00:00,00:00\n");
    // The platform is shared by all cases, so the launches of an earlier case must be cleared
    // before they are counted.
    platform.journal.clear();
    auto form = MakeForm();
    int opened = 0;
    form->SetConfigWindowOpener([&](QWidget *) { ++opened; });
    auto *focus = form->findChild<QWidget *>(QLatin1String(c.focus));
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    // Asks the form for its focused child rather than the application, so the check does not
    // depend on the window being active.
    ASSERT_EQ(form->focusWidget(), focus);
    // The keypad's Enter is its own key and arrives with the keypad modifier, as from a real
    // keyboard.
    QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (c.configOpened) {
      EXPECT_EQ(opened, 1);
      EXPECT_TRUE(form->isVisible());
      EXPECT_TRUE(platform.journal.empty());
    } else {
      EXPECT_EQ(opened, 0);
      // The run ends the program, so the loop is entered in this branch alone; after "Config..."
      // nothing would quit it and the guard's ten seconds would pass.
      EXPECT_TRUE(RunUntilQuit());
      EXPECT_EQ(platform.LaunchedFiles(), std::vector<std::string>{"/a"});
    }
  }
}

TEST_F(StartWindowTest, EscapeDoesNotCloseTheWindow) {
  auto form = MakeForm();
  // Qt's dialogs close on Escape by default, and this window must not. There is no ini here, so no
  // countdown can hide it meanwhile.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
}

} // namespace
