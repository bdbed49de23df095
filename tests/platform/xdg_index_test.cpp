// Desktop entries, their Exec lines, and the default application of a MIME type by the
// mime-apps rules, on fixture XDG trees.
#include "platform/desktop_entry.h"
#include "platform/xdg_index.h"

#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace zarventa {
namespace {

using testing::ScopedEnv;
using testing::ScopedXdgTree;
using testing::TempTree;

// Writes small desktop entries, association lists and programs into temporary trees and checks
// what is read from them. The tests go from a single entry read by ReadDesktopEntry, through
// ExecArguments, which turns its Exec line and a list of files into an argv or a refusal, to an
// XdgIndex answering over a whole tree. Files and environment variables are the input, so they
// must be in place before the index or call that uses them. In the default application tables the
// questions of a row share one tree, and each gets a new index.
std::string Entry(const std::string &exec, const std::string &mimeTypes = "",
                  const std::string &extra = "") {
  return "[Desktop Entry]\nType=Application\nName=App\nExec=" + exec + "\nMimeType=" + mimeTypes +
         "\n" + extra;
}

// ---- one desktop entry -------------------------------------------------------

TEST(ReadDesktopEntry, ReadsTheKeysOfTheEntryGroupOnly) {
  TempTree t;
  // Two levels of escaping meet here. The C++ literal puts four backslashes into the file, and
  // reading the key's value halves them to two, which is what Exec must hold; the Exec line's own
  // quoting is left for ExecArguments. The lines end in CR LF, so a reader that kept the CR would
  // spoil each value, and the keys of the action group at the end must not replace those of the
  // entry.
  const std::string path =
      t.Write("a/viewer.desktop",
              "# comment\r\n[Desktop Entry]\r\nType = Application\r\nName=Fine\\sViewer\r\n"
              "Name[ja]=ビューア\r\nExec=\"/opt/my app/view\" --x \\\\\\\\ %F\r\nIcon=viewer\r\n"
              "Path=/srv/work\r\nTerminal=true\r\nMimeType=text/plain;Image/PNG;;\r\n"
              "StartupNotify=true\r\n"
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
  // The value "text/plain;Image/PNG;;" gives two types: case is folded, and the empty elements
  // between and after the semicolons are dropped.
  EXPECT_EQ(e->MimeTypes, (std::vector<std::string>{"text/plain", "image/png"}));
  EXPECT_EQ(e->StartupNotify, true);
}

TEST(ReadDesktopEntry, StartupNotifyIsTrueFalseOrNone) {
  TempTree t;
  // Only the exact words true and false count, with blanks around them ignored. "yes" and "True"
  // give no value rather than false, so a caller can still tell an entry that says no from one
  // that says nothing usable.
  const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
      {"StartupNotify=false\n", false},
      {"StartupNotify = true \n", true},
      {"", std::nullopt},
      {"StartupNotify=yes\n", std::nullopt},
      {"StartupNotify=True\n", std::nullopt},
  };
  for (const auto &[line, expected] : cases) {
    // Each turn overwrites the same file, so a read that kept an earlier result for this path
    // would fail from the second case on.
    const auto e = XdgIndex::ReadDesktopEntry(t.Write("e.desktop", Entry("/bin/true", "", line)));
    ASSERT_TRUE(e) << line;
    EXPECT_EQ(e->StartupNotify, expected) << line;
  }
}

TEST(ReadDesktopEntry, RefusesWhatIsNoLaunchableApplication) {
  TempTree t;
  // Each text breaks one condition. The entries made by Entry all run /bin/true, so their refusal
  // can come only from the extra line, and the entry with an Exec line just in its action group
  // has none of its own.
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
  // The counterpart to the refusals above: a TryExec that is found along PATH does not stand in
  // the way, so the key alone is no reason to refuse.
  EXPECT_TRUE(
      XdgIndex::ReadDesktopEntry(t.Write("ok.desktop", Entry("/bin/true", "", "TryExec=sh\n"))));
}

// The index remembers where it found each TryExec program; what it answers must still be
// what a search along PATH answers, also after the program moves or goes.
TEST(ReadEntry, TryExecOfABareNameAsTheSearchAlongPath) {
  TempTree t;
  // Two folders in a fixed order make the order of the search visible. The guard is declared after
  // the tree and so destroyed before it, which means PATH never names folders that are already
  // deleted.
  const ScopedEnv path("PATH", t.Folder("a") + ":" + t.Folder("b"));
  t.Write("a/zv-tool", "#!/bin/sh\n", true);
  t.Write("a/zv-later", "not runnable\n"); // the folder after it decides
  t.Write("b/zv-later", "#!/bin/sh\n", true);
  // A folder normally carries execute bits too, so a check of the access rights alone would take
  // it for a program.
  t.Folder("a/zv-folder");
  t.Write("b/zv-text", "not runnable\n");
  // Writes an entry whose TryExec is the bare name and returns its path. Exec is /bin/true
  // throughout, so the answer depends on TryExec alone.
  auto entryTrying = [&](const std::string &name) {
    return t.Write("apps/" + name + ".desktop", Entry("/bin/true", "", "TryExec=" + name + "\n"));
  };
  // One index serves both rounds and the steps after them. A new one for each question would have
  // nothing remembered, and the test would no longer cover an outdated memory.
  const XdgIndex index;
  const std::vector<std::pair<std::string, bool>> cases = {
      {"zv-tool", true},  {"zv-later", true}, {"zv-folder", false},
      {"zv-text", false}, {"zv-none", false},
  };
  for (int round = 0; round < 2; ++round) // the second round answers from what was found
    for (const auto &[name, installed] : cases) {
      const std::string file = entryTrying(name);
      EXPECT_EQ(index.ReadEntry(file).has_value(), installed) << name << " round " << round;
      // The static call has no index object to remember anything in, so it gives the answer that
      // the index must agree with in both rounds.
      EXPECT_EQ(XdgIndex::ReadDesktopEntry(file).has_value(), installed) << name;
    }

  // The index has by now found zv-tool in folder a. The move makes that place wrong while PATH
  // still leads to the program in b, so a remembered place that fails must lead to a new search,
  // not to a refusal.
  std::filesystem::rename(t / "a/zv-tool", t / "b/zv-tool");
  EXPECT_TRUE(index.ReadEntry(entryTrying("zv-tool"))) << "moved to a later folder";
  // Now neither folder holds the program, and having found it twice before must not keep the entry
  // alive.
  std::filesystem::remove(t / "b/zv-tool");
  EXPECT_FALSE(index.ReadEntry(entryTrying("zv-tool"))) << "removed";
  // An absolute TryExec is taken as a path of its own. b/zv-later was written with the execute bit
  // and has not been touched since, so the entry is accepted.
  EXPECT_TRUE(index.ReadEntry(
      t.Write("apps/abs.desktop", Entry("/bin/true", "", "TryExec=" + (t / "b/zv-later") + "\n"))));
}

// ---- Exec lines ----------------------------------------------------------------

struct ExecCase {
  const char *name;
  std::string exec;
  // The files handed to the program, as the field codes receive them; empty when it is started
  // without any.
  std::vector<std::string> files;
  // The complete expected argument list, program first. Comparing whole lists also catches a stray
  // empty argument left where a code had no value.
  std::vector<std::string> argv;
};

// GoogleTest finds this overload through the namespace of the type and prints the row's name in
// failures, where it would otherwise dump the bytes of the struct.
void PrintTo(const ExecCase &c, std::ostream *os) {
  *os << c.name;
}

class ExecArgumentsTable : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecArgumentsTable, Expands) {
  // The values behind %k, %c and %i are the same for every row. The name contains a blank, so rows
  // with %c show whether a value stays in one argument.
  DesktopEntry e;
  e.FilePath = "/apps/tool.desktop";
  e.Name = "Tool Name";
  e.Icon = "tool-icon";
  e.Exec = GetParam().exec;
  const ExecLine line = ExecArguments(e, GetParam().files);
  // Checked apart from the argv, because an empty argv is a valid result too: the row whose line
  // is only "%f", with no file, expects exactly that.
  EXPECT_FALSE(line.refused) << GetParam().exec;
  EXPECT_EQ(line.argv, GetParam().argv) << GetParam().exec;
}

// A code standing alone as a word disappears with its word when it has no value: "tool %f --x"
// without files gives tool and --x, with no empty argument between. With the files a and b, "tool
// %f" puts a in place of the code and appends b, and a line without any file code gets its files
// at the end. %i alone makes two arguments, --icon and the icon's name. "%%f" is a percent sign
// followed by f, not a file code.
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
        ExecCase{"ArgumentCodeTakesAnyValueWhole",
                 "tool %f",
                 {"/d/a b;$(id).txt"},
                 {"tool", "/d/a b;$(id).txt"}},
        ExecCase{"OnlyFieldCodes", "%f", {}, {}},
        // Inside quotes or a word a value goes in as it is when it needs no quoting.
        ExecCase{"PlainFileInsideQuotesAsItIs",
                 "sh -c 'view %u --x'",
                 {"/d/a-1_b.c+d,e:f@g%h=i.txt"},
                 {"sh", "-c", "view /d/a-1_b.c+d,e:f@g%h=i.txt --x"}},
        ExecCase{"NonAsciiFileInsideQuotes",
                 "sh -c \"view '%f'\"",
                 {"/d/写真.jpg"},
                 {"sh", "-c", "view '/d/写真.jpg'"}},
        ExecCase{"FileListInsideQuotes", "sh -c \"cat %F\"", {"a", "b"}, {"sh", "-c", "cat a b"}},
        ExecCase{"EntryValuesInsideQuotes",
                 "sh -c \"echo %k %i\"",
                 {},
                 {"sh", "-c", "echo /apps/tool.desktop tool-icon"}},
        ExecCase{"NoFileInsideQuotes", "sh -c \"echo %f.\"", {}, {"sh", "-c", "echo ."}}),
    [](const auto &row) { return std::string(row.param.name); });

// No shell reads an unquoted word of a program that is no shell given -c: a value glued
// into it goes in as it is, one argument, whatever it holds.
INSTANTIATE_TEST_SUITE_P(
    GluedIntoAProgramsWord, ExecArgumentsTable,
    ::testing::Values(
        ExecCase{"Blank", "tool --file=%f", {"/d/a b.txt"}, {"tool", "--file=/d/a b.txt"}},
        ExecCase{
            "ShellCharacters", "tool x:%u", {"a;b&c|$(id)`id`"}, {"tool", "x:a;b&c|$(id)`id`"}},
        ExecCase{"QuotesAndBackslash", "tool -f%f", {"it's \"x\" \\"}, {"tool", "-fit's \"x\" \\"}},
        ExecCase{
            "NewlineAndPercent", "tool --all=%U", {"a\nb %f", "c"}, {"tool", "--all=a\nb %f", "c"}},
        ExecCase{"EntryValues",
                 "tool --name=%c --icon=%i",
                 {},
                 {"tool", "--name=Tool Name", "--icon=tool-icon"}},
        // A shell without -c reads a script file; the words after it are its arguments.
        ExecCase{
            "ShellRunningAFile", "sh run.sh --file=%f", {"a b"}, {"sh", "run.sh", "--file=a b"}}),
    [](const auto &row) { return std::string(row.param.name); });

// Entries as a distribution ships them, which open a disc's mount folder under a URL
// scheme: any folder name arrives as one argument behind the scheme.
TEST(ExecArguments, ShippedEntriesGlueTheFolderIntoTheirUrl) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"vlc-openbd.desktop", "bluray://"},
      {"vlc-opencda.desktop", "cdda://"},
      {"vlc-opendvd.desktop", "dvd://"},
      {"vlc-openvcd.desktop", "vcd://"},
  };
  // Apart from the last, each name holds something a shell would act on or a stray percent sign.
  // None may be refused, split or expanded again, because the code is glued to an unquoted word of
  // a program that is no shell.
  const std::vector<std::string> folders = {
      "/media/me/MY DISC",   "/media/me/$(touch pwned)", "/media/me/it's \"x\"",
      "/media/me/100% live", "/media/me/plain_1",
  };
  for (const auto &[file, scheme] : entries) {
    // The macro must expand to a string literal, since it is joined with the "/" next to it at
    // compile time.
    const auto e = XdgIndex::ReadDesktopEntry(std::string(ZARVENTA_TEST_DATA "/") + file);
    ASSERT_TRUE(e) << file;
    for (const std::string &folder : folders) {
      const ExecLine line = ExecArguments(*e, {folder});
      EXPECT_FALSE(line.refused) << file << " " << folder;
      EXPECT_EQ(line.argv,
                (std::vector<std::string>{"/usr/bin/vlc", "--started-from-file", scheme + folder}))
          << file << " " << folder;
    }
  }
}

// An unknown field code makes the line invalid, and a value that would need quoting
// inside quotes, or in a word from a shell's -c on, refuses it too, naming the code and
// where it stood.
TEST(ExecArguments, RefusesUnknownCodesAndValuesThatWouldNeedQuoting) {
  using Why = ExecRefusal::Why;
  // One refused line: the Exec text, the files given to it, and the reason and code letter the
  // refusal must carry.
  struct Case {
    std::string exec;
    std::vector<std::string> files;
    Why why;
    char code;
  };
  const std::vector<Case> cases = {
      {"tool %z x", {"a"}, Why::UnknownCode, 'z'},
      {"tool --a=%Z", {}, Why::UnknownCode, 'Z'},
      {"sh -c \"echo %x\"", {}, Why::UnknownCode, 'x'},
      {"sh -c \"view %f\"", {"a b"}, Why::ValueInsideQuotes, 'f'},
      {"sh -c \"echo viewing '%f' >> log\"", {"x'y"}, Why::ValueInsideQuotes, 'f'},
      {"sh -c \"cat %F\"", {"a", "b c"}, Why::ValueInsideQuotes, 'F'},
      {"sh -c 'open %u'", {"https://x/?a=1&b=2"}, Why::ValueInsideQuotes, 'u'},
      {"sh -c \"echo %c\"", {}, Why::ValueInsideQuotes, 'c'},
      {"tool \"--file=%f\"", {"a b"}, Why::ValueInsideQuotes, 'f'}, // quoted, even with no shell
      {"sh -c echo\\ opened\\ %f", {"$(id)"}, Why::ValueInsideScript, 'f'},
      {"bash -c cat:%f", {"a b"}, Why::ValueInsideScript, 'f'},
      {"/bin/dash -ec view%u", {"x;id"}, Why::ValueInsideScript, 'u'},
      {"zsh -o posix -c view%f", {"a'b"}, Why::ValueInsideScript, 'f'},
      {"/usr/bin/env FOO=1 sh -c cat%F", {"a|b"}, Why::ValueInsideScript, 'F'},
      {"xterm -e bash -lc less:%f", {"`id`"}, Why::ValueInsideScript, 'f'},
      {"fish -copen%f", {"a b"}, Why::ValueInsideScript, 'f'},
      {"fish --command=open:%c", {}, Why::ValueInsideScript, 'c'},
      // Past the script too: which word a shell reads as its script is not guessed.
      {"sh -c 'run \"$1\"' sh --file=%f", {"a b"}, Why::ValueInsideScript, 'f'},
  };
  DesktopEntry e;
  e.FilePath = "/apps/tool.desktop";
  e.Name = "Tool Name";
  for (const Case &c : cases) {
    // Only the Exec line changes between cases. The name keeps its blank, and that is why the rows
    // with %c are refused without any file being given.
    e.Exec = c.exec;
    const ExecLine line = ExecArguments(e, c.files);
    // An ASSERT, because the lines below dereference the refusal, which would be undefined if it
    // were absent.
    ASSERT_TRUE(line.refused) << c.exec;
    EXPECT_EQ(line.refused->why, c.why) << c.exec;
    EXPECT_EQ(line.refused->code, c.code) << c.exec;
    // A refused line must not leave the words expanded so far, or a caller could start a program
    // with half of its arguments.
    EXPECT_TRUE(line.argv.empty()) << c.exec;
  }
}

// %c is the name the entry shows in the user's language, the one the configuration
// window titles it by.
TEST(ExecArguments, EntryNameInTheUsersLanguage) {
  TempTree t;
  // The entry has no Icon key, so the %i in its Exec line must vanish completely, without leaving
  // a lone --icon in the argv expected below.
  const std::string path =
      t.Write("apps/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Image Viewer\n"
                                     "Name[de]=Bildbetrachter\nName[ja]=画像ビューアー\n"
                                     "Exec=/bin/true %i %c %k %F\n");
  // LC_ALL and LC_MESSAGES both take precedence over LANG. If either were set on the machine
  // running the tests, the LANG value of each case would have no effect.
  const ScopedEnv all("LC_ALL", std::nullopt);
  const ScopedEnv messages("LC_MESSAGES", std::nullopt);
  // The territory and the encoding are not needed for a match: de_DE.UTF-8 finds Name[de]. French
  // has no name of its own here and falls back to the plain Name, as does the C locale.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"de_DE.UTF-8", "Bildbetrachter"},
      {"ja_JP.UTF-8", "画像ビューアー"},
      {"fr_FR.UTF-8", "Image Viewer"},
      {"C", "Image Viewer"},
  };
  for (const auto &[locale, name] : cases) {
    const ScopedEnv lang("LANG", locale);
    // Read again for every locale, after LANG has been set, so that the entry and the expansion
    // both see the same language.
    const auto e = XdgIndex::ReadDesktopEntry(path);
    ASSERT_TRUE(e) << locale;
    EXPECT_EQ(ExecArguments(*e, {"a"}).argv,
              (std::vector<std::string>{"/bin/true", name, path, "a"}))
        << locale;
    // The lookup by path must give the same name as %c, or the user would see one application
    // under two names.
    EXPECT_EQ(DesktopEntryName(path), name) << locale;
  }
}

// ---- default applications ------------------------------------------------------

constexpr const char *kDoc = "application/x-zv-doc";

// A file of a fixture XDG tree, by its path inside the tree.
struct TreeFile {
  // The path is relative to the root of the tree, as TempTree::Write expects, and the text is the
  // whole content of the file.
  std::string path, text;
};

// An installed application in the user's (data) or the system's (sys) folder.
TreeFile App(const std::string &where, const std::string &id, const std::string &types,
             const std::string &extra = "") {
  // /bin/true serves as a program that exists, since an entry whose program is missing is passed
  // over. The ID follows as an argument, which gives each application an Exec line of its own.
  return {where + "/applications/" + id, Entry("/bin/true " + id, types, extra)};
}

// Makes a complete list file with one default, always for kDoc. The second argument may hold
// several IDs separated by semicolons, to be tried in turn. Writing the file again replaces it, so
// defaults and associations written there by an earlier question are gone.
TreeFile DefaultsList(const std::string &path, const std::string &defaultId) {
  return {path, std::string("[Default Applications]\n") + kDoc + "=" + defaultId + "\n"};
}

// Base of the tests that ask about a whole tree. Each test gets a fresh fixture and so an empty
// tree, with the XDG settings in force from before its body runs until after it ends.
class DefaultApplication : public ::testing::Test {
protected:
  void Install(const std::string &where, const std::string &id, const std::string &types,
               const std::string &extra = "") {
    const TreeFile app = App(where, id, types, extra);
    t.Write(app.path, app.text);
  }
  std::string DefaultId(const std::string &type) {
    const auto e = XdgIndex().DefaultApplicationFor(type);
    return e ? e->DesktopId : "<none>";
  }
  TempTree t;
  // Must stay below t: members are initialised in the order of declaration, and this one needs the
  // root folder. Destruction runs the other way round, so the XDG settings end while the folder
  // still exists.
  ScopedXdgTree xdg{t.Root()};
};

// Files written into the tree (over what was there), then the question to a new index.
struct Question {
  // May be empty, which asks again about the tree as the earlier questions left it, for instance
  // under another type or desktop.
  std::vector<TreeFile> files;
  std::string type;
  std::string answer;                                // a desktop ID, or "<none>"
  // Without a value the variable is unset for the question, so the desktop in which the tests
  // themselves run has no influence.
  std::optional<std::string> desktop = std::nullopt; // XDG_CURRENT_DESKTOP
};

struct DefaultCase {
  const char *name;
  // Asked in order on one tree, where files add up or replace those of the same path. The order is
  // part of the case: a later answer often depends on what earlier questions installed.
  std::vector<Question> questions;
};

// Prints just the row's name, since a dump of nested files and questions would bury the failure
// message.
void PrintTo(const DefaultCase &c, std::ostream *os) {
  *os << c.name;
}

// Joins the fixture with a table parameter. WithParamInterface is used because TestWithParam
// derives from ::testing::Test itself, and the class would then contain that base twice.
class DefaultApplicationTable : public DefaultApplication,
                                public ::testing::WithParamInterface<DefaultCase> {};

// Writes a question's files first, then sets the desktop, then asks, since the index made inside
// DefaultId has to find both in place. A wrong answer does not stop the row; the step number tells
// which question failed.
TEST_P(DefaultApplicationTable, ByTheMimeAppsRules) {
  int step = 0;
  for (const Question &q : GetParam().questions) {
    ++step; // not inside the message, which is only made on a failure
    for (const TreeFile &file : q.files)
      t.Write(file.path, file.text);
    // Lives for one turn of the loop, so a desktop named by one question is withdrawn before the
    // next.
    const ScopedEnv desktop("XDG_CURRENT_DESKTOP", q.desktop);
    EXPECT_EQ(DefaultId(q.type), q.answer) << "question " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DefaultApplicationTable,
    ::testing::Values(
        DefaultCase{"NoneWithoutAnyAssociation",
                    {{{App("sys", "other.desktop", "text/html;")}, kDoc, "<none>"}}},
        DefaultCase{"AnEntryListingTheTypeIsEnough",
                    {{{App("sys", "zv-b.desktop", "text/html;application/x-zv-doc;")},
                      kDoc,
                      "zv-b.desktop"},
                     {{}, "APPLICATION/X-ZV-DOC", "zv-b.desktop"}}},
        DefaultCase{"UserListWinsOverSystemList",
                    {{{App("sys", "sys-app.desktop", "application/x-zv-doc;"),
                       App("data", "user-app.desktop", "application/x-zv-doc;"),
                       DefaultsList("etc-xdg/mimeapps.list", "sys-app.desktop"),
                       DefaultsList("sys/applications/mimeapps.list", "sys-app.desktop")},
                      kDoc,
                      "sys-app.desktop"},
                     {{DefaultsList("config/mimeapps.list", "user-app.desktop;")},
                      kDoc,
                      "user-app.desktop"}}},
        DefaultCase{
            "DefaultWhoseProgramIsMissingIsPassedOver",
            {{{App("sys", "no-try-exec.desktop", "application/x-zv-doc;",
                   "TryExec=/no/such/program\n"),
               {"sys/applications/no-exec.desktop", Entry("/no/such/program %f", kDoc)},
               {"sys/applications/no-exec-on-path.desktop", Entry("zv-no-such-program %f", kDoc)},
               App("sys", "plain.desktop", "application/x-zv-doc;"),
               DefaultsList("config/mimeapps.list",
                            "gone.desktop;no-try-exec.desktop;no-exec.desktop;"
                            "no-exec-on-path.desktop;plain.desktop")},
              kDoc,
              "plain.desktop"},
             // Nor is such an entry the answer when no default names anything installed.
             {{DefaultsList("config/mimeapps.list", "no-exec.desktop"),
               {"sys/applications/mimeapps.list",
                "[Added Associations]\napplication/x-zv-doc=no-exec-on-path.desktop;\n"}},
              kDoc,
              "plain.desktop"}}},
        DefaultCase{"DefaultNotListingTheTypeIsHonoured",
                    {{{App("sys", "lister.desktop", "application/x-zv-doc;"),
                       App("sys", "unrelated.desktop", "text/html;"),
                       DefaultsList("config/mimeapps.list", "unrelated.desktop")},
                      kDoc,
                      "unrelated.desktop"}}},
        DefaultCase{
            "RemovalInADataFolderSparesTheEntriesOfEarlierFolders",
            {{{App("data", "mine.desktop", "application/x-zv-doc;"),
               App("sys", "theirs.desktop", "application/x-zv-doc;"),
               {"sys/applications/mimeapps.list",
                "[Removed Associations]\napplication/x-zv-doc=theirs.desktop;mine.desktop;\n"}},
              kDoc,
              "mine.desktop"},
             // The administrator's list reaches every folder.
             {{{"etc-xdg/mimeapps.list",
                "[Removed Associations]\napplication/x-zv-doc=mine.desktop;\n"}},
              kDoc,
              "<none>"}}},
        DefaultCase{
            "AdditionInADataFolderSparesTheEntriesOfEarlierFolders",
            {{{App("data", "mine.desktop", "text/html;"),
               App("sys", "theirs.desktop", "text/html;"),
               {"sys/applications/mimeapps.list",
                "[Added Associations]\napplication/x-zv-doc=mine.desktop;theirs.desktop;\n"}},
              kDoc,
              "theirs.desktop"}}},
        DefaultCase{"AddedAssociationsComeBeforeEntriesListingTheType",
                    {{{App("sys", "lister.desktop", "application/x-zv-doc;"),
                       App("sys", "zz-added.desktop", "text/html;"),
                       {"config/mimeapps.list",
                        "[Added Associations]\napplication/x-zv-doc=zz-added.desktop;\n"}},
                      kDoc,
                      "zz-added.desktop"}}},
        DefaultCase{
            "RemovedAssociationHidesAnEntry",
            {{{App("sys", "first.desktop", "application/x-zv-doc;"),
               App("sys", "second.desktop", "application/x-zv-doc;"),
               {"config/mimeapps.list",
                "[Removed Associations]\napplication/x-zv-doc=first.desktop;\n"}},
              kDoc,
              "second.desktop"},
             // Removed is removed also when a default of a less important file names it.
             {{DefaultsList("sys/applications/mimeapps.list", "first.desktop")},
              kDoc,
              "second.desktop"},
             {{{"config/mimeapps.list",
                "[Removed Associations]\napplication/x-zv-doc=first.desktop;second.desktop\n"}},
              kDoc,
              "<none>"}}},
        DefaultCase{"HiddenUserEntryMasksTheSystemOne",
                    {{{App("sys", "masked.desktop", "application/x-zv-doc;"),
                       App("data", "masked.desktop", "application/x-zv-doc;", "Hidden=true\n")},
                      kDoc,
                      "<none>"}}},
        DefaultCase{"DesktopSpecificListOnlyForItsDesktop",
                    {{{App("sys", "generic.desktop", "application/x-zv-doc;"),
                       App("sys", "kde-app.desktop", "application/x-zv-doc;"),
                       DefaultsList("config/mimeapps.list", "generic.desktop"),
                       {"config/zvdesk-mimeapps.list",
                        "[Default Applications]\napplication/x-zv-doc=kde-app.desktop\n"
                        // associations are not changed by desktop-specific files
                        "[Removed Associations]\napplication/x-zv-doc=generic.desktop\n"}},
                      kDoc,
                      "generic.desktop"},
                     {{}, kDoc, "kde-app.desktop", "Other:ZvDesk"},
                     {{DefaultsList("config/zvdesk-mimeapps.list", "missing.desktop")},
                      kDoc,
                      "generic.desktop",
                      "Other:ZvDesk"}}},
        DefaultCase{"DesktopIdOfANestedFolderUsesDashes",
                    {{{{"data/applications/vendor/tool.desktop",
                        Entry("/bin/true", "application/x-zv-doc;")},
                       DefaultsList("config/mimeapps.list", "vendor-tool.desktop")},
                      kDoc,
                      "vendor-tool.desktop"}}},
        // C source derives from plain text in the MIME database.
        DefaultCase{
            "ParentTypeWhenTheTypeItselfHasNone",
            {{{App("sys", "texteditor.desktop", "text/plain;")},
              "text/x-csrc",
              "texteditor.desktop"},
             // An application for the type itself wins over the parent's explicit default.
             {{App("sys", "cedit.desktop", "text/x-csrc;"),
               {"config/mimeapps.list", "[Default Applications]\ntext/plain=texteditor.desktop\n"}},
              "text/x-csrc",
              "cedit.desktop"}}}),
    [](const auto &row) { return std::string(row.param.name); });

// The name that aliases lead to. The alias rows use it as the question while lists and entries say
// application/x-pdf or image/pdf, and also the other way round.
constexpr const char *kPdf = "application/pdf";
// Has application/zip as its parent type in the MIME database, so an archive program answers for
// it as long as nothing closer does.
constexpr const char *kOdt = "application/vnd.oasis.opendocument.text";

// Lists and entries may name a type by an alias from the MIME database: application/x-pdf and
// image/pdf are application/pdf.
INSTANTIATE_TEST_SUITE_P(
    Aliases, DefaultApplicationTable,
    ::testing::Values(
        DefaultCase{
            "ListKeyByAliasNamesTheType",
            {{{App("sys", "reader.desktop", "application/pdf;"),
               App("sys", "viewer.desktop", "text/html;"),
               {"config/mimeapps.list",
                "[Default Applications]\napplication/x-pdf=viewer.desktop\n"}},
              kPdf,
              "viewer.desktop"},
             {{{"config/mimeapps.list",
                "[Added Associations]\napplication/x-pdf=viewer.desktop\n"}},
              kPdf,
              "viewer.desktop"},
             {{{"config/mimeapps.list", "[Removed Associations]\nimage/pdf=reader.desktop\n"}},
              kPdf,
              "<none>"},
             {{{"config/mimeapps.list",
                "[Default Applications]\napplication/pdf=viewer.desktop\n"}},
              "application/x-pdf",
              "viewer.desktop"},
             {{}, "Application/X-PDF", "viewer.desktop"}}},
        DefaultCase{"EntryListingAnAliasServesTheType",
                    {{{App("sys", "old.desktop", "application/x-pdf;")}, kPdf, "old.desktop"},
                     {{}, "image/pdf", "old.desktop"}}}),
    [](const auto &row) { return std::string(row.param.name); });

// An application comes to a type through its ancestors too (an ODT file is a zip archive);
// a removal for the type keeps it away whichever way it would come.
INSTANTIATE_TEST_SUITE_P(
    RemovalsThroughAncestors, DefaultApplicationTable,
    ::testing::Values(
        DefaultCase{
            "RemovalForTheTypeStopsAnApplicationOfItsParent",
            {{{App("sys", "ark.desktop", "application/zip;")}, kOdt, "ark.desktop"},
             {{{"config/mimeapps.list",
                "[Removed Associations]\napplication/vnd.oasis.opendocument.text=ark.desktop\n"}},
              kOdt,
              "<none>"},
             {{}, "application/zip", "ark.desktop"},
             {{}, "application/epub+zip", "ark.desktop"},
             // Nor does the parent's default bring it back, or an addition for the parent.
             {{{"etc-xdg/mimeapps.list", "[Default Applications]\napplication/zip=ark.desktop\n"
                                         "[Added Associations]\napplication/zip=ark.desktop\n"}},
              kOdt,
              "<none>"},
             // A default named for the type itself still stands where its file is first.
             {{{"config/mimeapps.list",
                "[Default Applications]\napplication/vnd.oasis.opendocument.text=ark.desktop\n"
                "[Removed Associations]\napplication/vnd.oasis.opendocument.text=ark.desktop\n"}},
              kOdt,
              "ark.desktop"}}},
        DefaultCase{
            "RemovalInADataFolderStillSparesTheEntriesOfEarlierFolders",
            {{{App("data", "ark.desktop", "application/zip;"),
               {"sys/applications/mimeapps.list",
                "[Removed Associations]\napplication/vnd.oasis.opendocument.text=ark.desktop\n"}},
              kOdt,
              "ark.desktop"}}},
        // C headers derive from C source, which derives from plain text.
        DefaultCase{
            "RemovalForAMiddleTypeOfAChain",
            {{{App("sys", "editor.desktop", "text/plain;"),
               {"config/mimeapps.list", "[Removed Associations]\ntext/x-csrc=editor.desktop\n"}},
              "text/x-chdr",
              "<none>"},
             {{}, "text/x-csrc", "<none>"},
             {{}, "text/plain", "editor.desktop"},
             {{}, "application/xml", "editor.desktop"}}},
        // A shell script is both an executable and plain text: a removal for the executable
        // type leaves the way through plain text open.
        DefaultCase{"RemovalForOneParentSparesTheOther",
                    {{{App("sys", "editor.desktop", "text/plain;"),
                       {"config/mimeapps.list",
                        "[Removed Associations]\napplication/x-executable=editor.desktop\n"}},
                      "application/x-shellscript",
                      "editor.desktop"},
                     {{{"config/mimeapps.list",
                        "[Removed Associations]\napplication/x-shellscript=editor.desktop\n"}},
                      "application/x-shellscript",
                      "<none>"}}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(DefaultApplication, FoldersAreThoseOfWhenTheIndexWasMade) {
  // The only application in either tree, so the answer tells which tree was read.
  Install("sys", "zv-b.desktop", "application/x-zv-doc;");
  const XdgIndex index; // read on its first question, from the folders named now
  TempTree elsewhere;
  // From here on the XDG settings name an empty tree. An index that looked them up at its first
  // question, rather than when it was made, would find nothing. The guard follows the second tree
  // for the same reason of lifetime as in the fixture.
  const ScopedXdgTree other(elsewhere.Root());
  const auto e = index.DefaultApplicationFor(kDoc);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->DesktopId, "zv-b.desktop");
}

TEST_F(DefaultApplication, MimeTypeOfAFileByNameAndContent) {
  XdgIndex index;
  // Three ways to a type: the ending of the name for the text file, the content for a name without
  // an ending, and the kind of file for a folder.
  EXPECT_EQ(index.MimeTypeOf(t.Write("doc/notes.txt", "hello\n")), "text/plain");
  // The name says nothing here, so the type can only come from the leading "%PDF-" of the content.
  // The bytes above 0x7F also make the file unfit to pass for plain text.
  EXPECT_EQ(index.MimeTypeOf(t.Write("doc/noext", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n")),
            "application/pdf");
  EXPECT_EQ(index.MimeTypeOf(t.Folder("doc/folder")), "inode/directory");
}

// ---- files that are no regular files ------------------------------------------------

TEST_F(DefaultApplication, FifoOrEndlessDeviceIsJudgedByNameWithoutReading) {
  XdgIndex index;
  // Opening the pipe would wait for a writer that never comes, so the answer has to come from the
  // ending alone. A mistake here shows as a test that hangs rather than one that fails.
  EXPECT_EQ(index.MimeTypeOf(t.Fifo("doc/pipe.pdf")), "application/pdf");
  // The link leads to a device that delivers zero bytes without end. Its kind has to be judged by
  // what the link points to, because the link's own name looks like an ordinary text file.
  EXPECT_EQ(index.MimeTypeOf(t.EndlessLink("doc/zero.txt")), "text/plain");
  // An entry cannot be judged by its name, so here the only right answer is none, given before
  // anything is opened for reading.
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(t.Fifo("doc/pipe.desktop")));
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(t.EndlessLink("doc/zero.desktop")));
}

TEST_F(DefaultApplication, FifoOrEndlessDeviceAmongTheEntriesAndListsIsSkipped) {
  // One trap for each place the index reads: entries of the user, the user's list, the system list
  // and the desktop's own list. The real application lies in the last data folder, so it is
  // reached only if all the others are passed without blocking.
  t.Fifo("data/applications/pipe.desktop");
  t.EndlessLink("data/applications/zero.desktop");
  t.Fifo("config/mimeapps.list");
  t.EndlessLink("etc-xdg/mimeapps.list");
  t.EndlessLink("config/zvdesk-mimeapps.list");
  Install("sys", "app.desktop", "application/x-zv-doc;");
  // Without this desktop the zvdesk-mimeapps.list above would not be consulted, and its trap would
  // test nothing.
  const ScopedEnv desktop("XDG_CURRENT_DESKTOP", "ZvDesk");
  EXPECT_EQ(DefaultId(kDoc), "app.desktop");
}

TEST_F(DefaultApplication, OversizedEntryOrListIsNotRead) {
  Install("sys", "app.desktop", "application/x-zv-doc;");
  // Sparse files: large, yet costing no disk.
  const std::string big =
      t.Write("data/applications/big.desktop", Entry("/bin/true", "text/html;"));
  // Extends the file with zero bytes to 2 MiB, 2097152 bytes, twice the size that is still read
  // below. The desktop entry at its start stays valid, so only the size can be the reason for
  // refusing it.
  std::filesystem::resize_file(big, 2u << 20);
  // The big entry lists only text/html, so for kDoc it can be the answer only through this
  // default. That makes the answers below show whether both the entry and the list were read.
  const std::string list =
      t.Write("config/mimeapps.list", "[Default Applications]\napplication/x-zv-doc=big.desktop\n");
  EXPECT_FALSE(XdgIndex::ReadDesktopEntry(big));
  // The default names an entry that is not read, so it is passed over like a missing one, and the
  // application listing the type answers instead.
  EXPECT_EQ(DefaultId(kDoc), "app.desktop");
  // Shrinks the file to exactly 1 MiB, 1048576 bytes, which checks that the limit itself is still
  // allowed.
  std::filesystem::resize_file(big, 1u << 20); // up to the limit it is read
  EXPECT_EQ(DefaultId(kDoc), "big.desktop");
  // The entry remains readable now, but the list naming it is too large. With the list goes the
  // default, and the answer returns to app.desktop.
  std::filesystem::resize_file(list, 2u << 20);
  EXPECT_EQ(DefaultId(kDoc), "app.desktop");
}

TEST_F(DefaultApplication, UnreadableSubfolderOfEntriesIsSkipped) {
  // Readdir order decides which entries a scan that stops would lose, so there are many.
  for (int i = 0; i < 16; ++i)
    Install("data", "sub" + std::to_string(i) + "/app.desktop", "text/html;");
  // Of the same form as the sixteen others, so its absence from the index can be due only to the
  // permissions taken away next.
  Install("data", "locked/app.desktop", "text/html;");
  std::filesystem::permissions(t / "data/applications/locked", std::filesystem::perms::none);
  // Opens each folder from data/applications upward so that another user can pass through. The
  // loop stops when the path is as short as the root: it changes data/applications and data, and
  // leaves the root to the call after it. The locked folder lies below the starting point and
  // stays closed.
  for (std::string p = t / "data/applications"; p.size() > t.Root().size();
       p = std::filesystem::path(p).parent_path().string())
    chmod(p.c_str(), 0755);
  // mkdtemp creates the root with access for its owner only, so without this the child could not
  // reach anything in the tree, and the sixteen entries would be missing as well.
  chmod(t.Root().c_str(), 0755);
  // Permissions do not stop root, so the check runs in a child process that gives up those rights.
  // A failed expectation in the child would not reach this process; the child therefore answers
  // with a bool, which comes back as its exit status.
  EXPECT_TRUE(testing::AsUnprivilegedUser([] {
    // Made inside the child, so that the folders are scanned with the reduced rights and not with
    // those of the parent.
    const XdgIndex index;
    // A subfolder becomes part of the ID with a dash: sub3/app.desktop is asked for as
    // sub3-app.desktop. All sixteen must be there, because a scan that gave up at the locked
    // folder would lose those it had not yet reached.
    for (int i = 0; i < 16; ++i)
      if (!index.EntryById("sub" + std::to_string(i) + "-app.desktop"))
        return false;
    // Shows that the folder was really closed to this user; if its entry were found, the sixteen
    // hits above would prove nothing about skipping.
    return !index.EntryById("locked-app.desktop");
  }));
}

// ---- which entry runs a program -------------------------------------------------

TEST_F(DefaultApplication, EntryRunningByAbsolutePathAndByBareName) {
  const std::string tool = t.Write("bin/zv-tool", "#!/bin/sh\n", true);
  const std::string other = t.Write("bin/zv-other", "#!/bin/sh\n", true);
  // PATH holds only this folder, so a bare name can be resolved to the two scripts above and to
  // nothing installed on the machine.
  const ScopedEnv path("PATH", t / "bin");
  // The two entries name their programs differently, this one by a quoted absolute path and the
  // next by a bare name, each with more words behind it. Only the first word, with its quotes
  // removed, says which program an entry runs.
  t.Write("data/applications/by-path.desktop", Entry("\"" + tool + "\" %f"));
  t.Write("sys/applications/by-name.desktop", Entry("zv-other --new-window %U"));
  XdgIndex index;
  const auto a = index.EntryRunning(tool);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->DesktopId, "by-path.desktop");
  // The question is an absolute path while the entry says just zv-other, so the entry's word has
  // to be looked up along PATH before the two can be compared.
  const auto b = index.EntryRunning(other);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->DesktopId, "by-name.desktop");
  const auto c = index.EntryRunning("zv-tool"); // a bare name is looked up on PATH
  ASSERT_TRUE(c);
  EXPECT_EQ(c->DesktopId, "by-path.desktop");
  // The shell exists and can be run, but no entry in this tree starts it. That both scripts begin
  // with #!/bin/sh does not make their entries an answer.
  EXPECT_FALSE(index.EntryRunning("/bin/sh"));
}

} // namespace
} // namespace zarventa
