/*
 * Turns starting at login on or off by writing, hiding or deleting one desktop entry in the user's
 * autostart folder, and tells which state holds. The folders are searched with the user's first,
 * and the first one that holds the entry decides alone; both the query and the switch rely on
 * this. The entry's command is escaped twice, first as an Exec argument and then as a string
 * value.
 */
#include "app/autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace zarventa {

namespace {

// One argument of an Exec line: quoted when it holds a character the desktop-entry rules
// reserve, with ", `, $ and \ escaped inside the quotes; % doubled as field codes ask.
std::string ExecArgument(const std::string &word) {
  const bool quote =
      word.empty() || word.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
  std::string out;
  for (char c : word) {
    // The path /opt/a$b becomes "/opt/a\$b", quotes included, while /opt/ab stays bare. A blank or
    // a single quote forces the quotes but gets no backslash inside them.
    if (quote && std::string_view("\"`$\\").find(c) != std::string_view::npos)
      out += '\\';
    if (c == '%')
      out += '%';
    out += c;
  }
  return quote ? '"' + out + '"' : out;
}

std::string EntryPath(const std::string &folder) {
  return folder + "/" + kAutostartFileName;
}

bool Exists(const std::string &path) {
  return QFile::exists(QString::fromStdString(path));
}

// Hidden=true in the [Desktop Entry] group; a file we cannot read counts as not hidden.
bool IsHidden(const std::string &path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    return false;
  bool inMainGroup = false;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine(qint64{64} * 1024).trimmed();
    if (line.startsWith('['))
      inMainGroup = line == "[Desktop Entry]";
    else if (inMainGroup && line.startsWith("Hidden")) {
      const qsizetype eq = line.indexOf('=');
      // The prefix test also lets a key such as HiddenX through, so the whole name is compared
      // here. The first Hidden key decides.
      if (eq > 0 && line.left(eq).trimmed() == "Hidden")
        return line.mid(eq + 1).trimmed() == "true";
    }
  }
  return false;
}

std::string Write(const std::string &path, const std::string &text) {
  const QString file = QString::fromStdString(path);
  if (!QDir().mkpath(QFileInfo(file).absolutePath()))
    return "cannot create the folder of " + path;
  // QSaveFile writes to a temporary file that commit() moves into place, so a failed write leaves
  // an existing entry as it was.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !out.commit())
    return "cannot write " + path + ": " + out.errorString().toStdString();
  return {};
}

} // namespace

std::string DesktopStringValue(const std::string &text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      out += c;
    }
  }
  return out;
}

AutostartFolders AutostartFoldersOfUser() {
  AutostartFolders folders;
  const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  for (qsizetype i = 0; i < all.size(); ++i) {
    const std::string folder = all[i].toStdString() + "/autostart";
    // Qt lists the user's writable location first, then the others by priority. Keep that order,
    // because the lookups stop at the first entry found.
    if (i == 0)
      folders.user = folder;
    else
      folders.system.push_back(folder);
  }
  return folders;
}

std::string AutostartEntry(const std::string &executable, const std::string &configFile) {
  std::string exec = ExecArgument(executable);
  if (!configFile.empty())
    exec += " --config " + ExecArgument(configFile);
  // Exec quoting must come before DesktopStringValue: the backslash of a quoted \$ is itself
  // doubled, giving \\$ in the file. The text ends with a complete line in its only group, so
  // SetAutostart can append Hidden=true to it.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Zarventa\n"
         "Comment=Opens the start group's programs and documents at login\n"
         "Comment[ja]=ログイン時にスタートグループのプログラムを順に起動します\n"
         "Exec=" +
         DesktopStringValue(exec) +
         "\n"
         "Icon=org.zarventa.Zarventa\n"
         "Terminal=false\n";
}

bool AutostartIsOn(const AutostartFolders &folders) {
  std::vector<std::string> order{folders.user};
  order.insert(order.end(), folders.system.begin(), folders.system.end());
  for (const std::string &folder : order)
    if (!folder.empty() && Exists(EntryPath(folder)))
      return !IsHidden(EntryPath(folder));
  return false;
}

std::string SetAutostart(const AutostartFolders &folders, bool on, const std::string &executable,
                         const std::string &configFile) {
  if (folders.user.empty())
    return "there is no home folder to keep the login entry in";
  const std::string user = EntryPath(folders.user);
  // Replacing the whole file also drops a Hidden=true left by an earlier switch-off.
  if (on)
    return Write(user, AutostartEntry(executable, configFile));

  bool systemOn = false;
  for (const std::string &folder : folders.system)
    if (Exists(EntryPath(folder))) {
      // Later system folders are shadowed by this entry, so the search ends here whether it is
      // hidden or not.
      systemOn = !IsHidden(EntryPath(folder));
      break;
    }
  // Removing ours would let the system's entry start it: hide that one instead.
  if (systemOn)
    return Write(user, AutostartEntry(executable, configFile) + "Hidden=true\n");
  if (Exists(user) && !QFile::remove(QString::fromStdString(user)))
    return "cannot remove " + user;
  return {};
}

} // namespace zarventa
