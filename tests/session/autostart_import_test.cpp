// Taking over the desktop's login items, over a private tree of autostart folders: which
// entries would start in which desktop, and hiding them from the desktop and back.
#include "session/autostart_import.h"

#include "record_printer.h"
#include "scoped_env.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zarventa {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScopedEnv;

std::string Entry(const std::string &name, const std::string &more = {}) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/true\n" + more;
}

class AutostartImport : public ::testing::Test {
protected:
  void SetUp() override {
    tree_.Write("user/a.desktop", Entry("Alpha mine"));
    tree_.Write("sys1/a.desktop", Entry("Alpha", "X-GNOME-Autostart-Delay=15\n"));
    tree_.Write("sys2/a.desktop", Entry("Alpha deeper"));
    tree_.Write("sys1/b.desktop", Entry("Hidden", "Hidden=true\n"));
    tree_.Write("sys2/c.desktop", Entry("KDE only", "OnlyShowIn=KDE;\n"));
    tree_.Write("sys1/d.desktop",
                Entry("Not in GNOME", "NotShowIn=GNOME;\nX-MATE-Autostart-Delay=99999\n"));
    tree_.Write("sys1/e.desktop", Entry("Gone", "TryExec=/nonexistent/program\n"));
    tree_.Write("sys1/f.desktop", Entry("Off", "X-GNOME-Autostart-enabled=false\n"));
    tree_.Write("user/g.desktop", Entry("Gamma", "Name[ja]=ガンマ\nX-GNOME-Autostart-Delay=5\n"));
    tree_.Write("user/h.desktop", Entry("Shadow", "Hidden=true\n"));
    tree_.Write("sys1/h.desktop", Entry("Shadowed"));
    tree_.Write("user/org.zarventa.Zarventa.desktop", Entry("Zarventa"));
    tree_.Write("user/notes.txt", "not an entry");
  }

  std::vector<std::string> Titles(const std::vector<std::string> &desktops) const {
    std::vector<std::string> titles;
    for (const AutostartItem &item : AutostartItems(places_, desktops))
      titles.push_back(item.rec.Title);
    return titles;
  }

  std::string Root() const { return tree_.Root(); }

  testing::TempTree tree_;
  AutostartFolders places_{tree_.Root() + "/user",
                           {tree_.Root() + "/sys1", tree_.Root() + "/sys2"},
                           tree_.Root() + "/kept"};
};

TEST_F(AutostartImport, WhatTheSessionWouldStartInEachDesktop) {
  using Titles = std::vector<std::string>;
  EXPECT_EQ(this->Titles({"GNOME"}), (Titles{"Alpha mine", "Gamma"}));
  EXPECT_EQ(this->Titles({"KDE"}), (Titles{"Alpha mine", "KDE only", "Not in GNOME", "Gamma"}));
  EXPECT_EQ(this->Titles({"ubuntu", "GNOME"}), (Titles{"Alpha mine", "Gamma"}));
  EXPECT_EQ(this->Titles({}), (Titles{"Alpha mine", "Not in GNOME", "Gamma"}));
}

TEST_F(AutostartImport, EachAnEntryItemWithItsDelay) {
  const auto items = AutostartItems(places_, {"KDE"});
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].rec.Path, Root() + "/user/a.desktop");
  EXPECT_EQ(items[0].rec.Options.DelaySeconds, 0) << "the user's entry has none";
  EXPECT_TRUE(items[0].ownedByUser);
  EXPECT_EQ(items[2].rec.Options.DelaySeconds, kMaxDelaySeconds);
  EXPECT_FALSE(items[2].ownedByUser);
  EXPECT_EQ(items[3].rec.Options.DelaySeconds, 5);
  EXPECT_EQ(items[3].rec.CmdLin, "");
  EXPECT_EQ(items[3].rec.Term, "0");
}

TEST_F(AutostartImport, HiddenFromTheDesktopAndShownAgainTouchingNothingElse) {
  tree_.Write("user/mine.desktop", Entry("Mine", "Hidden=true\n"));
  const std::string userA = ReadFile(Root() + "/user/a.desktop");
  const std::string userG = ReadFile(Root() + "/user/g.desktop");
  auto items = AutostartItems(places_, {"KDE"});
  ASSERT_FALSE(HideFromDesktop(places_, items).Failed());

  // The user's own entries are kept where their items now name them.
  EXPECT_EQ(items[0].rec.Path, Root() + "/kept/a.desktop");
  EXPECT_EQ(ReadFile(items[0].rec.Path), userA);
  EXPECT_EQ(items[1].rec.Path, Root() + "/sys2/c.desktop");
  EXPECT_EQ(ReadFile(items[3].rec.Path), userG);
  EXPECT_TRUE(AutostartItems(places_, {"KDE"}).empty()) << "the desktop starts none of them";
  EXPECT_EQ(ReadFile(Root() + "/sys2/c.desktop"), Entry("KDE only", "OnlyShowIn=KDE;\n"));

  ASSERT_FALSE(ShowToDesktop(places_).Failed());
  EXPECT_EQ(ReadFile(Root() + "/user/a.desktop"), userA);
  EXPECT_EQ(ReadFile(Root() + "/user/g.desktop"), userG);
  EXPECT_FALSE(fs::exists(Root() + "/user/c.desktop"));
  EXPECT_FALSE(fs::exists(Root() + "/user/d.desktop"));
  EXPECT_EQ(ReadFile(Root() + "/user/mine.desktop"), Entry("Mine", "Hidden=true\n"));
  EXPECT_EQ(ReadFile(Root() + "/user/h.desktop"), Entry("Shadow", "Hidden=true\n"));
  EXPECT_EQ(ReadFile(Root() + "/kept/a.desktop"), userA) << "an item still names it";
  EXPECT_EQ(AutostartItems(places_, {"KDE"}).size(), 4u);
}

TEST_F(AutostartImport, TheImportHidesOnlyWhenAskedAndThenNamesTheKeptCopies) {
  const ImportedAutostart plain = ImportAutostart(places_, {"KDE"}, false);
  ASSERT_EQ(plain.items.size(), 4u);
  EXPECT_EQ(plain.items[0].Path, Root() + "/user/a.desktop");
  EXPECT_FALSE(fs::exists(Root() + "/user/c.desktop")) << "nothing hidden unasked";

  const ImportedAutostart hidden = ImportAutostart(places_, {"KDE"}, true);
  EXPECT_FALSE(hidden.error.Failed());
  ASSERT_EQ(hidden.items.size(), 4u);
  EXPECT_EQ(hidden.items[0].Path, Root() + "/kept/a.desktop");
  EXPECT_EQ(hidden.items[1].Path, Root() + "/sys2/c.desktop");
  EXPECT_EQ(hidden.items[3].Options.DelaySeconds, 5);
  EXPECT_TRUE(AutostartItems(places_, {"KDE"}).empty());
}

TEST(AutostartFoldersOfUser, ComeFromTheEnvironment) {
  const ScopedEnv config("XDG_CONFIG_HOME", "/c");
  const ScopedEnv dirs("XDG_CONFIG_DIRS", "/s1:relative:/s2");
  const ScopedEnv data("XDG_DATA_HOME", "/d");
  const AutostartFolders places = AutostartFoldersOfUser();
  EXPECT_EQ(places.user, "/c/autostart");
  EXPECT_EQ(places.system, (std::vector<std::string>{"/s1/autostart", "/s2/autostart"}));
  EXPECT_EQ(places.kept, "/d/zarventa/autostart");
}

TEST(CurrentDesktops, AreTheNamesBetweenColons) {
  const std::pair<std::optional<std::string>, std::vector<std::string>> cases[] = {
      {std::nullopt, {}},
      {"", {}},
      {"GNOME", {"GNOME"}},
      {"ubuntu::GNOME:", {"ubuntu", "GNOME"}},
  };
  for (const auto &[value, desktops] : cases) {
    const ScopedEnv desktop("XDG_CURRENT_DESKTOP", value);
    EXPECT_EQ(CurrentDesktops(), desktops) << value.value_or("(unset)");
  }
}

} // namespace
} // namespace zarventa
