// Taking over the user's login items, over a private tree of autostart folders: which
// entries are offered in which desktop and in which order, their conditions, and hiding
// them from the desktop and back.
#include "session/autostart_import.h"

#include "fake_platform.h"
#include "record_printer.h"
#include "scoped_env.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zarventa {
namespace {

namespace fs = std::filesystem;
using testing::FakePlatform;
using testing::ReadFile;
using testing::ScopedEnv;

// Runs the autostart import against real .desktop files written into a temporary tree, with one
// user folder, ordered system folders and a folder for kept copies. The fixture builds a new tree
// for each of its tests, and entries pass through AutostartItems to become items, then hide
// requests, then files changed by KeepEntries, HideEntries and ShowToDesktop. Keeping has to come
// before hiding for a user's own entry, since hiding replaces that file. Tests that count or order
// exact entries build a tree of their own, and the last two tests read only environment variables.
std::string Entry(const std::string &name, const std::string &more = {}) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/true\n" + more;
}

class AutostartImport : public ::testing::Test {
protected:
  // Each file stands for one reason to offer or leave out an entry, and its letter fixes its place
  // among equal delays. Adding or renaming an entry here changes the title lists, the counts and
  // the indexes such as items[3] that the tests below rely on.
  void SetUp() override {
    // The same id in three folders: the user's file must win whole, giving one item titled "Alpha
    // mine" and not three.
    tree_.Write("user/a.desktop", Entry("Alpha mine"));
    tree_.Write("sys1/a.desktop", Entry("Alpha", "X-GNOME-Autostart-Delay=15\n"));
    tree_.Write("sys2/a.desktop", Entry("Alpha deeper"));
    tree_.Write("sys1/b.desktop", Entry("Hidden", "Hidden=true\n"));
    tree_.Write("sys2/c.desktop", Entry("KDE only", "OnlyShowIn=KDE;\n"));
    // NotShowIn removes it from GNOME only. Its delay is far above the limit, so where it is
    // offered it comes last and shows the clamping to kMaxDelaySeconds.
    tree_.Write("sys1/d.desktop",
                Entry("Not in GNOME", "NotShowIn=GNOME;\nX-MATE-Autostart-Delay=99999\n"));
    tree_.Write("sys1/e.desktop", Entry("Gone", "TryExec=/nonexistent/program\n"));
    tree_.Write("sys1/f.desktop", Entry("Off", "X-GNOME-Autostart-enabled=false\n"));
    // The tests expect the title "Gamma", so the Name[ja] line must not replace the plain Name.
    tree_.Write("user/g.desktop", Entry("Gamma", "Name[ja]=ガンマ\nX-GNOME-Autostart-Delay=5\n"));
    // A hidden user entry also covers the system entry of the same name: neither "Shadow" nor
    // "Shadowed" may be offered.
    tree_.Write("user/h.desktop", Entry("Shadow", "Hidden=true\n"));
    tree_.Write("sys1/h.desktop", Entry("Shadowed"));
    // The program's own login entry and the text file after it must both stay out of the list,
    // though neither carries a key that excludes it.
    tree_.Write("user/org.zarventa.Zarventa.desktop", Entry("Zarventa"));
    tree_.Write("user/notes.txt", "not an entry");
  }

  std::vector<AutostartItem> Items(const std::vector<std::string> &desktops) {
    return AutostartItems(platform_, places_, desktops);
  }

  std::vector<std::string> Titles(const std::vector<std::string> &desktops) {
    std::vector<std::string> titles;
    for (const AutostartItem &item : Items(desktops))
      titles.push_back(item.rec.Title);
    return titles;
  }

  std::string Root() const { return tree_.Root(); }

  // Every entry offered in KDE as a hide request, as the window makes them.
  std::vector<HideRequest> HideAll() {
    std::vector<HideRequest> requests;
    for (const AutostartItem &item : Items({"KDE"}))
      requests.push_back(HideRequestOf(item));
    return requests;
  }

  // Must stay declared before platform_ and places_: members are initialized in declaration order,
  // and both initializers call tree_.Root().
  testing::TempTree tree_;
  FakePlatform platform_ = [this] {
    FakePlatform p;
    p.useRealFileSystem = true;
    // Base for relative file conditions, so "if-exists done" looks for config/done inside the tree
    // and not in the home of whoever runs the tests.
    p.configHome = tree_.Root() + "/config";
    return p;
  }();
  AutostartFolders places_{tree_.Root() + "/user",
                           {tree_.Root() + "/sys1", tree_.Root() + "/sys2"},
                           tree_.Root() + "/kept"};
};

TEST_F(AutostartImport, WhatTheSessionWouldStartInEachDesktopInTheOrderOfTheirDelays) {
  using Titles = std::vector<std::string>;
  // this-> is needed because the local alias Titles hides the fixture's method of that name.
  EXPECT_EQ(this->Titles({"GNOME"}), (Titles{"Alpha mine", "Gamma"}));
  // Delays are 0, 0, 5 and the maximum. The first two tie and fall back to file name, a.desktop
  // before c.desktop.
  EXPECT_EQ(this->Titles({"KDE"}), (Titles{"Alpha mine", "KDE only", "Gamma", "Not in GNOME"}));
  EXPECT_EQ(this->Titles({"ubuntu", "GNOME"}), (Titles{"Alpha mine", "Gamma"}));
  // With no desktop named, OnlyShowIn=KDE matches nothing and drops c.desktop, while
  // NotShowIn=GNOME excludes nothing and lets d.desktop through.
  EXPECT_EQ(this->Titles({}), (Titles{"Alpha mine", "Gamma", "Not in GNOME"}));
}

TEST_F(AutostartImport, EachAnEntryItemWithItsDelayTickedWhenTheUsersOwn) {
  const auto items = Items({"KDE"});
  // Asserted, not just expected, because the lines below index up to items[3].
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].rec.Path, Root() + "/user/a.desktop");
  // The winning file is not merged with those it covers: the delay of 15 in sys1/a.desktop must
  // not leak into this item.
  EXPECT_EQ(items[0].rec.Options.DelaySeconds, 0) << "the user's entry has none";
  EXPECT_TRUE(items[0].ownedByUser);
  EXPECT_TRUE(items[0].ticked);
  EXPECT_EQ(items[0].program, "/bin/true");
  EXPECT_FALSE(items[1].ticked) << "a system entry is offered unticked";
  EXPECT_EQ(items[2].rec.Options.DelaySeconds, 5);
  // The entry's Exec shows up in item.program only. The record's command line stays empty and its
  // Path names the .desktop file itself.
  EXPECT_EQ(items[2].rec.CmdLin, "");
  EXPECT_EQ(items[2].rec.Term, "0");
  EXPECT_EQ(items[3].rec.Options.DelaySeconds, kMaxDelaySeconds);
  EXPECT_FALSE(items[3].ownedByUser);
}

// Entries of the session's own start-up are never offered; what is left are programs.
TEST_F(AutostartImport, TheSessionsOwnComponentsAreNeverOffered) {
  // Each row is tried in three layouts: system file only, system file with a user's copy, and
  // user's copy only. NoDisplay=true is the one row whose result differs, as it excludes a system
  // entry but not one found in the user's folder alone.
  const struct {
    const char *keys;
    bool offered;
    bool offeredAsTheUsersOwn; // the same entry in the user's folder alone
  } cases[] = {
      {"X-GNOME-Autostart-Phase=Application\n", true, true},
      {"X-GNOME-Autostart-Phase=Initialization\n", false, false},
      {"X-GNOME-Autostart-Phase=PreDisplayServer\n", false, false},
      {"X-GNOME-Autostart-Phase=DisplayServer\n", false, false},
      {"X-GNOME-Autostart-Phase=EarlyInitialization\n", false, false},
      {"X-GNOME-Autostart-Phase=WindowManager\n", false, false},
      {"X-GNOME-Autostart-Phase=Panel\n", false, false},
      {"X-GNOME-Autostart-Phase=Desktop\n", false, false},
      {"X-KDE-autostart-phase=0\n", false, false},
      {"X-KDE-autostart-phase=1\n", false, false},
      {"X-KDE-autostart-phase=2\n", true, true},
      {"X-GNOME-AutoRestart=true\n", false, false},
      {"X-GNOME-AutoRestart=false\n", true, true},
      {"X-GNOME-HiddenUnderSystemd=true\n", false, false},
      {"NoDisplay=true\n", false, true},
      {"NoDisplay=false\n", true, true},
  };
  for (const auto &c : cases) {
    // A tree per row, so that the count is 1 or 0 for x.desktop alone, without the fixture's
    // entries.
    testing::TempTree tree;
    const AutostartFolders places{tree.Root() + "/user", {tree.Root() + "/sys"}, {}};
    tree.Write("sys/x.desktop", Entry("X", c.keys));
    EXPECT_EQ(AutostartItems(platform_, places, {"GNOME"}).size(), c.offered ? 1u : 0u) << c.keys;
    // The user's version of a system entry is still the session's.
    tree.Write("user/x.desktop", Entry("X", c.keys));
    EXPECT_EQ(AutostartItems(platform_, places, {"GNOME"}).size(), c.offered ? 1u : 0u) << c.keys;
    // Deleting the system file leaves the user's copy as the only x.desktop, so its keys are now
    // judged as the user's own.
    std::filesystem::remove(tree.Root() + "/sys/x.desktop");
    EXPECT_EQ(AutostartItems(platform_, places, {"GNOME"}).size(), c.offeredAsTheUsersOwn ? 1u : 0u)
        << c.keys << " in the user's folder alone";
  }
}

TEST_F(AutostartImport, EqualDelaysKeepTheFileNameOrder) {
  testing::TempTree tree;
  const AutostartFolders places{tree.Root() + "/user", {tree.Root() + "/sys"}, {}};
  tree.Write("user/a.desktop", Entry("A", "X-GNOME-Autostart-Delay=10\n"));
  tree.Write("sys/b.desktop", Entry("B", "X-GNOME-Autostart-Delay=3\n"));
  tree.Write("user/c.desktop", Entry("C", "X-GNOME-Autostart-Delay=10\n"));
  tree.Write("sys/d.desktop", Entry("D"));
  tree.Write("user/e.desktop", Entry("E", "X-GNOME-Autostart-Delay=3\n"));
  tree.Write("sys/f.desktop", Entry("F", "X-GNOME-Autostart-Delay=soon\n"));
  std::string order;
  for (const AutostartItem &item : AutostartItems(platform_, places, {}))
    order += item.rec.Title;
  // D and F count as 0, B and E have 3, A and C have 10. Within each pair the file name decides,
  // not the folder: B from the system folder precedes E from the user's, and D precedes F although
  // F's delay is the unreadable "soon".
  EXPECT_EQ(order, "DFBEAC") << "a delay that is no number is none";
}

// A file condition is looked at now, relative to $XDG_CONFIG_HOME; any condition stays
// with the item; one not met, or not checked, is offered unticked.
TEST_F(AutostartImport, ConditionsAreKeptAndDecideWhatIsTicked) {
  // An empty file is enough, as only existence is tested. The directory made next shows that
  // "if-exists" accepts folders too.
  tree_.Write("config/done", "");
  fs::create_directories(Root() + "/config/sub");
  const struct {
    std::string condition;
    ConditionNow now;
    bool ticked;
  } cases[] = {
      {"", ConditionNow::None, true},
      {"unless-exists done", ConditionNow::NotMet, false},
      {"unless-exists not-there", ConditionNow::Met, true},
      {"if-exists done", ConditionNow::Met, true},
      {"if-exists sub", ConditionNow::Met, true},
      {"if-exists " + Root() + "/config/done", ConditionNow::Met, true},
      {"if-exists not-there", ConditionNow::NotMet, false},
      {"GSettings org.gnome.desktop.a11y.applications screen-reader-enabled",
       ConditionNow::NotChecked, false},
      {"GNOME3 if-session gnome", ConditionNow::NotChecked, false},
  };
  for (const auto &c : cases) {
    // Every row overwrites the same file, and Items reads the folders again, so each result
    // reflects only the current condition.
    tree_.Write("user/cond.desktop", Entry("Cond", "AutostartCondition=" + c.condition + "\n"));
    const auto items = Items({"GNOME"});
    const auto found = std::find_if(items.begin(), items.end(), [](const AutostartItem &item) {
      return item.id == "cond.desktop";
    });
    // Stops the test before the iterator is dereferenced below if the entry was dropped instead of
    // offered unticked.
    ASSERT_NE(found, items.end()) << c.condition;
    EXPECT_EQ(found->rec.Options.Condition, c.condition);
    EXPECT_EQ(found->condition, c.now) << c.condition;
    EXPECT_EQ(found->ticked, c.ticked) << c.condition;
  }
  tree_.Write("user/cond.desktop", Entry("Cond", "X-KDE-autostart-condition=klipperrc:General:"
                                                 "AutoStart:false\n"));
  const auto items = Items({"GNOME"});
  // The three are a.desktop, cond.desktop and g.desktop. The entry under test has no delay, so it
  // ties with a.desktop at 0, follows it by name and precedes g.desktop with its 5 seconds, hence
  // index 1.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].id, "cond.desktop");
  // The KDE form is stored with its key name in front, while the AutostartCondition texts above
  // are stored bare, so the two kinds stay distinguishable in one field.
  EXPECT_EQ(items[1].rec.Options.Condition,
            "X-KDE-autostart-condition klipperrc:General:AutoStart:false");
  EXPECT_EQ(items[1].condition, ConditionNow::NotChecked);
}

TEST_F(AutostartImport, HiddenFromTheDesktopAndShownAgainTouchingNothingElse) {
  // Hidden by the user, not by this program. The undo below must leave it alone, so Hidden=true by
  // itself cannot be what marks an entry for undoing.
  tree_.Write("user/mine.desktop", Entry("Mine", "Hidden=true\n"));
  const std::string userA = ReadFile(Root() + "/user/a.desktop");
  const std::string userG = ReadFile(Root() + "/user/g.desktop");
  const auto items = Items({"KDE"});
  // Both lists are taken before anything is hidden. Afterwards Items returns nothing for KDE, and
  // there would be no requests left for the second save.
  const std::vector<HideRequest> requests = HideAll();
  ASSERT_FALSE(KeepEntries(places_, requests).Failed());
  EXPECT_EQ(Titles({"KDE"}).size(), 4u) << "keeping copies hides nothing";
  ASSERT_FALSE(HideEntries(places_, requests).Failed());

  // The user's own entries are kept where their items name them once hidden.
  EXPECT_EQ(PathAfterHide(places_, items[0]), Root() + "/kept/a.desktop");
  EXPECT_EQ(ReadFile(Root() + "/kept/a.desktop"), userA);
  EXPECT_EQ(PathAfterHide(places_, items[1]), Root() + "/sys2/c.desktop");
  EXPECT_EQ(ReadFile(Root() + "/kept/g.desktop"), userG);
  EXPECT_TRUE(Items({"KDE"}).empty()) << "the desktop starts none of them";
  EXPECT_EQ(ReadFile(Root() + "/sys2/c.desktop"), Entry("KDE only", "OnlyShowIn=KDE;\n"));
  // By now user/a.desktop holds the hiding entry. Copying it again would overwrite the only copy
  // of the user's text, which the comparison with userA below rules out.
  ASSERT_FALSE(KeepEntries(places_, requests).Failed()) << "a second save keeps what it kept";
  ASSERT_FALSE(HideEntries(places_, requests).Failed());
  EXPECT_EQ(ReadFile(Root() + "/kept/a.desktop"), userA);

  ASSERT_FALSE(ShowToDesktop(places_).Failed());
  EXPECT_EQ(ReadFile(Root() + "/user/a.desktop"), userA);
  EXPECT_EQ(ReadFile(Root() + "/user/g.desktop"), userG);
  // For system entries the undo removes the file placed in the user's folder, which uncovers the
  // untouched system one.
  EXPECT_FALSE(fs::exists(Root() + "/user/c.desktop"));
  EXPECT_FALSE(fs::exists(Root() + "/user/d.desktop"));
  EXPECT_EQ(ReadFile(Root() + "/user/mine.desktop"), Entry("Mine", "Hidden=true\n"));
  EXPECT_EQ(ReadFile(Root() + "/user/h.desktop"), Entry("Shadow", "Hidden=true\n"));
  EXPECT_EQ(ReadFile(Root() + "/kept/a.desktop"), userA) << "an item still names it";
  EXPECT_EQ(Items({"KDE"}).size(), 4u);
}

// A user's entry is never replaced without its copy, so its item always names a file.
TEST_F(AutostartImport, AUsersEntryIsHiddenOnlyOnceKept) {
  const std::string userA = ReadFile(Root() + "/user/a.desktop");
  const std::vector<HideRequest> mine{{"a.desktop", true}};
  // No KeepEntries call came before, so kept/a.desktop is missing. The failure names that path and
  // leaves the user's file as it was.
  const SessionFailure refused = HideEntries(places_, mine);
  EXPECT_EQ(refused.kind, SessionFailure::Kind::Read);
  EXPECT_EQ(refused.path, Root() + "/kept/a.desktop");
  EXPECT_EQ(ReadFile(Root() + "/user/a.desktop"), userA);
  // With only the user folder set, there is no folder to keep copies in, which is reported as
  // NoHome.
  EXPECT_EQ(KeepEntries({.user = Root() + "/user"}, mine).kind, SessionFailure::Kind::NoHome);
}

// Undo only undoes what is still ours: what the user deleted or replaced since stays so.
TEST_F(AutostartImport, UndoLeavesWhatTheUserDeletedOrReplacedSince) {
  // The user's own entry, hidden and brought back, then deleted by the user; later the
  // system's entry of that name is hidden. The old copy must not come back with the undo.
  tree_.Write("sys1/g.desktop", Entry("Gamma of the system"));
  const std::vector<HideRequest> usersG{{"g.desktop", true}};
  ASSERT_FALSE(KeepEntries(places_, usersG).Failed());
  ASSERT_FALSE(HideEntries(places_, usersG).Failed());
  ASSERT_FALSE(ShowToDesktop(places_).Failed());
  fs::remove(Root() + "/user/g.desktop");
  // The false says this entry is not the user's own. A copy of g.desktop still lies in the kept
  // folder from the first round, so finding a copy there cannot alone decide what the undo
  // restores.
  const std::vector<HideRequest> systemG{{"g.desktop", false}};
  ASSERT_FALSE(HideEntries(places_, systemG).Failed());
  // Hidden, then the kept copy deleted by the user: nothing to bring back.
  const std::vector<HideRequest> usersA{{"a.desktop", true}};
  ASSERT_FALSE(KeepEntries(places_, usersA).Failed());
  ASSERT_FALSE(HideEntries(places_, usersA).Failed());
  fs::remove(Root() + "/kept/a.desktop");
  // Hidden, then replaced by the user with an entry of their own.
  ASSERT_FALSE(HideEntries(places_, {{"d.desktop", false}}).Failed());
  tree_.Write("user/d.desktop", Entry("Mine now"));

  // Sorted by name here, and without d.desktop: the user's replacement carries no mark of this
  // program, so it no longer counts as hidden by it.
  EXPECT_EQ(HiddenByUs(places_),
            (std::vector<std::string>{Root() + "/user/a.desktop", Root() + "/user/g.desktop"}));
  ASSERT_FALSE(ShowToDesktop(places_).Failed());
  EXPECT_FALSE(fs::exists(Root() + "/user/g.desktop")) << "deleted by the user, stays deleted";
  EXPECT_FALSE(fs::exists(Root() + "/user/a.desktop"));
  EXPECT_EQ(ReadFile(Root() + "/user/d.desktop"), Entry("Mine now"));
}

// An entry hidden by an earlier version does not say whether it kept the user's file; its
// undo brings the kept copy back as that version's did.
TEST_F(AutostartImport, UndoOfAnEarlierVersionsHideBringsItsCopyBack) {
  const std::string userA = ReadFile(Root() + "/user/a.desktop");
  // Only a.desktop gets a kept copy. Both hiding entries below carry the same mark, so the
  // presence of the copy alone decides between restoring and removing.
  tree_.Write("kept/a.desktop", userA);
  tree_.Write("user/a.desktop", "[Desktop Entry]\nType=Application\nName=a.desktop\nExec=true\n"
                                "Hidden=true\nX-Zarventa-Hidden=true\n");
  tree_.Write("user/c.desktop", "[Desktop Entry]\nType=Application\nName=c.desktop\nExec=true\n"
                                "Hidden=true\nX-Zarventa-Hidden=true\n");
  ASSERT_FALSE(ShowToDesktop(places_).Failed());
  EXPECT_EQ(ReadFile(Root() + "/user/a.desktop"), userA);
  EXPECT_FALSE(fs::exists(Root() + "/user/c.desktop")) << "nothing kept: only removed";
}

TEST(AutostartFoldersOfUser, ComeFromTheEnvironment) {
  const ScopedEnv config("XDG_CONFIG_HOME", "/c");
  // The relative element is dropped, as the XDG base directory rules require absolute paths, and
  // the remaining folders keep their order.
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
  // An empty optional leaves the variable unset, which must give the same empty list as a variable
  // set to nothing.
  for (const auto &[value, desktops] : cases) {
    const ScopedEnv desktop("XDG_CURRENT_DESKTOP", value);
    EXPECT_EQ(CurrentDesktops(), desktops) << value.value_or("(unset)");
  }
}

} // namespace
} // namespace zarventa
