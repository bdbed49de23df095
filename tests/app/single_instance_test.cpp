// One Zarventa per settings file, against real lock files in a temporary runtime folder:
// a second start is refused and asks the first for its window, a lock ends with its
// holder however it ends, and a lock place we cannot use lets the start run.
#include "app/single_instance.h"

#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zarventa {
namespace {

using testing::InChildProcess;
using testing::ScopedEnv;
using testing::TempTree;

class SingleInstanceTest : public ::testing::Test {
protected:
  TempTree runtime;
  ScopedEnv runtimeDir{"XDG_RUNTIME_DIR", runtime.Root()};
  const std::string ini = runtime / "Zarventa.ini";
};

TEST_F(SingleInstanceTest, SecondStartIsRefusedAndAsksTheFirstForItsWindow) {
  SingleInstance first(ini);
  bool raised = false;
  first.OnRaiseRequest([&raised] { raised = true; });
  ASSERT_TRUE(first.Acquire());

  EXPECT_TRUE(InChildProcess([this] { return !SingleInstance(ini).Acquire(); }));
  QElapsedTimer waited;
  waited.start();
  while (!raised && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_TRUE(raised);

  // Another settings file is another Zarventa.
  EXPECT_TRUE(InChildProcess([this] { return SingleInstance(runtime / "Other.ini").Acquire(); }));
}

TEST_F(SingleInstanceTest, LockEndsWithItsHolderEvenWhenKilled) {
  const pid_t holder = fork();
  if (holder == 0) {
    SingleInstance killed(ini);
    killed.Acquire();
    ::kill(::getpid(), SIGKILL);
  }
  ASSERT_GT(holder, 0);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(SingleInstance(ini).Acquire());
}

TEST_F(SingleInstanceTest, UnusableLockPlaceLetsTheStartRun) {
  // A link planted at the lock's name is not followed, and nothing is written through it.
  const std::string target = runtime.Write("target", "untouched");
  SingleInstance instance(ini);
  ASSERT_EQ(symlink(target.c_str(), instance.LockPath().c_str()), 0);
  EXPECT_TRUE(instance.Acquire());
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
}

} // namespace
} // namespace zarventa
