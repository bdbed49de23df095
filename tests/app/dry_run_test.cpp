// What --dry-run says a group's launch would start, for files the kernel may refuse to
// execute for the user who asks.
#include "app/dry_run.h"

#include "platform/linux_platform.h"
#include "platform/xdg_index.h"
#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarventa {
namespace {

using testing::TempTree;

// The fields of the dry run's line for an item: key, verdict, then for a launch "",
// the folder and the argv.
std::vector<std::string> Fields(const std::string &line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');)
    fields.push_back(field);
  return fields;
}

struct ModeCase {
  const char *name;
  mode_t mode; // of a file owned by the unprivileged user who asks
  bool startedAsProgram;
};

class DryRunOfAFile : public ::testing::TestWithParam<ModeCase> {};

TEST_P(DryRunOfAFile, SaysWhatTheLaunchWouldStart) {
  const ModeCase &c = GetParam();
  TempTree t;
  const std::string item = t.Write("items/tool", "#!/bin/sh\nexit 0\n");
  const std::string ini = t.Write(
      "Zarventa.ini", "[Config]\nGrp_Count=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=1\n1=\"T\",\"" +
                          item + "\",\"\",0,00:00,00:00\n");
  chmod(t.Root().c_str(), 0755);
  chmod((t / "items").c_str(), 0755);
  chmod(ini.c_str(), 0644);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(item.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(item.c_str(), c.mode), 0);

  const std::string out = t.Folder("out") + "/text";
  chmod((t / "out").c_str(), 0777);
  ASSERT_TRUE(testing::AsUnprivilegedUser([&] {
    const XdgIndex index;
    LinuxPlatform platform(index);
    std::ofstream(out) << DryRunText(platform, ini, 0);
    return true;
  }));
  std::string line = testing::ReadFile(out);
  ASSERT_TRUE(line.ends_with('\n')) << line;
  line.pop_back();
  const std::vector<std::string> fields = Fields(line);
  ASSERT_GE(fields.size(), 2u) << line;
  // A document goes to an application with the file as its argument, or is skipped when
  // this machine has none that can take it.
  const bool asProgram = fields[1] == "launch" && fields.size() >= 5 && fields[4] == item;
  EXPECT_EQ(asProgram, c.startedAsProgram) << line;
}

INSTANTIATE_TEST_SUITE_P(Modes, DryRunOfAFile,
                         ::testing::Values(ModeCase{"OwnerMayExecute", 0700, true},
                                           ModeCase{"OthersOnly", 0601, false},
                                           ModeCase{"NoExecuteBit", 0644, false}),
                         [](const ::testing::TestParamInfo<ModeCase> &param) {
                           return param.param.name;
                         });

// A launch the platform refuses is a skip with the launch log's reason and the path it is about.
TEST(DryRun, RefusedEntryIsASkipWithItsReason) {
  TempTree t;
  const std::string entry =
      t.Write("items/script.desktop",
              "[Desktop Entry]\nType=Application\nName=S\nExec=sh -c \"echo '%f'\"\n");
  const std::string ini = t.Write(
      "Zarventa.ini", "[Config]\nGrp_Count=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=1\n1=\"S\",\"" +
                          entry + "\",\"$(id)\",0,00:00,00:00\n");
  const XdgIndex index;
  LinuxPlatform platform(index);
  EXPECT_EQ(DryRunText(platform, ini, 0),
            "1\tskip\trefused: the entry's Exec puts %f inside quotes, and the file name holds "
            "shell characters\t" +
                entry + "\n");
}

// An item with options shows all four in one more field at the end, a delay with the
// earliest start it means; one without keeps its line as it was.
TEST(DryRun, OptionsAreOneMoreFieldAtTheEnd) {
  TempTree t;
  const std::string tool = t.Write("items/tool", "#!/bin/sh\nexit 0\n", true);
  const std::string line = "\"T\",\"" + tool + "\",\"-v\",0,00:00,00:00\n";
  const std::string ini =
      t.Write("Zarventa.ini", "[Config]\nGrp_Count=0\n[GroupName]\n0=G\n[Group0]\nPrg_Count=3\n"
                              "1=" +
                                  line +
                                  "1.Weekdays=0\n1.Delay=9\n"
                                  "2=" +
                                  line +
                                  "2.Delay=5\n2.SkipIfRunning=1\n"
                                  "3=" +
                                  line);
  const XdgIndex index;
  LinuxPlatform platform(index);
  const std::string launch = "launch\t\t" + t.Root() + "/items\t" + tool + "\t-v";
  EXPECT_EQ(
      DryRunText(platform, ini, 0),
      "1\tskip\tnot on this weekday\toptions: delay=9 (not before +9 s) weekdays=0 network-wait=0 "
      "skip-if-running=0\n"
      "2\t" +
          launch +
          "\toptions: delay=5 (not before +5 s) weekdays=1234567 network-wait=0 skip-if-running=1\n"
          "3\t" +
          launch + "\n");
}

} // namespace
} // namespace zarventa
