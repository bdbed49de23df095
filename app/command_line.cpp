/*
 * Turns the raw argument bytes into a CommandLine that names one action and its settings, and
 * supplies the help and version texts. ParserArguments first widens each byte to one character,
 * Qt's parser sorts options from plain words, and Bytes narrows the values back. ParseCommandLine
 * then checks the options in a fixed order, handing the plain words to WithAutostart or WithImport
 * when their option is set. Mistakes are returned as an Error action and nothing is printed or
 * exited here, so the caller acts on the result.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include <filesystem>

namespace zarventa {

namespace {

// These texts only describe the search order of the settings file; the parsing below does no more
// than record --config. A change to that order has to be made here as well.
const QString kDescription = QStringLiteral(
    "Opens the programs and documents of a chosen group, one after another, after a short\n"
    "countdown, and exits. \"Config...\" edits the groups and their items.\n"
    "\n"
    "The settings file is, in this order: --config FILE when given; Zarventa.ini beside\n"
    "the executable when there is one (a portable copy); else the user's own\n"
    "$XDG_CONFIG_HOME/zarventa/Zarventa.ini (~/.config/zarventa/Zarventa.ini). While the\n"
    "user has none, the first zarventa/Zarventa.ini in the folders of $XDG_CONFIG_DIRS\n"
    "(/etc/xdg) is read as the administrator's defaults; it is never written, and the first\n"
    "save makes the user's own copy from it.\n"
    "\n"
    "The windows speak Japanese, English, German, French, Spanish, Brazilian\n"
    "Portuguese, Russian, Simplified Chinese and Korean: the first of these that the\n"
    "environment names, Japanese when it names none (C, POSIX or unset), and English\n"
    "when it names only others. The languages are taken from LANGUAGE (a list such as\n"
    "fr:ja), else LC_ALL, else LC_MESSAGES, else LANG: for example, LANGUAGE=de Zarventa.");

// After the options: help2man makes the heading a FILES section of the manual page, and each
// name with its text indented by twenty blanks below it one tagged paragraph.
const QString kFiles = QStringLiteral(
    "\n"
    "Files:\n"
    "  ~/.config/zarventa/Zarventa.ini\n"
    "                    The settings ($XDG_CONFIG_HOME/zarventa/Zarventa.ini), made\n"
    "                    by the first save; a Zarventa.ini beside the executable is\n"
    "                    used instead, and --config FILE wins over both.\n"
    "  /etc/xdg/zarventa/Zarventa.ini\n"
    "                    The site's defaults (the first zarventa/Zarventa.ini in\n"
    "                    $XDG_CONFIG_DIRS), read while the user has no settings of\n"
    "                    their own; never written.\n"
    "  ~/.local/state/zarventa/launch.log\n"
    "                    The launch log ($XDG_STATE_HOME/zarventa/launch.log): one\n"
    "                    line per item of every start run and test run. Past 1 MiB\n"
    "                    it becomes launch.log.1, replacing an older one, and a new\n"
    "                    log starts.\n"
    "  ~/.config/autostart/org.zarventa.Zarventa.desktop\n"
    "                    The login entry ($XDG_CONFIG_HOME/autostart/) that\n"
    "                    --autostart on writes.\n"
    "  ~/.local/share/zarventa/autostart/\n"
    "                    Copies of the user's own login items kept by\n"
    "                    --import-autostart hide\n"
    "                    ($XDG_DATA_HOME/zarventa/autostart/); the entries it writes\n"
    "                    in ~/.config/autostart/ to hide items are marked\n"
    "                    X-Zarventa-Hidden=true.\n");

// One parser, set up the same way for parsing and for the help text.
struct Parser {
  // The options are members so that ParseCommandLine can query the parser with the same objects
  // the constructor registered.
  QCommandLineParser parser;
  // Help and version are ordinary options: parse() merely records them, and ParseCommandLine turns
  // them into actions.
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Show this help and exit.")};
  QCommandLineOption version{QStringLiteral("version"),
                             QStringLiteral("Show the version and exit.")};
  // The value name in the last argument is what makes the option take a value. With nothing after
  // it, parse() itself fails.
  QCommandLineOption config{QStringLiteral("config"),
                            QStringLiteral("Use FILE for the settings instead of Zarventa.ini."),
                            QStringLiteral("FILE")};
  QCommandLineOption group{QStringLiteral("group"),
                           QStringLiteral("Select group N (its number, from 0) or the group "
                                          "named NAME for this start; nothing is saved."),
                           QStringLiteral("N|NAME")};
  QCommandLineOption runNow{QStringLiteral("run-now"),
                            QStringLiteral("Run the selected group at once, with no countdown "
                                           "and no window (for login scripts).")};
  QCommandLineOption dryRun{
      QStringLiteral("dry-run"),
      QStringLiteral("Print what a run of the selected group would do, one tab-separated line "
                     "per item (number, launch or skip, why skipped, working folder, argv), "
                     "and exit without launching anything. The settings file read is named "
                     "on standard error.")};
  // No value name is given, so "on" in "--autostart on" arrives as a positional word, and the
  // option can also stand alone.
  QCommandLineOption autostart{
      QStringLiteral("autostart"),
      QStringLiteral("With on or off: start Zarventa at login, or not, and exit. Alone: print "
                     "whether it starts at login.")};
  QCommandLineOption importAutostart{
      QStringLiteral("import-autostart"),
      QStringLiteral("Add the user's programs among the login items the desktop starts by itself "
                     "(never the desktop's own components) as one new group, in the order of "
                     "their delays, print them, and exit. Only the entries named "
                     "(NAME.desktop...) when any are. With hide: once the group is saved, also "
                     "keep the desktop from starting them itself. With undo: only let the "
                     "desktop start again what hide kept from it. With --dry-run: only print "
                     "what it would offer, import and hide.")};

  Parser() {
    parser.setApplicationDescription(kDescription);
    // "-platform" must read as one unknown option, not as the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version, config, group, runNow, dryRun, autostart, importAutostart});
    // Declaring positional arguments only shapes the help text. The parser accepts any number of
    // plain words, so WithAutostart, WithImport and ParseCommandLine have to check them.
    parser.addPositionalArgument(QStringLiteral("on|off"),
                                 QStringLiteral("With --autostart: the state to set."),
                                 QStringLiteral("[on|off]"));
    parser.addPositionalArgument(
        QStringLiteral("hide|undo"),
        QStringLiteral("With --import-autostart: what else to do, then the entries to take."),
        QStringLiteral("[hide|undo] [NAME.desktop...]"));
  }
};

// Every argument passes through the parser as Latin-1, which maps each byte to one
// character and back: the values come out as the very bytes given, so a file name that is
// not valid UTF-8 still names its file.
std::string Bytes(const QString &text) {
  // A UTF-8 é, bytes C3 A9, travels as two characters and comes back as the same two bytes.
  // Characters above U+00FF would be lost here, so keep the message texts of this file in ASCII.
  return text.toLatin1().toStdString();
}

// Builds a fresh CommandLine, so no setting parsed before the mistake is carried along with it.
CommandLine Error(const QString &message) {
  CommandLine line;
  line.action = CommandLine::Action::Error;
  line.error = Bytes(message);
  return line;
}

// "--autostart=on" reads as "--autostart on": the option takes its word as a positional
// argument, since a Qt option either always or never takes a value. The same for
// --import-autostart.
QStringList ParserArguments(const std::vector<std::string> &arguments) {
  QStringList out;
  for (const std::string &a : arguments) {
    const QString argument = QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()));
    const qsizetype equals = argument.indexOf('=');
    const QString option = argument.left(equals);
    // Without an equals sign the index is -1 and the argument passes unchanged; so does
    // "--config=x", which the parser splits itself. "--autostart=" yields an empty word, which
    // WithAutostart then rejects instead of taking it as a question about the state.
    if (equals > 0 && (option == QStringLiteral("--autostart") ||
                       option == QStringLiteral("--import-autostart"))) {
      out << option << argument.mid(equals + 1);
      continue;
    }
    out << argument;
  }
  return out;
}

// With no words, line.autostart stays unset, which asks for the current state. Exactly one word,
// on or off, sets it; "on off" or "ON" replaces the whole line with an error.
CommandLine &WithAutostart(CommandLine &line, const QStringList &words) {
  line.action = CommandLine::Action::Autostart;
  if (words.size() == 1 && (words[0] == QStringLiteral("on") || words[0] == QStringLiteral("off")))
    line.autostart = words[0] == QStringLiteral("on");
  else if (!words.isEmpty())
    line = Error(QStringLiteral("--autostart takes on or off, not '%1'.").arg(words.join(' ')));
  return line;
}

// "hide" counts only as the first word and "undo" only as the sole one. "hide a.desktop" gives
// Hide with one name, whereas "undo a.desktop" reaches the loop below, where "undo" is refused
// because it lacks the .desktop ending.
CommandLine &WithImport(CommandLine &line, const QStringList &words) {
  using Mode = CommandLine::ImportMode;
  line.action = CommandLine::Action::ImportAutostart;
  QStringList names = words;
  if (!names.isEmpty() && names[0] == QStringLiteral("hide")) {
    line.importMode = Mode::Hide;
    names.removeFirst();
  } else if (names.size() == 1 && names[0] == QStringLiteral("undo")) {
    line.importMode = Mode::Undo;
    return line;
  }
  for (const QString &name : names) {
    // A slash is refused so that each name is a plain file name and not a path. One bad name
    // discards the names already collected, along with the mode.
    if (!name.endsWith(QStringLiteral(".desktop")) || name.contains('/'))
      return line = Error(QStringLiteral("--import-autostart takes hide or undo, then entry "
                                         "names (NAME.desktop), not '%1'.")
                              .arg(name));
    line.importNames.push_back(Bytes(name));
  }
  return line;
}

// The file made absolute from the current folder, with "." and ".." resolved by name.
std::string AbsoluteFile(const std::string &file) {
  std::error_code ec;
  // The error_code overload keeps a failure, such as a current folder that is gone, from throwing;
  // the path is then normalized as given. From /home/u, "../a/./z.ini" becomes /home/a/z.ini. No
  // symbolic link is followed, and the file need not exist.
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  return (ec ? std::filesystem::path(file) : absolute).lexically_normal().string();
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string> &arguments) {
  Parser p;
  // The parser skips the first argument as the program's name, so it must be present. An unknown
  // option or a lacking value ends here, even when --help is given too.
  if (!p.parser.parse(ParserArguments(arguments)))
    return Error(p.parser.errorText());

  CommandLine line;
  // Help wins over version, and both return before the later checks, so "--help --config=" still
  // shows the help.
  if (p.parser.isSet(p.help)) {
    line.action = CommandLine::Action::Help;
    return line;
  }
  if (p.parser.isSet(p.version)) {
    line.action = CommandLine::Action::Version;
    return line;
  }
  if (p.parser.isSet(p.config)) {
    const std::string file = Bytes(p.parser.value(p.config));
    // parse() accepts "--config=" with an empty value. Stored as it is, that would look the same
    // as no --config at all, since an empty configFile means not given.
    if (file.empty())
      return Error(QStringLiteral("--config needs a file name."));
    line.configFile = AbsoluteFile(file);
  }
  // Being optional, group keeps "--group=" (an empty name) apart from no --group. Whether such a
  // group exists is not checked here; FindGroup needs the list of names for that.
  if (p.parser.isSet(p.group))
    line.group = Bytes(p.parser.value(p.group));
  line.runNow = p.parser.isSet(p.runNow);

  const QStringList words = p.parser.positionalArguments();
  // Both options draw on the same list of plain words, which could not be shared out between them.
  if (p.parser.isSet(p.autostart) && p.parser.isSet(p.importAutostart))
    return Error(QStringLiteral("--autostart and --import-autostart go one at a time."));
  if (p.parser.isSet(p.autostart))
    return WithAutostart(line, words);
  if (p.parser.isSet(p.importAutostart)) {
    // For an import, --dry-run is a flag beside the action. Without one it becomes an action of
    // its own further down, so this branch must return first.
    line.dryRun = p.parser.isSet(p.dryRun);
    return WithImport(line, words);
  }
  // Neither option that takes plain words is set at this point, so any word left over is a
  // mistake.
  if (!words.isEmpty())
    return Error(QStringLiteral("Unexpected argument '%1'.").arg(words[0]));
  if (p.parser.isSet(p.dryRun))
    line.action = CommandLine::Action::DryRun;
  return line;
}

QString UsageText() {
  Parser p;
  QString text = p.parser.helpText();
  // Qt puts this placeholder in the usage line when no application object exists to give the
  // program's name.
  text.replace(QStringLiteral("<executable_name>"), QStringLiteral("Zarventa"));
  return text + kFiles;
}

QString VersionText() {
  // The macro must expand to a string literal, because the two are joined at compile time.
  return QStringLiteral("Zarventa " ZARVENTA_VERSION);
}

// Nine digits at most keep the value within int and std::stoul from throwing: 999999999 is below
// 2147483647. An index beats a name, so with three groups "2" picks the third even if the first is
// called "2". "7" is out of range there and is looked up as a name. Names must match byte for
// byte, and the first of several equal ones wins.
std::optional<int> FindGroup(const std::vector<std::string> &names, const std::string &wanted) {
  const bool isNumber = !wanted.empty() && wanted.size() <= 9 &&
                        wanted.find_first_not_of("0123456789") == std::string::npos;
  if (isNumber && std::stoul(wanted) < names.size())
    return static_cast<int>(std::stoul(wanted));
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == wanted)
      return static_cast<int>(i);
  return std::nullopt;
}

} // namespace zarventa
