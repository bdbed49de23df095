// Startup notification: which launch gets a sequence, the environment of the one program
// that gets it, and a launch that asks for one with no X11 display to tell.
#include "platform/startup_notice.h"

#include "platform/linux_platform.h"
#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarventa {
namespace {

using Kind = StartupSubject::Kind;

struct WantsCase {
  const char *name;
  Kind kind;
  std::optional<bool> notify;
  bool atLogin, inTestRun;
};

TEST(WantsStartupNotice, ByWhatIsStartedAndWhetherTheUserIsTesting) {
  const std::vector<WantsCase> cases = {
      {"EntrySaysTrue", Kind::Entry, true, true, true},
      {"EntrySaysFalse", Kind::Entry, false, false, false},
      {"EntryWithoutTheKey", Kind::Entry, std::nullopt, false, true},
      {"PlainProgram", Kind::Program, std::nullopt, false, true},
      {"XdgOpenHandsOver", Kind::HandOver, std::nullopt, false, false},
  };
  for (const WantsCase &c : cases) {
    StartupSubject subject;
    subject.kind = c.kind;
    subject.notify = c.notify;
    EXPECT_EQ(WantsStartupNotice(subject, false), c.atLogin) << c.name;
    EXPECT_EQ(WantsStartupNotice(subject, true), c.inTestRun) << c.name;
  }
}

TEST(EnvironmentWith, SetsTheOneVariableAndKeepsTheRestInOrder) {
  const char *inherited[] = {"PATH=/bin",
                             "DESKTOP_STARTUP_ID=ours_TIME1",
                             "DESKTOP_STARTUP_ID_OLD=kept",
                             "DESKTOP_STARTUP_IDX=kept",
                             "HOME=/home/me",
                             "DESKTOP_STARTUP_ID=",
                             nullptr};
  EXPECT_EQ(EnvironmentWith(inherited, "DESKTOP_STARTUP_ID", "Zarventa/app/1-0-host_TIME42"),
            (std::vector<std::string>{"PATH=/bin", "DESKTOP_STARTUP_ID_OLD=kept",
                                      "DESKTOP_STARTUP_IDX=kept", "HOME=/home/me",
                                      "DESKTOP_STARTUP_ID=Zarventa/app/1-0-host_TIME42"}));
  const char *empty[] = {nullptr};
  EXPECT_EQ(EnvironmentWith(empty, "A", "b c"), (std::vector<std::string>{"A=b c"}));
  EXPECT_EQ(EnvironmentWith(nullptr, "A", ""), (std::vector<std::string>{"A="}));
}

TEST(StartupDescription, NamesTheProgramOrTheDocument) {
  StartupSubject subject;
  subject.name = "Mail";
  EXPECT_EQ(StartupDescription(subject), "Starting Mail");
  subject.document = "report.txt";
  EXPECT_EQ(StartupDescription(subject), "Opening report.txt");
}

// A program that writes its DESKTOP_STARTUP_ID ("unset" when it has none) into `log`.
std::string EnvironmentProbe(const testing::TempTree &t, const std::string &name,
                             const std::string &log) {
  return t.Write(name,
                 "#!/bin/sh\nprintf '%s' \"${DESKTOP_STARTUP_ID-unset}\" > '" + log +
                     ".tmp'\nmv '" + log + ".tmp' '" + log + "'\n",
                 true);
}

// No X11 display to tell, or none that answers, or one of a Wayland session: the launch
// goes on as any other, with no id for the program and nothing said on standard error.
TEST(StartupNotices, WithoutAnX11DisplayTheProgramStartsWithoutAnId) {
  const std::vector<
      std::pair<const char *, std::pair<std::optional<std::string>, std::optional<std::string>>>>
      cases = {
          {"NoDisplay", {std::nullopt, std::nullopt}},
          {"DisplayThatDoesNotAnswer", {":4711", std::nullopt}},
          {"WaylandSession", {":4711", "wayland-0"}},
      };
  for (const auto &[name, variables] : cases) {
    testing::TempTree t;
    const std::string probe = EnvironmentProbe(t, "bin/probe", t / "log");
    const std::string entry = t.Write("probe.desktop", "[Desktop Entry]\nType=Application\nName=P\n"
                                                       "StartupNotify=true\nExec=" +
                                                           probe + "\n");
    const testing::ScopedEnv display("DISPLAY", variables.first);
    const testing::ScopedEnv wayland("WAYLAND_DISPLAY", variables.second);
    const testing::ScopedEnv inherited("DESKTOP_STARTUP_ID", std::nullopt);
    const XdgIndex index;
    LinuxPlatform p(index);
    ::testing::internal::CaptureStderr();
    const OpenOutcome outcome = p.Open({entry, "", "", true});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
    EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Started) << name;
    EXPECT_EQ(testing::AwaitFile(t / "log"), "unset") << name;
  }
}

} // namespace
} // namespace zarventa
