// The Linux "open" against real small scripts in a temporary folder: what arrives in
// argv and the working folder, PATH lookup, desktop entries, documents by their MIME
// type, failures, and what is left of a launch in our process table.
#include "platform/linux_platform.h"
#include "shell_quote.h"

#include "launch/launch_run.h"
#include "platform/shell_words.h"
#include "platform/spawn.h"
#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "temp_tree.h"
#include "unprivileged.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zarventa {
namespace {

using testing::AwaitFile;
using testing::ScopedEnv;
using testing::ScopedXdgTree;
using testing::TempTree;

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string Expected(const std::string &cwd, const std::vector<std::string> &args) {
  std::string text = "cwd=" + cwd + "\n";
  for (const std::string &a : args)
    text += "arg=[" + a + "]\n";
  return text;
}

struct ArgvCase {
  const char *name;
  std::string parameters;
  std::vector<std::string> args;
};

void PrintTo(const ArgvCase &c, std::ostream *os) {
  *os << c.name;
}

class ArgvOfAProgram : public ::testing::TestWithParam<ArgvCase> {};

TEST_P(ArgvOfAProgram, ArrivesExactlyAsSplit) {
  TempTree t;
  const std::string script = t.ProbeScript("bin/probe.sh", t / "log");
  const XdgIndex index;
  LinuxPlatform p(index);
  LaunchItem(p, script, GetParam().parameters);
  EXPECT_EQ(AwaitFile(t / "log"), Expected(t / "bin", GetParam().args));
  EXPECT_FALSE(std::filesystem::exists(t / "bin/pwned")); // nothing was evaluated
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, ArgvOfAProgram,
    ::testing::Values(
        ArgvCase{"None", "", {}},
        ArgvCase{"Quotes", "-a \"two words\" 'single q' x", {"-a", "two words", "single q", "x"}},
        ArgvCase{"DoubledQuotes", "\"say \"\"hi\"\"\" \"a\"\"b\"", {"say hi", "ab"}},
        ArgvCase{"Backslashes", "a\\ b \"c\\\\d\" 'e\\f' g\\\\h", {"a b", "c\\d", "e\\f", "g\\h"}},
        ArgvCase{"EmptyParameters", "\"\" x '' ", {"", "x", ""}},
        ArgvCase{"NoShell",
                 "$HOME `id` ; touch pwned *",
                 {"$HOME", "`id`", ";", "touch", "pwned", "*"}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(LinuxOpen, WorkingFolderGivenOrOursWhenItIsMissing) {
  TempTree t;
  const std::string script = t.ProbeScript("bin/probe.sh", t / "log1");
  const std::string elsewhere = t.Folder("elsewhere");
  const XdgIndex index;
  LinuxPlatform p(index);
  p.Open({script, "", elsewhere + "/"});
  EXPECT_EQ(AwaitFile(t / "log1"), Expected(elsewhere, {}));

  t.ProbeScript("bin/probe.sh", t / "log2");
  p.Open({script, "x", t / "no/such/folder/"});
  EXPECT_EQ(AwaitFile(t / "log2"), Expected(std::filesystem::current_path().string(), {"x"}));
}

TEST(LinuxOpen, BareNameIsFoundOnPath) {
  TempTree t;
  t.ProbeScript("tools/zv-probe", t / "log");
  const ScopedEnv path("PATH", t / "tools:/usr/bin:/bin");
  const XdgIndex index;
  LinuxPlatform p(index);
  LaunchItem(p, "zv-probe", "one 'two three'");
  EXPECT_EQ(AwaitFile(t / "log"),
            Expected(std::filesystem::current_path().string(), {"one", "two three"}));
}

TEST(LinuxOpen, DesktopEntryRunsItsExecLineInItsFolder) {
  TempTree t;
  const std::string script = t.ProbeScript("my apps/probe.sh", t / "log");
  const std::string work = t.Folder("work");
  const std::string entry = t.Write(
      "menu/probe.desktop", "[Desktop Entry]\nType=Application\nName=Probe App\nIcon=probe-icon\n"
                            "Exec=\"" +
                                script +
                                "\" --name %c %i --first=%f --all %F --loc %k 100%% %d\n"
                                "Path=" +
                                work + "\n");
  const XdgIndex index;
  LinuxPlatform p(index);
  LaunchItem(p, entry, "one.txt 'two words.txt'");
  EXPECT_EQ(AwaitFile(t / "log"),
            Expected(work, {"--name", "Probe App", "--icon", "probe-icon", "--first=one.txt",
                            "--all", "one.txt", "two words.txt", "--loc", entry, "100%"}));
}

// Some desktops want a trusted entry executable, and some entries start with a "#!" line
// of their own; either way the entry is read, never executed.
TEST(LinuxOpen, ExecutableDesktopEntryIsReadNotExecuted) {
  TempTree t;
  const std::string right = t.ProbeScript("apps/right.sh", t / "log");
  const std::string wrong = t.ProbeScript("apps/wrong.sh", t / "wrong");
  const std::string entry = t.Write(
      "menu/probe.desktop",
      "#!" + wrong + "\n[Desktop Entry]\nType=Application\nName=P\nExec=" + right + " %f\n", true);
  const XdgIndex index;
  LinuxPlatform p(index);
  LaunchItem(p, entry, "one.txt");
  EXPECT_EQ(AwaitFile(t / "log"), Expected(t / "menu", {"one.txt"}));
  EXPECT_FALSE(std::filesystem::exists(t / "wrong"));
}

TEST(LinuxOpen, DocumentOpensWithTheDefaultApplicationOfItsType) {
  TempTree t;
  const ScopedXdgTree xdg(t.Root());
  const std::string viewer = t.ProbeScript("viewer/view.sh", t / "log");
  t.Write("data/applications/zv-viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer +
              " --open %f\nMimeType=text/plain;\n");
  t.Write("sys/applications/zv-other.desktop",
          "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/false %f\n"
          "MimeType=text/plain;\n");
  t.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=zv-viewer.desktop\n");
  const std::string doc = t.Write("docs/to do.txt", "remember\n");
  const XdgIndex index;
  LinuxPlatform p(index);
  LaunchItem(p, doc, "parameters go nowhere");
  EXPECT_EQ(AwaitFile(t / "log"), Expected(t / "docs", {"--open", doc}));
}

TEST(LinuxOpen, XdgOpenTakesUrlsFoldersAndDocumentsWithoutAnApplication) {
  TempTree t;
  const ScopedXdgTree xdg(t.Root());
  t.ProbeScript("tools/xdg-open", t / "log1"); // stands in for the real one
  const ScopedEnv path("PATH", t / "tools:/usr/bin:/bin");
  const std::string folder = t.Folder("a folder");
  const std::string doc = t.Write("docs/unknown.zvdoc", "\x01\x02 no application\n");
  const XdgIndex index;
  LinuxPlatform p(index);

  LaunchItem(p, "https://example.org/a?b=c", "ignored");
  EXPECT_EQ(AwaitFile(t / "log1"),
            Expected(std::filesystem::current_path().string(), {"https://example.org/a?b=c"}));
  t.ProbeScript("tools/xdg-open", t / "log2");
  p.Open({folder, "", t.Root() + "/"});
  EXPECT_EQ(AwaitFile(t / "log2"), Expected(t.Root(), {folder}));
  t.ProbeScript("tools/xdg-open", t / "log3");
  LaunchItem(p, doc, "");
  EXPECT_EQ(AwaitFile(t / "log3"), Expected(t / "docs", {doc}));
}

TEST(LinuxOpen, FailedLaunchIsOneLineOnStandardErrorAndTheRunGoesOn) {
  TempTree t;
  const std::string notAProgram = t.Write("bin/garbage",
                                          "\x7f"
                                          "ELF but not really",
                                          true);
  const std::string script = t.ProbeScript("bin/probe.sh", t / "log");
  const ScopedEnv path("PATH", t / "empty-path:/usr/bin:/bin");
  const XdgIndex index;
  LinuxPlatform p(index);
  ::testing::internal::CaptureStderr();
  p.Open({"/no/such/program", "", "/no/such/"});
  p.Open({"zv-nowhere", "", ""});
  // The test run skips the missing file and goes on after the program that cannot start.
  struct : RunObserver {
    void Visited(const VisitedItem &) override {}
  } nothingMore;
  RunTally tally(nothingMore);
  TestRunGroup(p,
               {{"Missing", t / "missing", "", "0", "", ""},
                {"Garbage", notAProgram, "", "0", "", ""},
                {"Probe", script, "ok", "0", "", ""}},
               0, tally);
  const std::string log = AwaitFile(t / "log");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, Expected(t / "bin", {"ok"}));

  const std::vector<std::string> lines = Lines(err);
  ASSERT_EQ(lines.size(), 3u) << err;
  EXPECT_NE(lines[0].find("/no/such/program"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("zv-nowhere"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(notAProgram), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("format"), std::string::npos) << lines[2]; // ENOEXEC's text
  // The run learns of the failure too: what it tried, and why the one failed.
  EXPECT_EQ(tally.tried, 2);
  ASSERT_EQ(tally.failures.size(), 1u);
  EXPECT_EQ(tally.failures[0].outcome.failure, OpenFailure::SpawnError);
  EXPECT_EQ(tally.failures[0].outcome.cause.error, ENOEXEC);
}

// Whether a regular file is started as a program or opened as a document is what the
// kernel allows: a file it executes for the user runs, any other opens with the default
// application of its type. The item and that application write to the same log.
enum class Folder { Own, Missing, Locked };
enum class Outcome { Runs, Opened, Fails };

struct KernelCase {
  const char *name;
  mode_t mode;
  bool asNobody; // owned by and opened as an unprivileged user, whom modes bind
  Folder folder;
  Outcome outcome;
};

void PrintTo(const KernelCase &c, std::ostream *os) {
  *os << c.name;
}

class ProgramOrDocument : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ProgramOrDocument, AsTheKernelAllows) {
  const KernelCase &c = GetParam();
  TempTree t;
  const ScopedXdgTree xdg(t.Root());
  const std::string out = t.Folder("out");
  const std::string log = out + "/log";
  const std::string work = t.Folder("work");
  const std::string viewer = t.ProbeScript("viewer/view.sh", log);
  const std::string entry = "[Desktop Entry]\nType=Application\nName=V\nExec=" + viewer +
                            " --open %f\nPath=" + work + "\nMimeType=text/plain;\n";
  t.Write("data/applications/zv-viewer.desktop", entry);
  t.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=zv-viewer.desktop\n");
  const std::string item = t.ProbeScript("items/notes.txt", log);
  const std::string locked = t.Folder("locked");
  chmod(t.Root().c_str(), 0755);
  chmod(viewer.c_str(), 0755);
  chmod(out.c_str(), 0777);
  chmod(locked.c_str(), 0); // not even its owner may enter it
  if (c.asNobody && geteuid() == 0) {
    ASSERT_EQ(chown(item.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(item.c_str(), c.mode), 0);
  const std::string folder = c.folder == Folder::Own       ? t / "items/"
                             : c.folder == Folder::Missing ? t / "gone/"
                                                           : locked;

  const std::string err = out + "/err";
  const auto open = [&] {
    const XdgIndex index;
    LinuxPlatform p(index);
    ::testing::internal::CaptureStderr();
    p.Open({item, "p", folder});
    std::ofstream(err) << ::testing::internal::GetCapturedStderr();
    return true;
  };
  ASSERT_TRUE(c.asNobody ? testing::AsUnprivilegedUser(open) : testing::InChildProcess(open));
  switch (c.outcome) {
  case Outcome::Runs:
    EXPECT_EQ(AwaitFile(log), Expected(t / "items", {"p"}));
    EXPECT_EQ(testing::ReadFile(err), "");
    break;
  case Outcome::Opened:
    EXPECT_EQ(AwaitFile(log), Expected(work, {"--open", item}));
    EXPECT_EQ(testing::ReadFile(err), "");
    break;
  case Outcome::Fails:
    EXPECT_EQ(testing::ReadFile(err),
              "Zarventa: cannot open \"" + item + "\": " + std::strerror(EACCES) + "\n");
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ProgramOrDocument,
    ::testing::Values(
        KernelCase{"NoExecuteBit", 0644, false, Folder::Own, Outcome::Opened},
        KernelCase{"Executable", 0755, false, Folder::Own, Outcome::Runs},
        KernelCase{"OwnerMayExecute", 0700, true, Folder::Own, Outcome::Runs},
        KernelCase{"OthersOnly", 0601, true, Folder::Own, Outcome::Opened},
        KernelCase{"GroupOnly", 0610, true, Folder::Own, Outcome::Opened},
        // Root executes a file with any execute bit; anyone else only with its own.
        KernelCase{"OthersOnlyForUs", 0601, false, Folder::Own,
                   geteuid() == 0 ? Outcome::Runs : Outcome::Opened},
        // A folder that has gone missing changes nothing about what the file is.
        KernelCase{"OthersOnlyInAMissingFolder", 0601, true, Folder::Missing, Outcome::Opened},
        // A folder that cannot be entered fails the start as a refused program does; the
        // program is no document for that.
        KernelCase{"ExecutableInALockedFolder", 0755, true, Folder::Locked, Outcome::Fails},
        KernelCase{"OthersOnlyInALockedFolder", 0601, true, Folder::Locked, Outcome::Opened}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(LinuxOpen, RelativePathNamesTheFileFromOurFolder) {
  TempTree t;
  t.ProbeScript("items/probe.sh", t / "log");
  EXPECT_TRUE(testing::InChildProcess([&] {
    if (chdir(t.Root().c_str()) != 0)
      return false;
    // It starts in the item's folder, where the same relative path names nothing.
    const XdgIndex index;
    LinuxPlatform p(index);
    LaunchItem(p, "items/probe.sh", "x");
    return true;
  }));
  EXPECT_EQ(AwaitFile(t / "log"), Expected(t / "items", {"x"}));
}

// An Exec line that hands a file to a script: the code inside single quotes inside the
// double-quoted script, inside escaped double quotes, or inside an unquoted word of it.
struct ScriptForm {
  const char *name;
  std::string (*exec)(const std::string &log);
  const char *where;
};

const ScriptForm kScriptForms[] = {
    {"SingleQuotesInsideDoubleQuotes",
     [](const std::string &log) {
       return "sh -c \"printf %%s '%f' > '" + log + ".tmp'; mv '" + log + ".tmp' '" + log + "'\"";
     },
     "inside quotes"},
    {"EscapedDoubleQuotes",
     [](const std::string &log) {
       return "sh -c \"printf %%s \\\"%f\\\" > '" + log + ".tmp'; mv '" + log + ".tmp' '" + log +
              "'\"";
     },
     "inside quotes"},
    {"UnquotedScriptWord",
     [](const std::string &log) {
       return "sh -c printf\\ %%s\\ %f\\ >" + log + ".tmp\\;\\ mv\\ " + log + ".tmp\\ " + log;
     },
     "inside a shell's script"},
};

// A file name or parameter that would run code in such a script refuses the launch with
// one line, and the run goes on; a name that needs no quoting goes in as it is.
TEST(LinuxOpen, ScriptEntryRefusesAFileThatWouldNeedQuoting) {
  TempTree t;
  const std::string pwned = t / "pwned";
  const std::vector<std::string> hostile = {
      "it's",
      "say \"hi\"",
      "$(touch " + pwned + ")",
      "'$(touch " + pwned + ")'",
      "`touch " + pwned + "`",
      "a; touch " + pwned,
      "line\ntouch " + pwned,
      "two words",
      "'\"; touch " + pwned + "; echo \"'",
  };
  const XdgIndex index;
  LinuxPlatform p(index);
  int n = 0;
  for (const ScriptForm &form : kScriptForms) {
    const std::string log = t / ("log" + std::to_string(++n));
    const std::string entry =
        t.Write("menu/script" + std::to_string(n) + ".desktop",
                "[Desktop Entry]\nType=Application\nName=S\nExec=" + form.exec(log) + "\n");
    ::testing::internal::CaptureStderr();
    for (const std::string &name : hostile)
      LaunchItem(p, entry, testing::QuoteShellWord(name));
    const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
    LaunchItem(p, entry, "/d/plain-name_1.txt");
    EXPECT_EQ(AwaitFile(log), "/d/plain-name_1.txt") << form.name;
    EXPECT_FALSE(std::filesystem::exists(pwned)) << form.name;
    ASSERT_EQ(lines.size(), hostile.size()) << form.name;
    for (const std::string &line : lines)
      EXPECT_EQ(line, "Zarventa: cannot open \"" + entry +
                          "\": refused: the entry's Exec puts %f " + form.where +
                          ", and the file name holds shell characters")
          << form.name;
  }
}

// A program's own word is read by no shell: a file glued into it arrives as it is, in one
// argument, whatever its name holds.
TEST(LinuxOpen, FileGluedIntoAProgramsWordArrivesAsItIs) {
  TempTree t;
  const std::string pwned = t / "pwned";
  const std::string script = t.ProbeScript("bin/probe.sh", t / "log");
  const std::string entry =
      t.Write("menu/disc.desktop", "[Desktop Entry]\nType=Application\nName=Disc\nExec=" + script +
                                       " --started-from-file bluray://%f\n");
  const std::string folder = "/media/me/$(touch " + pwned + ") it's \"x\" 100%";
  const XdgIndex index;
  LinuxPlatform p(index);
  LaunchItem(p, entry, testing::QuoteShellWord(folder));
  EXPECT_EQ(AwaitFile(t / "log"),
            Expected(t / "menu", {"--started-from-file", "bluray://" + folder}));
  EXPECT_FALSE(std::filesystem::exists(pwned));
}

// The same for a document whose default application is such an entry.
TEST(LinuxOpen, DocumentWithAHostileNameIsRefusedByAScriptEntry) {
  TempTree t;
  const ScopedXdgTree xdg(t.Root());
  const std::string pwned = t / "pwned";
  t.Write("data/applications/zv-script.desktop",
          "[Desktop Entry]\nType=Application\nName=Script\nExec=" +
              kScriptForms[0].exec(t / "log") + "\nMimeType=text/plain;\n");
  t.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=zv-script.desktop\n");
  const std::string doc = t.Write("docs/$(touch " + pwned + ").txt", "text\n");
  const std::string plain = t.Write("docs/plain.txt", "text\n");
  const XdgIndex index;
  LinuxPlatform p(index);
  ::testing::internal::CaptureStderr();
  LaunchItem(p, doc, "");
  const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
  LaunchItem(p, plain, "");
  EXPECT_EQ(AwaitFile(t / "log"), plain);
  EXPECT_FALSE(std::filesystem::exists(pwned));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(doc + "\": refused: the entry's Exec puts %f inside quotes"),
            std::string::npos)
      << lines[0];
}

// A .desktop item that gives no application is refused with its reason, never handed on
// to the desktop's opener; only a readable entry of another type, such as a link, is.
TEST(LinuxOpen, DesktopItemWithoutAnApplicationIsRefusedUnlessAnotherType) {
  TempTree t;
  t.ProbeScript("tools/xdg-open", t / "opened"); // stands in for the real one
  const ScopedEnv path("PATH", t / "tools:/usr/bin:/bin");
  const std::string app = "[Desktop Entry]\nType=Application\nName=A\nExec=/bin/true\n";
  struct Case {
    const char *file;
    std::string text;
    std::string why;
  };
  const std::vector<Case> refused = {
      {"large.desktop", app + std::string(std::size_t{1024} * 1024, '#') + "\n",
       "cannot read the desktop entry: larger than 1 MiB"},
      {"nogroup.desktop", "Type=Application\nExec=/bin/true\n",
       "cannot read the desktop entry: it has no [Desktop Entry] group"},
      {"hidden.desktop", app + "Hidden=true\n", "the desktop entry is hidden (Hidden=true)"},
      {"noexec.desktop", "[Desktop Entry]\nType=Application\nName=A\n",
       "the desktop entry has no Exec line"},
      {"tryexec.desktop", app + "TryExec=zv-no-such-program\n",
       "the desktop entry's TryExec program zv-no-such-program is not installed"},
  };
  const XdgIndex index;
  LinuxPlatform p(index);
  ::testing::internal::CaptureStderr();
  for (const Case &c : refused)
    LaunchItem(p, t.Write("items/" + std::string(c.file), c.text), "");
  const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
  const std::string link = t.Write(
      "items/link.desktop", "[Desktop Entry]\nType=Link\nName=L\nURL=https://example.org/\n");
  LaunchItem(p, link, "");
  EXPECT_EQ(AwaitFile(t / "opened"), Expected(t / "items", {link}));
  ASSERT_EQ(lines.size(), refused.size());
  for (std::size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(lines[i], "Zarventa: cannot open \"" + t / "items/" + refused[i].file +
                            "\": " + refused[i].why);
}

TEST(LinuxOpen, TerminalEntryRunsInTheTerminalOrIsReportedWithoutOne) {
  TempTree t;
  const std::string terminal = t.ProbeScript("tools/zv-term", t / "log");
  const std::string entry =
      t.Write("menu/console.desktop", "[Desktop Entry]\nType=Application\nName=C\nTerminal=true\n"
                                      "Exec=/bin/echo %f\n");
  const XdgIndex index;
  LinuxPlatform p(index);
  {
    const ScopedEnv term("TERMINAL", terminal);
    LaunchItem(p, entry, "a.txt");
    EXPECT_EQ(AwaitFile(t / "log"), Expected(t / "menu", {"-e", "/bin/echo", "a.txt"}));
  }
  const ScopedEnv noTerm("TERMINAL", std::nullopt);
  const ScopedEnv path("PATH", t.Folder("empty"));
  ::testing::internal::CaptureStderr();
  LaunchItem(p, entry, "a.txt");
  const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Zarventa: cannot open \"" + entry + "\": no terminal");
}

TEST(LinuxOpen, FifoOrEndlessDeviceIsRefusedAndTheRunGoesOn) {
  TempTree t;
  const std::string script = t.ProbeScript("bin/probe.sh", t / "log");
  const std::vector<std::string> refused = {t.Fifo("items/x.desktop"), t.Fifo("items/x.txt"),
                                            t.Fifo("items/x"), t.EndlessLink("items/z.desktop"),
                                            t.EndlessLink("items/z.txt")};
  const XdgIndex index;
  LinuxPlatform p(index);
  ::testing::internal::CaptureStderr();
  for (const std::string &path : refused)
    LaunchItem(p, path, "");
  LaunchItem(p, script, "ok");
  const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
  EXPECT_EQ(AwaitFile(t / "log"), Expected(t / "bin", {"ok"}));
  ASSERT_EQ(lines.size(), refused.size());
  for (std::size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(lines[i],
              "Zarventa: cannot open \"" + refused[i] + "\": not a regular file or folder");
}

// Fields of /proc/<pid>/stat after the command name: state, ppid, pgrp, session, tty_nr.
struct ProcStat {
  char state = '?';
  pid_t ppid = 0, pgrp = 0, session = 0;
  int terminal = 0; // the controlling terminal's device number; 0 for none
};

std::optional<ProcStat> ReadStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos)
    return std::nullopt;
  std::istringstream rest(text.substr(close + 1));
  ProcStat s;
  rest >> s.state >> s.ppid >> s.pgrp >> s.session >> s.terminal;
  return s;
}

// A script that writes its pid to `pidFile` once it runs, then runs `then`.
std::string PidScript(TempTree &t, const std::string &name, const std::string &pidFile,
                      const std::string &then) {
  return t.Write("bin/" + name,
                 "#!/bin/sh\necho $$ > '" + pidFile + ".tmp'\nmv '" + pidFile + ".tmp' '" +
                     pidFile + "'\n" + then,
                 true);
}

// Launches a program that lives on from a process with or without a controlling terminal,
// and checks it against `expect` in that process: a child of ours, apart from our process
// group, with standard input from /dev/null and no controlling terminal.
bool LaunchedApart(bool fromTerminal, const std::function<bool(const ProcStat &, pid_t)> &expect) {
  TempTree t;
  const std::string sleeper = PidScript(t, "sleeper.sh", t / "pid", "exec sleep 60\n");
  auto check = [&] {
    const XdgIndex index;
    LinuxPlatform p(index);
    LaunchItem(p, sleeper, "");
    const pid_t pid = std::atoi(AwaitFile(t / "pid").c_str());
    const auto s = ReadStat(pid);
    char stdinTarget[256] = {};
    const bool fromNull = readlink(("/proc/" + std::to_string(pid) + "/fd/0").c_str(), stdinTarget,
                                   sizeof stdinTarget - 1) > 0 &&
                          std::string(stdinTarget) == "/dev/null";
    const bool ok = pid > 0 && s && fromNull && s->ppid == getpid() && s->pgrp == pid &&
                    s->pgrp != getpgrp() && s->terminal == 0 && expect(*s, pid);
    if (pid > 0)
      kill(pid, SIGKILL);
    return ok;
  };
  if (!fromTerminal)
    return testing::InChildProcess([&] { return setsid() >= 0 && check(); });
  // A child on a pseudo-terminal of its own, which becomes its controlling terminal.
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0)
    _exit(HaveControllingTerminal() && check() ? 0 : 1);
  int status = 0;
  const bool ok = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                  WEXITSTATUS(status) == 0;
  if (terminal >= 0)
    close(terminal);
  return ok;
}

TEST(LinuxOpen, DetachedFromUsAndFromOurTerminal) {
  // Without a terminal, a process group of its own in our session.
  EXPECT_TRUE(LaunchedApart(false, [](const ProcStat &s, pid_t pid) {
    return s.session != pid && s.session == getsid(0);
  }));
  // With one, a session of its own, which leaves the terminal behind.
  EXPECT_TRUE(LaunchedApart(true, [](const ProcStat &s, pid_t pid) { return s.session == pid; }));
}

// Launches programs that end with a status, end by a signal and run on; collects their ends
// as a run does, in pauses of `wait`, and checks each against what it did.
bool EndsCollected(const std::function<bool(Platform &)> &wait) {
  TempTree t;
  const XdgIndex index;
  LinuxPlatform p(index);
  const int fails = p.Open({t.Write("bin/fails", "#!/bin/sh\nexit 3\n", true), "", ""}).pid;
  const int killed =
      p.Open({t.Write("bin/killed", "#!/bin/sh\nkill -TERM $$\n", true), "", ""}).pid;
  const int runs = p.Open({t.Write("bin/runs", "#!/bin/sh\nexec sleep 60\n", true), "", ""}).pid;
  std::map<int, ProgramEnd> ended;
  bool waitsEnded = true;
  const auto collect = [&](std::size_t count) {
    for (int i = 0; i < 100 && ended.size() < count; ++i) {
      waitsEnded = wait(p) && waitsEnded;
      for (const ProgramEnd &end : p.EndedPrograms())
        ended[end.pid] = end;
    }
  };
  collect(2);
  const bool endsKnown = ended.size() == 2 && !ended[fails].signalled && ended[fails].status == 3 &&
                         ended[killed].signalled && ended[killed].status == SIGTERM;
  ::kill(runs, SIGKILL);
  collect(3);
  const bool killedKnown = ended[runs].signalled && ended[runs].status == SIGKILL;
  // Collected, not left in the process table as zombies.
  const bool gone = !ReadStat(fails) && !ReadStat(killed) && !ReadStat(runs);
  return endsKnown && killedKnown && gone && waitsEnded;
}

// The platform keeps how each program it started ended, and collects it, so that none stays
// a zombie; a wait for an end returns once one comes. In a child, as the collection takes
// every child of the process.
TEST(LinuxOpen, EndedProgramsAreCollectedWithTheirStatus) {
  const auto waitForAnEnd = [](Platform &p) {
    const auto start = std::chrono::steady_clock::now();
    p.WaitForProgramEnd(30000);
    // Far below the wait asked for: it ended with the program, not with its time.
    return std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
  };
  EXPECT_TRUE(testing::InChildProcess([&] { return EndsCollected(waitForAnEnd); }))
      << "without an application";
  EXPECT_TRUE(testing::InChildProcess([&] {
    int argc = 1;
    char name[] = "linux_platform_test";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    return EndsCollected(waitForAnEnd);
  })) << "with an application's event loop";
  // A plain pause with an application collects them as they come, as a window's loop does.
  EXPECT_TRUE(testing::InChildProcess([&] {
    int argc = 1;
    char name[] = "linux_platform_test";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    return EndsCollected([](Platform &p) {
      p.Sleep(50);
      return true;
    });
  })) << "during pauses";
}

TEST(LinuxPlatformFiles, ExistenceMeansARegularFile) {
  TempTree t;
  const std::string file = t.Write("a/file.txt", "x");
  std::filesystem::create_symlink(file, t / "link");
  const XdgIndex index;
  LinuxPlatform p(index);
  EXPECT_TRUE(p.FileExists(file));
  EXPECT_TRUE(p.FileExists(t / "link"));
  EXPECT_FALSE(p.FileExists(t / "a"));
  EXPECT_FALSE(p.FileExists(t / "a/"));
  EXPECT_FALSE(p.FileExists(t / "missing"));
  EXPECT_FALSE(p.FileExists(""));
}

// A pause lets the event loop turn, so that a window keeps painting and the network
// state's signal arrives; it lasts its length all the same, with no application at all or
// one that was asked to quit and turns no loop any more.
TEST(LinuxPlatformSleep, TheEventLoopTurnsAndThePauseLastsItsLength) {
  using std::chrono::milliseconds;
  const XdgIndex index;
  LinuxPlatform platform(index);
  const auto lasts = [&platform](std::uint32_t pause) {
    const auto start = std::chrono::steady_clock::now();
    platform.Sleep(pause);
    return std::chrono::steady_clock::now() - start >= milliseconds(pause);
  };
  EXPECT_TRUE(lasts(50)) << "without an application";
  // The application lives in a child, so that this program stays without one.
  EXPECT_TRUE(testing::InChildProcess([&lasts] {
    int argc = 1;
    char name[] = "linux_platform_test";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    bool queuedRan = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
    const bool firstLasted = lasts(100);
    if (!queuedRan || !firstLasted)
      return false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return lasts(100) && lasts(100);
  }));
}

double BootSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

TEST(LinuxPlatform, TheProcessAgeGrowsWithTheClockFromTheProcessStart) {
  const XdgIndex index;
  LinuxPlatform platform(index);
  const double begun = BootSeconds();
  const std::uint64_t before = platform.ProcessAgeMilliseconds();
  while (BootSeconds() - begun < 0.2) {
  }
  const std::uint64_t after = platform.ProcessAgeMilliseconds();
  const double passedMs = (BootSeconds() - begun) * 1000;
  // The kernel counts in ticks of 10 ms.
  EXPECT_GE(static_cast<double>(after - before), 200 - 10);
  EXPECT_LE(static_cast<double>(after - before), passedMs + 10);
  EXPECT_GE(after, 200u);
}

} // namespace
} // namespace zarventa
