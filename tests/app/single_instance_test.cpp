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
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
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

// Came from a fault: a link to the settings file, or a folder reached through one, took a
// lock of its own, so an import changed the file under an open window.
TEST_F(SingleInstanceTest, OneFileIsOneLockHoweverItsPathIsSpelled) {
  SingleInstance first(ini);
  first.OnRaiseRequest([] {});
  ASSERT_TRUE(first.Acquire());
  std::filesystem::create_symlink(ini, runtime / "link.ini");
  std::filesystem::create_directory(runtime / "sub");
  std::filesystem::create_directory_symlink(runtime.Root(), runtime / "folder-link");
  for (const std::string &spelled : {runtime / "link.ini", runtime / "folder-link/Zarventa.ini",
                                     runtime / "sub/../Zarventa.ini"})
    EXPECT_TRUE(InChildProcess([&spelled] { return !SingleInstance(spelled).Acquire(); }))
        << spelled;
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

// Without a usable runtime folder the lock goes into the user's own cache folder, made
// private, never into a shared folder where another user could make its name first.
struct FallbackCase {
  const char *name;
  std::function<std::optional<std::string>(const TempTree &)> runtimeDir;
};

void PrintTo(const FallbackCase &c, std::ostream *os) {
  *os << c.name;
}

class LockFallback : public ::testing::TestWithParam<FallbackCase> {
protected:
  TempTree tree;
  ScopedEnv home{"HOME", tree / "home"};
  ScopedEnv cacheHome{"XDG_CACHE_HOME", std::nullopt};
};

TEST_P(LockFallback, GoesIntoThePrivateCacheFolder) {
  const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", GetParam().runtimeDir(tree));
  const std::string ini = tree / "Zarventa.ini";
  SingleInstance first(ini);
  first.OnRaiseRequest([] {});
  const std::string folder = tree / "home/.cache/zarventa";
  ASSERT_EQ(first.LockPath().substr(0, folder.size() + 1), folder + "/") << first.LockPath();
  ASSERT_TRUE(first.Acquire());
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(::lstat(first.LockPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_TRUE(InChildProcess([&ini] { return !SingleInstance(ini).Acquire(); }))
      << "the lock there guards as the runtime folder's does";
}

INSTANTIATE_TEST_SUITE_P(
    RuntimeFolders, LockFallback,
    ::testing::Values(
        FallbackCase{"Unset", [](const TempTree &) { return std::nullopt; }},
        FallbackCase{"Empty", [](const TempTree &) { return std::string(); }},
        FallbackCase{"Relative",
                     [](const TempTree &tree) {
                       tree.Folder("run");
                       ::chmod((tree / "run").c_str(), 0700);
                       return std::string("run");
                     }},
        FallbackCase{"Missing", [](const TempTree &tree) { return tree / "nowhere"; }},
        FallbackCase{"SharedWithOthers",
                     [](const TempTree &tree) {
                       tree.Folder("tmp");
                       ::chmod((tree / "tmp").c_str(), 01777);
                       return tree / "tmp";
                     }},
        // Another user's folder: for root one handed to nobody, for anyone else root's "/".
        FallbackCase{"AnotherUsers",
                     [](const TempTree &tree) {
                       if (::geteuid() != 0)
                         return std::string("/");
                       tree.Folder("theirs");
                       ::chmod((tree / "theirs").c_str(), 0700);
                       return ::chown((tree / "theirs").c_str(), 65534, 65534) == 0
                                  ? tree / "theirs"
                                  : std::string();
                     }},
        FallbackCase{"ALinkToAPrivateFolder",
                     [](const TempTree &tree) {
                       tree.Folder("private");
                       ::chmod((tree / "private").c_str(), 0700);
                       std::filesystem::create_directory_symlink(tree / "private", tree / "link");
                       return tree / "link";
                     }}),
    [](const auto &row) { return std::string(row.param.name); });

struct UnguardedCase {
  const char *name;
  std::function<void(const TempTree &)> prepare; // the cache folder's place, before the start
};

void PrintTo(const UnguardedCase &c, std::ostream *os) {
  *os << c.name;
}

class LockUnguarded : public ::testing::TestWithParam<UnguardedCase> {
protected:
  TempTree tree;
  ScopedEnv runtimeDir{"XDG_RUNTIME_DIR", std::nullopt};
  ScopedEnv home{"HOME", tree / "home"};
  ScopedEnv cacheHome{"XDG_CACHE_HOME", std::nullopt};
};

// A cache folder that others may write to, or none at all: the start runs, unguarded,
// and makes no lock there.
TEST_P(LockUnguarded, RunsAndLocksNothing) {
  GetParam().prepare(tree);
  SingleInstance instance(tree / "Zarventa.ini");
  EXPECT_TRUE(instance.Acquire());
  EXPECT_TRUE(InChildProcess([this] { return SingleInstance(tree / "Zarventa.ini").Acquire(); }));
  EXPECT_FALSE(std::filesystem::exists(instance.LockPath())) << instance.LockPath();
}

INSTANTIATE_TEST_SUITE_P(
    CacheFolders, LockUnguarded,
    ::testing::Values(UnguardedCase{"WritableByOthers",
                                    [](const TempTree &tree) {
                                      tree.Folder("home/.cache/zarventa");
                                      ::chmod((tree / "home/.cache/zarventa").c_str(), 0777);
                                    }},
                      UnguardedCase{"ALinkToASharedFolder",
                                    [](const TempTree &tree) {
                                      tree.Folder("shared");
                                      ::chmod((tree / "shared").c_str(), 01777);
                                      tree.Folder("home/.cache");
                                      std::filesystem::create_directory_symlink(
                                          tree / "shared", tree / "home/.cache/zarventa");
                                    }},
                      UnguardedCase{
                          "AFileInItsWay",
                          [](const TempTree &tree) { tree.Write("home/.cache", "not a folder"); }},
                      UnguardedCase{"NoHomeFolder", [](const TempTree &) { ::unsetenv("HOME"); }}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(LockPlace, ARelativeCacheHomeIsIgnored) {
  const TempTree tree;
  const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", std::nullopt), home("HOME", tree / "home"),
      cacheHome("XDG_CACHE_HOME", "cache");
  EXPECT_EQ(SingleInstance("/a.ini").LockPath().rfind(tree / "home/.cache/zarventa/", 0), 0u);
}

} // namespace
} // namespace zarventa
