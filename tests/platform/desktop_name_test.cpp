// The name a desktop entry shows: the plain Name or its translation for the locale.
#include "platform/desktop_name.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zarventa::DesktopEntryName;
using zarventa::testing::TempTree;

namespace {

TEST(DesktopEntryName, PicksTheMostSpecificTranslation) {
  TempTree tree;
  const std::string entry = tree.Write("calc.desktop", "# a comment\n"
                                                       "[Desktop Entry]\n"
                                                       "Type=Application\n"
                                                       "Name=Calculator\n"
                                                       "Name[ja]=電卓\n"
                                                       "Name[sr@latin]=Kalkulator\n"
                                                       "Name[pt_BR]=Calculadora\n"
                                                       "Name[de]=\n"
                                                       "Name[ja]=second wins not\n"
                                                       "Exec=calc\n"
                                                       "[Desktop Action x]\n"
                                                       "Name[fr]=Action\n");
  struct Case {
    const char *locale;
    std::string name;
  };
  const std::vector<Case> cases{
      {"ja_JP.UTF-8", "電卓"},
      {"ja", "電卓"},
      {"pt_BR.UTF-8", "Calculadora"},
      {"pt_PT", "Calculator"},
      {"sr_RS.UTF-8@latin", "Kalkulator"},
      {"de_DE", "Calculator"}, // an empty translation
      {"fr_FR", "Calculator"}, // only another group has it
      {"C", "Calculator"},
      {"", "Calculator"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DesktopEntryName(entry, c.locale), c.name) << c.locale;
}

TEST(DesktopEntryName, EmptyWhenThereIsNoName) {
  TempTree tree;
  EXPECT_EQ(DesktopEntryName(tree / "missing.desktop", "C"), "");
  EXPECT_EQ(DesktopEntryName(tree.Write("a.desktop", "[Other]\nName=x\n"), "C"), "");
  EXPECT_EQ(DesktopEntryName(tree.Write("b.desktop", "[Desktop Entry]\nExec=x\n"), "C"), "");
  EXPECT_EQ(DesktopEntryName(tree.Write("c.desktop", "[Desktop Entry]\r\nName = A\\sB \r\n"), "C"),
            "A B")
      << "blanks around the key and value go, escapes are read";
}

// Only a regular file is read, and only up to the size of any entry: a FIFO nobody writes
// to would block for ever, a device would be read without end.
TEST(DesktopEntryName, EmptyForWhatIsNoEntryFile) {
  TempTree tree;
  const std::string big =
      tree.Write("big.desktop", "[Desktop Entry]\nName=Big\n#" + std::string(1 << 20, 'x') + "\n");
  for (const std::string &path : {big, tree.EndlessLink("zero.desktop"), tree.Fifo("fifo.desktop")})
    EXPECT_EQ(DesktopEntryName(path, "C"), "") << path;
}

} // namespace
