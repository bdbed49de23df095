// Desktop entries, their Exec lines, and the default application of a MIME type by the
// mime-apps rules, on fixture XDG trees.
#include "platform/xdg_index.h"

#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zarventa {
namespace {

using testing::ScopedEnv;
using testing::ScopedXdgTree;
using testing::TempTree;

std::string Entry(const std::string &exec, const std::string &mimeTypes = "",
                  const std::string &extra = "") {
  return "[Desktop Entry]\nType=Application\nName=App\nExec=" + exec + "\nMimeType=" + mimeTypes +
         "\n" + extra;
}

// ---- one desktop entry -------------------------------------------------------

TEST(ReadDesktopEntry, ReadsTheKeysOfTheEntryGroupOnly) {
  TempTree t;
  const std::string path =
      t.Write("a/viewer.desktop",
              "# comment\r\n[Desktop Entry]\r\nType = Application\r\nName=Fine\\sViewer\r\n"
              "Name[ja]=ビューア\r\nExec=\"/opt/my app/view\" --x \\\\\\\\ %F\r\nIcon=viewer\r\n"
              "Path=/srv/work\r\nTerminal=true\r\nMimeType=text/plain;Image/PNG;;\r\n"
              "[Desktop Action new]\r\nExec=/other\r\nIcon=other\r\n");
  const auto e = XdgIndex::ReadDesktopEntry(path);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->FilePath, path);
  EXPECT_EQ(e->DesktopId, "viewer.desktop");
  EXPECT_EQ(e->Name, "Fine Viewer");
  EXPECT_EQ(e->Exec, "\"/opt/my app/view\" --x \\\\ %F"); // the string level unescaped
  EXPECT_EQ(e->Icon, "viewer");
  EXPECT_EQ(e->WorkingDir, "/srv/work");
  EXPECT_TRUE(e->Terminal);
  EXPECT_EQ(e->MimeTypes, (std::vector<std::string>{"text/plain", "image/png"}));
}

TEST(ReadDesktopEntry, RefusesWhatIsNoLaunchableApplication) {
  TempTree t;
  const std::vector<std::pair<const char *, std::string>> cases = {
      {"link", "[Desktop Entry]\nType=Link\nName=L\nURL=https://example.org/\n"},
      {"hidden", Entry("/bin/true", "", "Hidden=true\n")},
      {"no exec", "[Desktop Entry]\nType=Application\nName=N\n"},
      {"try exec missing", Entry("/bin/true", "", "TryExec=/no/such/program\n")},
      {"try exec not on PATH", Entry("/bin/true", "", "TryExec=zv-no-such-program\n")},
      {"exec only in an action", "[Desktop Entry]\nType=Application\nName=N\n"
                                 "[Desktop Action a]\nExec=/bin/true\n"},
      {"empty file", ""},
  };
  for (const auto &[name, text] : cases)
    EXPECT_FALSE(XdgIndex::ReadDesktopEntry(t.Write("refused.desktop", text))) << name;
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(t / "missing.desktop"));
  EXPECT_TRUE(
      XdgIndex::ReadDesktopEntry(t.Write("ok.desktop", Entry("/bin/true", "", "TryExec=sh\n"))));
}

// The index remembers where it found each TryExec program; what it answers must still be
// what a search along PATH answers, also after the program moves or goes.
TEST(ReadEntry, TryExecOfABareNameAsTheSearchAlongPath) {
  TempTree t;
  const ScopedEnv path("PATH", t.Folder("a") + ":" + t.Folder("b"));
  t.Write("a/zv-tool", "#!/bin/sh\n", true);
  t.Write("a/zv-later", "not runnable\n"); // the folder after it decides
  t.Write("b/zv-later", "#!/bin/sh\n", true);
  t.Folder("a/zv-folder");
  t.Write("b/zv-text", "not runnable\n");
  auto entryTrying = [&](const std::string &name) {
    return t.Write("apps/" + name + ".desktop", Entry("/bin/true", "", "TryExec=" + name + "\n"));
  };
  const XdgIndex index;
  const std::vector<std::pair<std::string, bool>> cases = {
      {"zv-tool", true},  {"zv-later", true}, {"zv-folder", false},
      {"zv-text", false}, {"zv-none", false},
  };
  for (int round = 0; round < 2; ++round) // the second round answers from what was found
    for (const auto &[name, installed] : cases) {
      const std::string file = entryTrying(name);
      EXPECT_EQ(index.ReadEntry(file).has_value(), installed) << name << " round " << round;
      EXPECT_EQ(XdgIndex::ReadDesktopEntry(file).has_value(), installed) << name;
    }

  std::filesystem::rename(t / "a/zv-tool", t / "b/zv-tool");
  EXPECT_TRUE(index.ReadEntry(entryTrying("zv-tool"))) << "moved to a later folder";
  std::filesystem::remove(t / "b/zv-tool");
  EXPECT_FALSE(index.ReadEntry(entryTrying("zv-tool"))) << "removed";
  EXPECT_TRUE(index.ReadEntry(
      t.Write("apps/abs.desktop", Entry("/bin/true", "", "TryExec=" + (t / "b/zv-later") + "\n"))));
}

// ---- Exec lines ----------------------------------------------------------------

struct ExecCase {
  const char *name;
  std::string exec;
  std::vector<std::string> files;
  std::vector<std::string> argv;
};

void PrintTo(const ExecCase &c, std::ostream *os) {
  *os << c.name;
}

class ExecArgumentsTable : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecArgumentsTable, Expands) {
  DesktopEntry e;
  e.FilePath = "/apps/tool.desktop";
  e.Name = "Tool Name";
  e.Icon = "tool-icon";
  e.Exec = GetParam().exec;
  EXPECT_EQ(ExecArguments(e, GetParam().files), GetParam().argv) << GetParam().exec;
}

INSTANTIATE_TEST_SUITE_P(
    FieldCodes, ExecArgumentsTable,
    ::testing::Values(
        ExecCase{"SingleFile", "tool %f", {"/d/a.txt"}, {"tool", "/d/a.txt"}},
        ExecCase{"SingleFileAbsent", "tool %f --x", {}, {"tool", "--x"}},
        ExecCase{"SingleUrlAbsent", "tool %u", {}, {"tool"}},
        ExecCase{"FileListAll", "tool %F", {"a", "b c"}, {"tool", "a", "b c"}},
        ExecCase{"UrlListAbsent", "tool %U end", {}, {"tool", "end"}},
        ExecCase{"FirstFileThenRestAppended", "tool %f", {"a", "b"}, {"tool", "a", "b"}},
        ExecCase{"InsideAWord", "tool --file=%f", {"a"}, {"tool", "--file=a"}},
        ExecCase{"IconPair", "tool %i", {}, {"tool", "--icon", "tool-icon"}},
        ExecCase{"NameAndLocation", "tool %c %k", {}, {"tool", "Tool Name", "/apps/tool.desktop"}},
        ExecCase{"Percent", "tool 100%% %%f", {}, {"tool", "100%", "%f"}},
        ExecCase{"DeprecatedRemoved", "tool %d %D %n %N %v %m x", {}, {"tool", "x"}},
        ExecCase{"NoCodeFilesAppended", "tool -v", {"a"}, {"tool", "-v", "a"}}),
    [](const auto &row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Quoting, ExecArgumentsTable,
    ::testing::Values(
        ExecCase{"QuotedProgram", "\"/opt/my app/run\" -x", {}, {"/opt/my app/run", "-x"}},
        ExecCase{"EscapesInQuotes",
                 "sh -c \"echo \\\"\\$x\\\" \\\\\"",
                 {},
                 {"sh", "-c", "echo \"$x\" \\"}},
        ExecCase{"FileNotSplitOrEvaluated",
                 "tool %f",
                 {"/d/a b;$(id).txt"},
                 {"tool", "/d/a b;$(id).txt"}},
        ExecCase{"OnlyFieldCodes", "%f", {}, {}},
        // Inside quotes a value is shell words, since
        // such an argument is most often a script.
        ExecCase{"FileInsideQuotesIsOneShellWord",
                 "sh -c \"view %f\"",
                 {"a b'c$(x)"},
                 {"sh", "-c", "view 'a b'\\''c$(x)'"}},
        ExecCase{"PlainFileInsideQuotesAsItIs",
                 "sh -c 'view %u --x'",
                 {"/d/a.txt"},
                 {"sh", "-c", "view /d/a.txt --x"}},
        ExecCase{
            "FileListInsideQuotes", "sh -c \"cat %F\"", {"a", "b c"}, {"sh", "-c", "cat a 'b c'"}},
        ExecCase{"EntryValuesInsideQuotes",
                 "sh -c \"echo %c %k %i\"",
                 {},
                 {"sh", "-c",
                  "echo 'Tool Name' /apps/tool.desktop "
                  "tool-icon"}},
        ExecCase{"NoFileInsideQuotes", "sh -c \"echo %f.\"", {}, {"sh", "-c", "echo ."}}),
    [](const auto &row) { return std::string(row.param.name); });

// ---- default applications ------------------------------------------------------

class DefaultApplication : public ::testing::Test {
protected:
  // An installed application in the user's (data) or the system's (sys) folder.
  void Install(const std::string &where, const std::string &id, const std::string &types,
               const std::string &extra = "") {
    t.Write(where + "/applications/" + id, Entry("/bin/true " + id, types, extra));
  }
  std::string DefaultId(const std::string &type) {
    const auto e = XdgIndex().DefaultApplicationFor(type);
    return e ? e->DesktopId : "<none>";
  }
  TempTree t;
  ScopedXdgTree xdg{t.Root()};
};

constexpr const char *kDoc = "application/x-zv-doc";

TEST_F(DefaultApplication, NoneWithoutAnyAssociation) {
  Install("sys", "other.desktop", "text/html;");
  EXPECT_EQ(DefaultId(kDoc), "<none>");
}

TEST_F(DefaultApplication, AnEntryListingTheTypeIsEnough) {
  Install("sys", "zv-b.desktop", "text/html;application/x-zv-doc;");
  EXPECT_EQ(DefaultId(kDoc), "zv-b.desktop");
  EXPECT_EQ(DefaultId("APPLICATION/X-ZV-DOC"), "zv-b.desktop");
}

TEST_F(DefaultApplication, FoldersAreThoseOfWhenTheIndexWasMade) {
  Install("sys", "zv-b.desktop", "application/x-zv-doc;");
  const XdgIndex index; // read on its first question, from the folders named now
  TempTree elsewhere;
  const ScopedXdgTree other(elsewhere.Root());
  const auto e = index.DefaultApplicationFor(kDoc);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->DesktopId, "zv-b.desktop");
}

TEST_F(DefaultApplication, UserListWinsOverSystemList) {
  Install("sys", "sys-app.desktop", "application/x-zv-doc;");
  Install("data", "user-app.desktop", "application/x-zv-doc;");
  t.Write("etc-xdg/mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=sys-app.desktop\n");
  t.Write("sys/applications/mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=sys-app.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "sys-app.desktop");
  t.Write("config/mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=user-app.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "user-app.desktop");
}

TEST_F(DefaultApplication, DefaultWhoseProgramIsMissingIsPassedOver) {
  Install("sys", "no-try-exec.desktop", "application/x-zv-doc;", "TryExec=/no/such/program\n");
  t.Write("sys/applications/no-exec.desktop", Entry("/no/such/program %f", kDoc));
  t.Write("sys/applications/no-exec-on-path.desktop", Entry("zv-no-such-program %f", kDoc));
  Install("sys", "plain.desktop", "application/x-zv-doc;");
  t.Write("config/mimeapps.list",
          "[Default Applications]\n"
          "application/x-zv-doc=gone.desktop;no-try-exec.desktop;no-exec.desktop;"
          "no-exec-on-path.desktop;plain.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "plain.desktop");
  // Nor is such an entry the answer when no default names anything installed.
  t.Write("config/mimeapps.list", "[Default Applications]\napplication/x-zv-doc=no-exec.desktop\n");
  t.Write("sys/applications/mimeapps.list",
          "[Added Associations]\napplication/x-zv-doc=no-exec-on-path.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "plain.desktop");
}

TEST_F(DefaultApplication, DefaultNotListingTheTypeIsHonoured) {
  Install("sys", "lister.desktop", "application/x-zv-doc;");
  Install("sys", "unrelated.desktop", "text/html;");
  t.Write("config/mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=unrelated.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "unrelated.desktop");
}

TEST_F(DefaultApplication, RemovalInADataFolderSparesTheEntriesOfEarlierFolders) {
  Install("data", "mine.desktop", "application/x-zv-doc;");
  Install("sys", "theirs.desktop", "application/x-zv-doc;");
  t.Write("sys/applications/mimeapps.list",
          "[Removed Associations]\napplication/x-zv-doc=theirs.desktop;mine.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "mine.desktop");
  // The administrator's list reaches every folder.
  t.Write("etc-xdg/mimeapps.list", "[Removed Associations]\napplication/x-zv-doc=mine.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "<none>");
}

TEST_F(DefaultApplication, AdditionInADataFolderSparesTheEntriesOfEarlierFolders) {
  Install("data", "mine.desktop", "text/html;");
  Install("sys", "theirs.desktop", "text/html;");
  t.Write("sys/applications/mimeapps.list",
          "[Added Associations]\napplication/x-zv-doc=mine.desktop;theirs.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "theirs.desktop");
}

TEST_F(DefaultApplication, AddedAssociationsComeBeforeEntriesListingTheType) {
  Install("sys", "lister.desktop", "application/x-zv-doc;");
  Install("sys", "zz-added.desktop", "text/html;");
  t.Write("config/mimeapps.list", "[Added Associations]\napplication/x-zv-doc=zz-added.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "zz-added.desktop");
}

TEST_F(DefaultApplication, RemovedAssociationHidesAnEntry) {
  Install("sys", "first.desktop", "application/x-zv-doc;");
  Install("sys", "second.desktop", "application/x-zv-doc;");
  t.Write("config/mimeapps.list", "[Removed Associations]\napplication/x-zv-doc=first.desktop;\n");
  EXPECT_EQ(DefaultId(kDoc), "second.desktop");
  // Removed is removed also when a default of a less important file names it.
  t.Write("sys/applications/mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=first.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "second.desktop");
  t.Write("config/mimeapps.list",
          "[Removed Associations]\napplication/x-zv-doc=first.desktop;second.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "<none>");
}

TEST_F(DefaultApplication, HiddenUserEntryMasksTheSystemOne) {
  Install("sys", "masked.desktop", "application/x-zv-doc;");
  Install("data", "masked.desktop", "application/x-zv-doc;", "Hidden=true\n");
  EXPECT_EQ(DefaultId(kDoc), "<none>");
}

TEST_F(DefaultApplication, DesktopSpecificListOnlyForItsDesktop) {
  Install("sys", "generic.desktop", "application/x-zv-doc;");
  Install("sys", "kde-app.desktop", "application/x-zv-doc;");
  t.Write("config/mimeapps.list", "[Default Applications]\napplication/x-zv-doc=generic.desktop\n");
  t.Write("config/zvdesk-mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=kde-app.desktop\n"
          // associations are not changed by desktop-specific files
          "[Removed Associations]\napplication/x-zv-doc=generic.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "generic.desktop");
  const ScopedEnv otherDesktop("XDG_CURRENT_DESKTOP", "Other:ZvDesk");
  EXPECT_EQ(DefaultId(kDoc), "kde-app.desktop");
  t.Write("config/zvdesk-mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=missing.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "generic.desktop");
}

TEST_F(DefaultApplication, DesktopIdOfANestedFolderUsesDashes) {
  t.Write("data/applications/vendor/tool.desktop", Entry("/bin/true", "application/x-zv-doc;"));
  t.Write("config/mimeapps.list",
          "[Default Applications]\napplication/x-zv-doc=vendor-tool.desktop\n");
  EXPECT_EQ(DefaultId(kDoc), "vendor-tool.desktop");
}

TEST_F(DefaultApplication, ParentTypeWhenTheTypeItselfHasNone) {
  // C source derives from plain text in the MIME database.
  Install("sys", "texteditor.desktop", "text/plain;");
  EXPECT_EQ(DefaultId("text/x-csrc"), "texteditor.desktop");
  // An application for the type itself wins over the parent's explicit default.
  Install("sys", "cedit.desktop", "text/x-csrc;");
  t.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=texteditor.desktop\n");
  EXPECT_EQ(DefaultId("text/x-csrc"), "cedit.desktop");
}

TEST_F(DefaultApplication, MimeTypeOfAFileByNameAndContent) {
  XdgIndex index;
  EXPECT_EQ(index.MimeTypeOf(t.Write("doc/notes.txt", "hello\n")), "text/plain");
  EXPECT_EQ(index.MimeTypeOf(t.Write("doc/noext", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n")),
            "application/pdf");
  EXPECT_EQ(index.MimeTypeOf(t.Folder("doc/folder")), "inode/directory");
}

// ---- files that are no regular files ------------------------------------------------

TEST_F(DefaultApplication, FifoOrEndlessDeviceIsJudgedByNameWithoutReading) {
  XdgIndex index;
  EXPECT_EQ(index.MimeTypeOf(t.Fifo("doc/pipe.pdf")), "application/pdf");
  EXPECT_EQ(index.MimeTypeOf(t.EndlessLink("doc/zero.txt")), "text/plain");
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(t.Fifo("doc/pipe.desktop")));
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(t.EndlessLink("doc/zero.desktop")));
}

TEST_F(DefaultApplication, FifoOrEndlessDeviceAmongTheEntriesAndListsIsSkipped) {
  t.Fifo("data/applications/pipe.desktop");
  t.EndlessLink("data/applications/zero.desktop");
  t.Fifo("config/mimeapps.list");
  t.EndlessLink("etc-xdg/mimeapps.list");
  t.EndlessLink("config/zvdesk-mimeapps.list");
  Install("sys", "app.desktop", "application/x-zv-doc;");
  const ScopedEnv desktop("XDG_CURRENT_DESKTOP", "ZvDesk");
  EXPECT_EQ(DefaultId(kDoc), "app.desktop");
}

TEST_F(DefaultApplication, OversizedEntryOrListIsNotRead) {
  Install("sys", "app.desktop", "application/x-zv-doc;");
  // Sparse files: large, yet costing no disk.
  const std::string big =
      t.Write("data/applications/big.desktop", Entry("/bin/true", "text/html;"));
  std::filesystem::resize_file(big, 2u << 20);
  const std::string list =
      t.Write("config/mimeapps.list", "[Default Applications]\napplication/x-zv-doc=big.desktop\n");
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(big));
  EXPECT_EQ(DefaultId(kDoc), "app.desktop");
  std::filesystem::resize_file(big, 1u << 20); // up to the limit it is read
  EXPECT_EQ(DefaultId(kDoc), "big.desktop");
  std::filesystem::resize_file(list, 2u << 20);
  EXPECT_EQ(DefaultId(kDoc), "app.desktop");
}

TEST_F(DefaultApplication, UnreadableSubfolderOfEntriesIsSkipped) {
  // Readdir order decides which entries a scan that stops would lose, so there are many.
  for (int i = 0; i < 16; ++i)
    Install("data", "sub" + std::to_string(i) + "/app.desktop", "text/html;");
  Install("data", "locked/app.desktop", "text/html;");
  std::filesystem::permissions(t / "data/applications/locked", std::filesystem::perms::none);
  for (std::string p = t / "data/applications"; p.size() > t.Root().size();
       p = std::filesystem::path(p).parent_path().string())
    chmod(p.c_str(), 0755);
  chmod(t.Root().c_str(), 0755);
  EXPECT_TRUE(testing::AsUnprivilegedUser([] {
    const XdgIndex index;
    for (int i = 0; i < 16; ++i)
      if (!index.EntryById("sub" + std::to_string(i) + "-app.desktop"))
        return false;
    return !index.EntryById("locked-app.desktop");
  }));
}

// ---- which entry runs a program -------------------------------------------------

TEST_F(DefaultApplication, EntryRunningByAbsolutePathAndByBareName) {
  const std::string tool = t.Write("bin/zv-tool", "#!/bin/sh\n", true);
  const std::string other = t.Write("bin/zv-other", "#!/bin/sh\n", true);
  const ScopedEnv path("PATH", t / "bin");
  t.Write("data/applications/by-path.desktop", Entry("\"" + tool + "\" %f"));
  t.Write("sys/applications/by-name.desktop", Entry("zv-other --new-window %U"));
  XdgIndex index;
  const auto a = index.EntryRunning(tool);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->DesktopId, "by-path.desktop");
  const auto b = index.EntryRunning(other);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->DesktopId, "by-name.desktop");
  const auto c = index.EntryRunning("zv-tool"); // a bare name is looked up on PATH
  ASSERT_TRUE(c);
  EXPECT_EQ(c->DesktopId, "by-path.desktop");
  EXPECT_FALSE(index.EntryRunning("/bin/sh"));
}

} // namespace
} // namespace zarventa
