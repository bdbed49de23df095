// The platform a window's run goes through: it hands every call to the platform it wraps
// and, for as long as it lives, drops the user's input to every window and shows the wait
// cursor.
#include "ui_common/LivePause.h"

#include "fake_platform.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarventa {
namespace {

using testing::FakeEvent;
using testing::FakePlatform;

// Whether a drag of text onto the field would be taken.
bool TakesADrag(QLineEdit &field) {
  QMimeData text;
  text.setText(QStringLiteral("dragged"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&field, &enter);
  return enter.isAccepted();
}

TEST(LivePause, DropsInputToEveryWindowWhileItLivesAndHandsEveryCallOn) {
  QLineEdit field;
  QPushButton button(QStringLiteral("Press"));
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
  field.show();
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

  FakePlatform inner;
  inner.offlineAnswers = -1;
  inner.running = {"/opt/running"};
  inner.endings["/opt/a"] = {100, false, 3};
  {
    LivePause live(inner);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::keyClicks(&field, "typed");
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(TakesADrag(field));
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(clicks, 0);

    live.Open({"/opt/a", "-v", "/opt/"});
    live.Sleep(250);
    EXPECT_FALSE(live.Online());
    EXPECT_TRUE(live.AlreadyRunning({"/opt/running", "", ""}));
    EXPECT_EQ(live.Now().hour, inner.now.hour);
    EXPECT_EQ(live.SteadyMilliseconds(), 250u);
    const std::vector<ProgramEnd> ended = live.EndedPrograms();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].status, 3);
    live.WaitForProgramEnd(40);
  }
  ASSERT_EQ(inner.journal.size(), 3u);
  EXPECT_EQ(inner.journal[2].kind, FakeEvent::Wait);
  EXPECT_EQ(inner.journal[2].milliseconds, 40u);
  EXPECT_EQ(inner.journal[0].parameters, "-v");
  EXPECT_EQ(inner.journal[1].kind, FakeEvent::Pause);
  EXPECT_EQ(inner.journal[1].milliseconds, 250u);
  EXPECT_EQ(inner.onlineAsks, 1);

  // Gone: input reaches the windows again, and the pointer is the window's own.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QTest::keyClicks(&field, "typed");
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(TakesADrag(field));
  EXPECT_EQ(field.text(), "typed");
  EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace zarventa
