// Zarventa: opens the programs of a chosen group at start, after a short countdown.
#include "app/Unit1.h"
#include "app/command_line.h"
#include "app/dry_run.h"
#include "app/failure_notice.h"
#include "app/import_autostart.h"
#include "app/single_instance.h"
#include "launch/settings_file.h"
#include "launch/start_settings.h"
#include "platform/linux_platform.h"
#include "platform/network_state.h"
#include "platform/xdg_index.h"
#include "session/autostart.h"
#include "session/settings_places.h"
#include "ui_common/Translation.h"
#include "ui_common/WindowCommon.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLocale>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace zarventa;

namespace {

void Print(std::FILE *stream, const std::string &text) {
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

// Qt ends the program with an abort, and a core dump, when it finds no display. Without
// any display named, that is said in one line before Qt is asked; a display that is named
// but cannot be opened is caught by OnToolkitMessage.
bool DisplayNamed() {
  for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
    if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
      return true;
  return false;
}

int NoDisplay() {
  Print(stderr, "Zarventa: no display is available (DISPLAY and WAYLAND_DISPLAY are not set)\n");
  return 1;
}

QtMessageHandler gToolkitMessages = nullptr;

// Set while the application object is made: Qt's only fatal message then is that no
// platform plugin could start, after which it would abort.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (type == QtFatalMsg) {
    Print(stderr, "Zarventa: no display is available (the display cannot be opened)\n");
    std::_Exit(1);
  }
  gToolkitMessages(type, context, text);
}

// The group a run takes: --group's when given, else the stored start group; -1 for none
// (no file, or a start group that names no group). Nothing when --group names no group.
std::optional<int> ChosenGroup(Platform &platform, const std::string &iniPath,
                               const CommandLine &line) {
  const auto settings = ReadStartSettings(platform, iniPath, false);
  const std::vector<std::string> names =
      settings ? settings->GroupNames : std::vector<std::string>{};
  if (line.group)
    return FindGroup(names, *line.group);
  const int strtGrp = settings ? settings->StrtGrp : -1;
  return strtGrp >= 0 && static_cast<std::size_t>(strtGrp) < names.size() ? strtGrp : -1;
}

int NoSuchGroup(const CommandLine &line) {
  Print(stderr, "Zarventa: there is no group \"" + *line.group + "\"\n");
  return 2;
}

// The plan goes to standard output; the file it was read from to standard error, so that
// the plan's lines stay the same whatever the file.
int DryRun(LinuxPlatform &platform, const std::string &iniPath, const CommandLine &line) {
  Print(stderr, "Zarventa: settings from " + iniPath + "\n");
  const auto group = ChosenGroup(platform, iniPath, line);
  if (!group)
    return NoSuchGroup(line);
  Print(stdout, DryRunText(platform, iniPath, *group));
  return 0;
}

// What a login entry written by this run starts: this very program, with the same --config.
LoginCommand LoginCommandOf(const CommandLine &line) {
  std::error_code ec;
  return {std::filesystem::read_symlink("/proc/self/exe", ec).string(), line.configFile};
}

int Autostart(const CommandLine &line) {
  const AutostartFolders folders = AutostartFoldersOfUser();
  if (!line.autostart) {
    Print(stdout, AutostartIsOn(folders) ? "on\n" : "off\n");
    return 0;
  }
  const LoginCommand login = LoginCommandOf(line);
  const SessionFailure failure =
      SetAutostart(folders, *line.autostart, login.executable, login.configFile);
  if (failure.Failed()) {
    Print(stderr, "Zarventa: " + SessionFailureText(failure) + "\n");
    return 1;
  }
  return 0;
}

int Start(char *programName, LinuxPlatform &platform, const std::shared_ptr<const XdgIndex> &xdg,
          const SettingsFile &settings, const CommandLine &line) {
  if (!DisplayNamed())
    return NoDisplay();
  // Without --group the window takes the stored start group from its own reading.
  std::optional<int> group;
  if (line.group) {
    group = ChosenGroup(platform, FileToRead(settings, platform), line);
    if (!group)
      return NoSuchGroup(line);
  }
  // Only the program name reaches the toolkit, so no toolkit option on the command line
  // changes what it does.
  int qtArgc = 1;
  char *qtArgv[] = {programName, nullptr};
  gToolkitMessages = qInstallMessageHandler(OnToolkitMessage);
  QApplication app(qtArgc, qtArgv);
  qInstallMessageHandler(gToolkitMessages);
  QApplication::setApplicationName(QStringLiteral("Zarventa"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zarventa"));
  QApplication::setApplicationVersion(QStringLiteral(ZARVENTA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.zarventa.Zarventa"));
  QApplication::setWindowIcon(MainIcon());
  // Before any window is made, so that every text is in the user's language.
  const Translation translation(InterfaceLanguage(QLocale::system().uiLanguages()));

  // Lives with the application, whose event loop hears the network service.
  NetworkState network;
  platform.SetOnlineProbe([&network] { return network.Online(); });
  QtMessageBoxes boxes;
  TForm1 Form1(platform, boxes, xdg, settings, LoginCommandOf(line));
  SingleInstance instance(settings.path);
  instance.OnRaiseRequest([&Form1] {
    if (Form1.isVisible()) {
      Form1.raise();
      Form1.activateWindow();
    }
  });
  if (!instance.Acquire()) {
    Print(stderr, "Zarventa is already running\n");
    return 0;
  }

  if (group)
    Form1.CmbGroup->setCurrentIndex(*group);
  if (line.runNow)
    Form1.Button1->click(); // runs hidden, then asks the application to end
  else
    Form1.show();
  app.exec();
  // A notice may wait for the user: a start meanwhile must not find us holding the lock.
  instance.Release();
  ShowFailureNotice(Form1.Tried(), Form1.Failures(), platform);
  return 0;
}

// The group's name is the windows' own text, in their language; the messages stay English.
int ImportAutostart(char *programName, Platform &platform, const SettingsFile &settings,
                    const CommandLine &line) {
  int qtArgc = 1;
  char *qtArgv[] = {programName, nullptr};
  const QCoreApplication app(qtArgc, qtArgv);
  const Translation translation(InterfaceLanguage(QLocale::system().uiLanguages()));
  // A configuration window open on the same file would save its own tree over the new
  // group; the running Zarventa is asked to show its window instead.
  SingleInstance instance(settings.path);
  const bool changes = line.importMode != CommandLine::ImportMode::Undo && !line.dryRun;
  if (changes && !instance.Acquire()) {
    Print(stderr, "Zarventa: Zarventa is running with this settings file; close it, then import "
                  "again\n");
    return 1;
  }
  return ImportAutostartCommand(platform, settings, line);
}

} // namespace

int main(int argc, char *argv[]) {
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  switch (line.action) {
  case CommandLine::Action::Help:
    Print(stdout, UsageText().toStdString());
    return 0;
  case CommandLine::Action::Version:
    Print(stdout, VersionText().toStdString() + "\n");
    return 0;
  case CommandLine::Action::Error:
    Print(stderr, "Zarventa: " + line.error + "\n\n" + UsageText().toStdString());
    return 2;
  case CommandLine::Action::Autostart:
    return Autostart(line);
  default:
    break;
  }
  // What the desktop knows, read on the first launch or icon lookup that asks and then
  // kept for both; shared, since a configuration window looks an item's icon up when it
  // first draws it.
  const auto xdg = std::make_shared<const XdgIndex>();
  LinuxPlatform platform(*xdg);
  // Chosen once: every save of this run, and its lock, go to the same file even when a
  // portable copy appears or goes away meanwhile; reads take the administrator's defaults
  // until that file exists.
  const SettingsFile settings = IniFileName(SettingsPlacesOf(line.configFile), platform);
  if (line.action == CommandLine::Action::DryRun)
    return DryRun(platform, FileToRead(settings, platform), line);
  if (line.action == CommandLine::Action::ImportAutostart)
    return ImportAutostart(argv[0], platform, settings, line);
  return Start(argv[0], platform, xdg, settings, line);
}
