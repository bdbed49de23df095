// What an item may wait for or be kept from: the network by the kernel's routing table,
// in a network namespace of the test's own, and a program that already runs, with real
// processes.
#include "platform/network_state.h"
#include "platform/running_programs.h"

#include "launch/launch_run.h"
#include "platform/linux_platform.h"
#include "platform/xdg_index.h"

#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zarventa {
namespace {

namespace fs = std::filesystem;
using testing::InChildProcess;

bool Shell(const std::string &command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A namespace without routes goes online with a default route through a link that is up,
// and offline again when the far end of the link goes down, although the route stays.
TEST(NetworkState, DefaultRouteThroughALinkThatIsUp) {
  if (!InChildProcess([] { return ::unshare(CLONE_NEWNET) == 0; }))
    GTEST_SKIP() << "no network namespace may be made here (needs root)";
  EXPECT_TRUE(InChildProcess([] {
    if (::unshare(CLONE_NEWNET) != 0 || HasDefaultRoute())
      return false;
    if (!Shell("ip link set lo up") || HasDefaultRoute())
      return false;
    if (!Shell("ip link add v0 type veth peer name v1 && ip addr add 10.9.0.1/24 dev v0 && "
               "ip link set v0 up && ip link set v1 up && ip route add default via 10.9.0.2"))
      return false;
    // The kernel tells the carrier's change a moment after the command: waited for, as a
    // state, never for a fixed time.
    const auto becomes = [](bool wanted) {
      for (int i = 0; i < 2500; ++i, ::usleep(2000))
        if (HasDefaultRoute() == wanted)
          return true;
      return false;
    };
    const bool online = becomes(true);
    const bool carrierLost = Shell("ip link set v1 down") && becomes(false);
    return online && carrierLost;
  }));
}

class RunningPrograms : public ::testing::Test {
protected:
  // A copy of sleep under a name of its own, so that no other process runs it.
  void SetUp() override {
    fs::copy_file("/bin/sleep", program_);
    link_ = fs::path(tree_.Root()) / "link";
    fs::create_symlink(program_, link_);
  }
  void TearDown() override {
    for (const pid_t pid : started_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  // True once the process runs the program.
  bool Start(bool asOtherUser = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (asOtherUser && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(1);
      ::execl(program_.c_str(), "renamed", "60", nullptr);
      ::_exit(1);
    }
    started_.push_back(pid);
    // Until exec has replaced the copy of us, the child runs our executable, not sleep.
    const fs::path exe = "/proc/" + std::to_string(pid) + "/exe";
    std::error_code ec;
    for (int i = 0; i < 1000; ++i, ::usleep(2000))
      if (fs::read_symlink(exe, ec) == fs::canonical(program_))
        return true;
    return false;
  }

  testing::TempTree tree_;
  fs::path program_ = fs::path(tree_.Root()) / "worker";
  fs::path link_;
  std::vector<pid_t> started_;
};

TEST_F(RunningPrograms, AProcessOfOursRunningTheExecutableUnderAnyName) {
  EXPECT_FALSE(ProgramRuns(program_));
  ASSERT_TRUE(Start());
  const pid_t pid = started_.back();
  EXPECT_TRUE(ProgramRuns(program_));
  EXPECT_TRUE(ProgramRuns(link_)) << "a link names the same executable";
  fs::copy_file(program_, fs::path(tree_.Root()) / "copy");
  EXPECT_FALSE(ProgramRuns(tree_.Root() + "/copy")) << "a copy is another program";
  EXPECT_FALSE(ProgramRuns(tree_.Root() + "/missing"));

  // An upgrade replaces the file while the old program runs on.
  fs::remove(program_);
  fs::copy_file("/bin/sleep", program_);
  EXPECT_TRUE(ProgramRuns(program_));

  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_FALSE(ProgramRuns(program_));
}

// Came from faults: a script's process runs its interpreter, so a script item was started
// again at every login; and a terminal entry's plan executes the terminal, so any open
// terminal window counted as the entry's program.
TEST_F(RunningPrograms, AScriptByItsInterpreterAndATerminalEntryByItsOwnProgram) {
  const std::string script =
      tree_.Write("job", "#!/bin/sh\nexec >/dev/null 2>&1\nsleep 60\n", true);
  EXPECT_FALSE(ProgramRuns(script));
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(tree_.Root().c_str()) == 0)
      ::execl("/bin/sh", "sh", "-e", "./job", nullptr);
    ::_exit(1);
  }
  started_.push_back(pid);
  bool seen = false;
  for (int i = 0; i < 1000 && !seen; ++i, ::usleep(2000))
    seen = ProgramRuns(script);
  EXPECT_TRUE(seen) << "sh -e ./job, from the script's folder";

  ASSERT_TRUE(Start()); // the "terminal"
  const testing::ScopedEnv terminal("TERMINAL", program_.string());
  const std::string other = tree_.Write("other", "#!/bin/sh\nexit 0\n", true);
  const XdgIndex index;
  LinuxPlatform platform(index);
  for (const auto &[exec, runs] : {std::pair{other, false}, std::pair{script, true}}) {
    const std::string entry = tree_.Write(
        fs::path(exec).filename().string() + ".desktop",
        "[Desktop Entry]\nType=Application\nName=T\nTerminal=true\nExec=" + exec + "\n");
    EXPECT_EQ(platform.AlreadyRunning({entry, "", ""}), runs) << exec;
  }
}

TEST_F(RunningPrograms, AnotherUsersProcessIsNotCounted) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "starting a process as another user needs root";
  fs::permissions(tree_.Root(), fs::perms::all);
  ASSERT_TRUE(Start(true));
  EXPECT_FALSE(ProgramRuns(program_));
}

// A start run keeps from a second copy of a program that runs, named by its path or by a
// desktop entry that runs it, and starts one that does not run; a document is never
// taken for its application.
TEST_F(RunningPrograms, AStartRunSkipsWhatAlreadyRuns) {
  ASSERT_TRUE(Start());
  const std::string entry =
      tree_.Write("worker.desktop",
                  "[Desktop Entry]\nType=Application\nName=W\nExec=" + program_.string() + " 60\n");
  const std::string other = tree_.Write("other", "#!/bin/sh\nexit 0\n", true);
  const std::string line = "\",\"\",0,00:00,00:00\n";
  const std::string ini = tree_.Write(
      "Zarventa.ini", "[Group0]\nPrg_Count=4\n1=\"P\",\"" + link_.string() + line +
                          "1.SkipIfRunning=1\n2=\"E\",\"" + entry + line +
                          "2.SkipIfRunning=1\n3=\"O\",\"" + other + line + "3.SkipIfRunning=1\n");
  struct Verdicts : RunObserver {
    void Visited(const VisitedItem &item) override { seen.push_back(item.verdict); }
    std::vector<StartVerdict> seen;
  } verdicts;
  const XdgIndex index;
  LinuxPlatform platform(index);
  RunStartGroup(platform, ini, 0, 0, verdicts);
  EXPECT_EQ(verdicts.seen,
            (std::vector<StartVerdict>{StartVerdict::AlreadyRunning, StartVerdict::AlreadyRunning,
                                       StartVerdict::Launch}));
  EXPECT_FALSE(platform.AlreadyRunning({tree_.Write("notes.txt", "x\n"), "", ""}));
}

} // namespace
} // namespace zarventa
