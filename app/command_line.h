// The command line: what this start of Zarventa is asked to do. It is parsed before any
// window exists, so that help, version and every error work without a display.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace zarventa {

struct CommandLine {
  enum class Action {
    Start,           // the start window (or, with runNow, the run at once)
    Help,            // print UsageText(), exit 0
    Version,         // print "Zarventa 1.0.0", exit 0
    DryRun,          // print what a start run would do, exit 0
    Autostart,       // switch the login entry (autostart set) or tell its state, then exit
    ImportAutostart, // take over the desktop's login items as a new group (see importMode)
    Error,           // print error and the usage on standard error, exit 2
  };
  Action action = Action::Start;
  std::string configFile;           // --config, made absolute, its bytes as given; empty when
                                    // not given
  std::optional<std::string> group; // --group, its bytes as given
  bool runNow = false;
  std::optional<bool> autostart; // on or off; nothing asks for the state
  enum class ImportMode {
    Import, // add the group only
    Hide,   // add the group, and once it is saved keep the desktop from starting its items
    Undo,   // let the desktop start again what an earlier Hide kept from it
  };
  ImportMode importMode = ImportMode::Import;
  bool dryRun = false; // with ImportAutostart: say what would be done, change nothing
  std::string error;   // names what is wrong (with the bytes given), for Action::Error
  // With Import or Hide: the entries (file names, "NAME.desktop") to take; none: every one
  // offered. Their bytes as given.
  std::vector<std::string> importNames;
};

// `arguments` as main receives them, the program first, as bytes: a file name need not be
// valid text. Toolkit options such as "-platform" are unknown options here: they never
// reach the toolkit.
CommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// The --help text; the manual page is made from it too.
QString UsageText();

// "Zarventa 1.0.0".
QString VersionText();

// The group --group names: a number that is a group's index, else the first group of
// exactly that name.
std::optional<int> FindGroup(const std::vector<std::string> &names, const std::string &wanted);

} // namespace zarventa
