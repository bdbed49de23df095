// Reading a desktop entry: the keys of its first [Desktop Entry] group, their escapes and
// lists, the Name for a locale, and what is never read.
#include "platform/desktop_entry.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zarventa {
namespace {

using testing::TempTree;

TEST(DesktopEntryFile, ReadsTheFirstEntryGroupOnly) {
  TempTree tree;
  const DesktopEntryFile file =
      DesktopEntryFile::Read(tree.Write("a.desktop", "# before the groups\n"
                                                     "[Other]\n"
                                                     "Hidden=true\n"
                                                     "[Desktop Entry]\r\n"
                                                     "  Type = Application \r\n"
                                                     "Name=First\n"
                                                     "Name=Second\n"
                                                     "Comment=a\\sb\\nc\\td\\re\\\\f\\;g\\q\n"
                                                     "OnlyShowIn= GNOME;X\\;Y;; KDE ;\n"
                                                     "   # Icon=commented\n"
                                                     "not a key line\n"
                                                     "=no key\n"
                                                     "X-Custom-Delay=15\n"
                                                     "[Desktop Action new]\n"
                                                     "X-In-Action=1\n"
                                                     "[Desktop Entry]\n"
                                                     "Hidden=true\n"
                                                     "TryExec=second\n"));
  EXPECT_EQ(file.failure(), "");
  EXPECT_TRUE(file.hasEntryGroup());
  struct Case {
    const char *key;
    std::optional<std::string> value; // nothing: not a key of the group
  };
  const std::vector<Case> cases{
      {"Type", "Application"}, // blanks around the key and the value go, so does the CR
      {"Name", "First"},       // the first of duplicate keys counts
      // The escapes of the string types are read; other pairs stay for the Exec rules.
      {"Comment", "a b\nc\td\re\\f\\;g\\q"},
      {"X-Custom-Delay", "15"},
      {"Hidden", std::nullopt},      // only in a group before and in a second entry group
      {"TryExec", std::nullopt},     // only in the second entry group
      {"X-In-Action", std::nullopt}, // only in an action
      {"Icon", std::nullopt},        // commented out
      {"", std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(file.Has(c.key), c.value.has_value()) << c.key;
    EXPECT_EQ(file.Value(c.key), c.value.value_or("")) << c.key;
  }
  EXPECT_FALSE(file.Hidden());
  EXPECT_EQ(file.List("OnlyShowIn"), (std::vector<std::string>{"GNOME", "X;Y", "KDE"}));
  EXPECT_EQ(file.List("NotShowIn"), std::vector<std::string>{});
}

// Backslash pairs are read from the left, so a backslash escaped before a separator
// leaves the separator to split.
TEST(DesktopList, SplitsAtEachSeparatorThatIsNoEscape) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"", {}},
      {";;", {}},
      {" ; a ;; ;b;;", {"a", "b"}}, // empty items and trailing separators add nothing
      {"text/plain;image/png", {"text/plain", "image/png"}},
      {"a\\;b;c", {"a;b", "c"}},
      {"a\\\\;b", {"a\\", "b"}}, // an escaped backslash ends before the separator
      {"X-Foo\\\\;GNOME;", {"X-Foo\\", "GNOME"}},
      {"a\\\\\\;b", {"a\\;b"}},        // an escaped backslash, then an escaped separator
      {"a\\\\\\\\;b", {"a\\\\", "b"}}, // two escaped backslashes
      {"\\;;b\\;", {";", "b;"}},
      {"a\\sb;\\", {"a b", "\\"}},
  };
  for (const auto &[value, items] : cases)
    EXPECT_EQ(DesktopList(value), items) << value;
}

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
TEST(DesktopEntryFile, ReadsNothingButARegularFileOfAtMostOneMebibyte) {
  TempTree tree;
  const std::string head = "[Desktop Entry]\nName=Big\n#";
  const auto sized = [&head](std::uint64_t size) {
    return head + std::string(size - head.size() - 1, 'x') + "\n";
  };
  struct Case {
    std::string path, failure;
  };
  const std::vector<Case> cases{
      {tree.Write("largest.desktop", sized(kLargestKeyFile)), ""},
      {tree.Write("big.desktop", sized(kLargestKeyFile + 1)), "larger than 1 MiB"},
      {tree.EndlessLink("zero.desktop"), "not a regular file"},
      {tree.Fifo("fifo.desktop"), "not a regular file"},
      {tree.Folder("folder.desktop"), "not a regular file"},
      {tree / "missing.desktop", "no such file"},
  };
  for (const Case &c : cases) {
    const DesktopEntryFile file = DesktopEntryFile::Read(c.path);
    EXPECT_EQ(file.failure(), c.failure) << c.path;
    EXPECT_EQ(file.Name("C"), c.failure.empty() ? "Big" : "") << c.path;
  }
}

} // namespace
} // namespace zarventa
