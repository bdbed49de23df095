#include "platform/xdg_index.h"

#include "launch/atomic_file.h"
#include "platform/desktop_entry.h"
#include "platform/shell_words.h"
#include "platform/spawn.h"
#include "platform/xdg_folders.h"

#include <QMimeDatabase>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <unistd.h>
#include <unordered_map>

namespace zarventa {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A TryExec value that names a path rather than a program on PATH.
bool ExecutableAt(const std::string &program) {
  return ::access(program.c_str(), X_OK) == 0 && fs::is_regular_file(program);
}

// Where each bare TryExec name was found along PATH, remembered for the index's life: a
// search costs a failed lookup in nearly every PATH folder, and the configuration window
// reads the same entries for many items. A remembered folder is looked at again, so a
// program removed since is noticed; only one installed since in a folder searched
// before is missed.
class PathPrograms {
public:
  PathPrograms() {
    const std::string list = SearchPath();
    for (std::size_t begin = 0;;) {
      const std::size_t end = list.find(':', begin);
      folders_.push_back(list.substr(begin, end == std::string::npos ? end : end - begin));
      if (end == std::string::npos)
        break;
      begin = end + 1;
    }
  }

  // As FindOnPath(name).has_value().
  bool Has(const std::string &name) {
    const auto it = foundIn_.try_emplace(name, 0).first;
    // The folders before the remembered one did not hold the program.
    for (std::size_t i = it->second; i < folders_.size(); ++i)
      if (FindOnPath(name, folders_[i])) {
        it->second = i;
        return true;
      }
    it->second = folders_.size();
    return false;
  }

private:
  std::vector<std::string> folders_;
  std::unordered_map<std::string, std::size_t> foundIn_; // PATH index; past the end: nowhere
};

std::string Canonical(const std::string &path) {
  std::error_code ec;
  const fs::path p = fs::canonical(path, ec);
  return ec ? path : p.string();
}

// The folders of one kind, the user's first, each once.
std::vector<std::string> Folders(const std::string &home, const std::vector<std::string> &system) {
  std::vector<std::string> folders;
  if (!home.empty())
    folders.push_back(home);
  for (const std::string &folder : system)
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  return folders;
}

struct AppsList {
  // Its additions and removals reach only the entries of this data folder (an index
  // into the data folders, the user's first) and of the later ones.
  std::size_t scope = 0;
  std::map<std::string, std::vector<std::string>> defaults, added, removed;
};

AppsList ReadAppsList(const std::string &path, bool desktopSpecific, std::size_t scope) {
  AppsList list;
  list.scope = scope;
  const FileContents file = ReadKeyFile(path);
  if (file.status != ReadStatus::Ok)
    return list;
  std::map<std::string, std::vector<std::string>> *target = nullptr;
  KeyFileLines lines(file.bytes);
  while (const std::optional<KeyFileLine> line = lines.Next()) {
    if (line->group) {
      target = nullptr;
      if (line->name == "Default Applications")
        target = &list.defaults;
      // Associations may only be changed by the files that are not desktop-specific.
      else if (line->name == "Added Associations" && !desktopSpecific)
        target = &list.added;
      else if (line->name == "Removed Associations" && !desktopSpecific)
        target = &list.removed;
    } else if (target != nullptr) {
      auto &ids = (*target)[Lower(std::string(line->name))];
      if (ids.empty())
        ids = DesktopList(line->value);
    }
  }
  return list;
}

bool Contains(const std::vector<std::string> &v, const std::string &s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

bool ContainsAny(const std::vector<std::string> &v, const std::vector<std::string> &any) {
  return std::find_first_of(v.begin(), v.end(), any.begin(), any.end()) != v.end();
}

// The desktop IDs one group of a list gives for a type under any of its names, in order.
std::vector<std::string> IdsFor(const std::map<std::string, std::vector<std::string>> &group,
                                const std::vector<std::string> &names) {
  std::vector<std::string> ids;
  for (const std::string &name : names)
    if (const auto it = group.find(name); it != group.end())
      ids.insert(ids.end(), it->second.begin(), it->second.end());
  return ids;
}

// One step of the way from a type to the applications that open it: the type itself or
// one of its ancestors.
struct TypeLevel {
  // Every name the lists and entries may give it by: its own, then its aliases.
  std::vector<std::string> names;
  // The levels before this one that derive from it (for an ancestor, the asked type
  // always among them): their removals reach what this level would offer.
  std::vector<std::size_t> heirs;
};

std::vector<std::string> NamesOf(const QMimeDatabase &db, const QString &name) {
  const QMimeType type = db.mimeTypeForName(name);
  if (!type.isValid())
    return {Lower(name.toStdString())};
  std::vector<std::string> names{Lower(type.name().toStdString())};
  for (const QString &alias : type.aliases())
    names.push_back(Lower(alias.toStdString()));
  return names;
}

// The type, then its ancestors from the nearest. A type the MIME database does not know
// stands alone under the name given. Names are compared without case, as MIME types are.
std::vector<TypeLevel> TypeLevels(const std::string &mimeType) {
  const QMimeDatabase db;
  const QMimeType type = db.mimeTypeForName(QString::fromStdString(Lower(mimeType)));
  if (!type.isValid())
    return {TypeLevel{{Lower(mimeType)}, {}}};
  std::vector<QString> chain{type.name()};
  for (const QString &ancestor : type.allAncestors())
    if (std::find(chain.begin(), chain.end(), ancestor) == chain.end())
      chain.push_back(ancestor);
  std::vector<TypeLevel> levels;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    TypeLevel level{NamesOf(db, chain[i]), {}};
    for (std::size_t j = 0; j < i; ++j)
      if (db.mimeTypeForName(chain[j]).inherits(chain[i]))
        level.heirs.push_back(j);
    levels.push_back(std::move(level));
  }
  return levels;
}

DesktopFile Refusal(DesktopFileKind kind, EntryFault fault) {
  DesktopFile read;
  read.kind = kind;
  read.fault = fault;
  return read;
}

DesktopFile ReadRefusal(const DesktopEntryFile &file) {
  DesktopFile read = Refusal(DesktopFileKind::Unreadable, EntryFault::ReadError);
  switch (file.readStatus()) {
  case ReadStatus::Missing:
    read.fault = EntryFault::NoSuchFile;
    break;
  case ReadStatus::NotRegular:
    read.fault = EntryFault::NotRegular;
    break;
  case ReadStatus::TooLarge:
    read.fault = EntryFault::TooLarge;
    break;
  case ReadStatus::Ok:
  case ReadStatus::Failed:
    read.error = file.readError();
    break;
  }
  return read;
}

// `available` tells whether a bare TryExec name is a program on PATH.
template <typename Available>
DesktopFile ReadDesktopFile(const std::string &path, const DesktopEntryFile &file,
                            Available available) {
  if (!file.failure().empty())
    return ReadRefusal(file);
  if (!file.hasEntryGroup())
    return Refusal(DesktopFileKind::Unreadable, EntryFault::NoEntryGroup);
  if (file.Value("Type") != "Application")
    return Refusal(DesktopFileKind::OtherType, EntryFault::None);
  if (file.Hidden())
    return Refusal(DesktopFileKind::NotLaunchable, EntryFault::Hidden);
  DesktopEntry entry;
  entry.FilePath = path;
  entry.DesktopId = fs::path(path).filename().string();
  entry.Name = file.Name();
  entry.Exec = file.Value("Exec");
  entry.Icon = file.Value("Icon");
  entry.WorkingDir = file.Value("Path");
  entry.Terminal = file.Value("Terminal") == "true";
  entry.StartupNotify = file.Boolean("StartupNotify");
  for (std::string &type : file.List("MimeType"))
    entry.MimeTypes.push_back(Lower(std::move(type)));
  if (entry.Exec.empty())
    return Refusal(DesktopFileKind::NotLaunchable, EntryFault::NoExec);
  // An entry whose TryExec program is not installed is to be ignored.
  if (const std::string tryExec = file.Value("TryExec");
      !tryExec.empty() &&
      !(tryExec.find('/') == std::string::npos ? available(tryExec) : ExecutableAt(tryExec))) {
    DesktopFile read = Refusal(DesktopFileKind::NotLaunchable, EntryFault::TryExecMissing);
    read.tryExec = tryExec;
    return read;
  }
  DesktopFile read;
  read.entry = std::move(entry);
  return read;
}

template <typename Available>
std::optional<DesktopEntry> ParseDesktopEntry(const std::string &path, Available available) {
  return ReadDesktopFile(path, DesktopEntryFile::Read(path), available).entry;
}

// The desktop-entry files under one applications folder. A subfolder that
// cannot be read is skipped; links to folders are not followed, so no loop is possible.
void CollectDesktopFiles(const fs::path &folder, std::vector<fs::path> &files) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeEc;
    if (it->is_directory(typeEc) && !it->is_symlink(typeEc))
      CollectDesktopFiles(it->path(), files);
    else if (it->path().extension() == ".desktop")
      files.push_back(it->path());
  }
}

} // namespace

struct XdgIndex::Data {
  // Where to look, as the environment said when the index was made.
  std::vector<std::string> dataDirs, configDirs, desktops;
  bool loaded = false; // the folders below read

  std::vector<std::string> ids; // installed desktop IDs, data folders' precedence order
  std::unordered_map<std::string, std::optional<DesktopEntry>> entries; // nullopt: hidden
  std::unordered_map<std::string, std::size_t> folderOf; // ID -> index of its data folder
  std::vector<AppsList> lists;                           // mimeapps.list files in lookup order

  std::optional<PathPrograms> pathPrograms;       // made on first use
  std::unordered_map<std::string, bool> runnable; // ID -> its Exec program is installed

  std::optional<std::unordered_map<std::string, std::string>> programToId; // canonical program

  PathPrograms &Programs() {
    if (!pathPrograms)
      pathPrograms.emplace();
    return *pathPrograms;
  }

  // An entry, with where each bare TryExec name was found on PATH remembered.
  std::optional<DesktopEntry> ReadEntry(const std::string &path) {
    return ParseDesktopEntry(path,
                             [this](const std::string &name) { return Programs().Has(name); });
  }

  // An entry that is there, not hidden, and whose program is installed: one whose
  // program is missing cannot open anything, so a default naming it is passed over.
  const DesktopEntry *Installed(const std::string &id) {
    const auto it = entries.find(id);
    if (it == entries.end() || !it->second)
      return nullptr;
    auto known = runnable.find(id);
    if (known == runnable.end())
      known = runnable.emplace(id, HasProgram(*it->second)).first;
    return known->second ? &*it->second : nullptr;
  }

  bool HasProgram(const DesktopEntry &e) {
    const std::vector<std::string> words = SplitShellWords(e.Exec);
    if (words.empty())
      return false;
    return words.front().find('/') == std::string::npos ? Programs().Has(words.front())
                                                        : ExecutableAt(words.front());
  }

  // Whether a list's addition or removal reaches this application.
  bool Reaches(const AppsList &list, const std::string &id) const {
    const auto it = folderOf.find(id);
    return it != folderOf.end() && it->second >= list.scope;
  }

  // Adds the applications that a list's removals for a type reach.
  void AddRemovals(const AppsList &list, const std::vector<std::string> &names,
                   std::set<std::string> &removed) const {
    for (const std::string &id : IdsFor(list.removed, names))
      if (Reaches(list, id))
        removed.insert(id);
  }

  // The applications associated with one type (by any of its names), most preferred first:
  // added associations file by file (each file's removals hiding what later files and the
  // entries add), then the entries that list the type. `removed` starts with what is
  // removed from the outset.
  std::vector<std::string> Associated(const std::vector<std::string> &names,
                                      std::set<std::string> removed) {
    std::vector<std::string> out;
    for (const AppsList &list : lists) {
      for (const std::string &id : IdsFor(list.added, names))
        if (!removed.count(id) && Reaches(list, id) && Installed(id) && !Contains(out, id))
          out.push_back(id);
      AddRemovals(list, names, removed);
    }
    for (const std::string &id : ids) {
      // The type first: most entries do not list it, and need no look for their program.
      const auto it = entries.find(id);
      if (it->second && ContainsAny(it->second->MimeTypes, names) && !removed.count(id) &&
          !Contains(out, id) && Installed(id))
        out.push_back(id);
    }
    return out;
  }

  // A default names an application for the type even when its entry does not list the
  // type (as a default set by hand does), unless an earlier file removed it or it is
  // removed from the outset.
  const DesktopEntry *DefaultFor(const std::vector<std::string> &names,
                                 const std::set<std::string> &removedAtFirst) {
    std::set<std::string> removed = removedAtFirst;
    for (const AppsList &list : lists) {
      for (const std::string &id : IdsFor(list.defaults, names))
        if (!removed.count(id))
          if (const DesktopEntry *e = Installed(id))
            return e;
      AddRemovals(list, names, removed);
    }
    const std::vector<std::string> associated = Associated(names, removedAtFirst);
    return associated.empty() ? nullptr : Installed(associated.front());
  }

  // The answer for a type: its own, else its nearest ancestor's. A removal for a type
  // holds, in every file, for the applications that would come to it through an
  // ancestor, be it by a default, an addition or an entry listing the ancestor.
  const DesktopEntry *DefaultThroughAncestors(const std::vector<TypeLevel> &levels) {
    for (const TypeLevel &level : levels) {
      std::set<std::string> removed;
      for (const std::size_t heir : level.heirs)
        for (const AppsList &list : lists)
          AddRemovals(list, levels[heir].names, removed);
      if (const DesktopEntry *e = DefaultFor(level.names, removed))
        return e;
    }
    return nullptr;
  }

  // Reads the installed entries and the mimeapps.list files.
  void Load() {
    for (std::size_t folder = 0; folder < dataDirs.size(); ++folder) {
      const fs::path apps = fs::path(dataDirs[folder]) / "applications";
      std::vector<fs::path> files;
      CollectDesktopFiles(apps, files);
      std::sort(files.begin(), files.end());
      for (const fs::path &file : files) {
        std::string id = file.lexically_relative(apps).string();
        std::replace(id.begin(), id.end(), '/', '-');
        if (entries.count(id)) // a folder of higher precedence already has it
          continue;
        std::optional<DesktopEntry> entry = ReadEntry(file.string());
        if (entry)
          entry->DesktopId = id;
        entries.emplace(id, std::move(entry));
        folderOf.emplace(id, folder);
        ids.push_back(id);
      }
    }

    // The user's and the administrator's lists reach every entry; one in a data folder
    // only the entries of that folder and the later ones.
    auto addLists = [&](const fs::path &folder, std::size_t scope) {
      for (const std::string &desktop : desktops)
        lists.push_back(
            ReadAppsList((folder / (desktop + "-mimeapps.list")).string(), true, scope));
      lists.push_back(ReadAppsList((folder / "mimeapps.list").string(), false, scope));
    };
    for (const std::string &dir : configDirs)
      addLists(dir, 0);
    for (std::size_t folder = 0; folder < dataDirs.size(); ++folder)
      addLists(fs::path(dataDirs[folder]) / "applications", folder);
  }
};

XdgIndex::XdgIndex() : d_(std::make_unique<Data>()) {
  d_->dataDirs = Folders(XdgDataHome(), XdgDataDirs());
  d_->configDirs = Folders(XdgConfigHome(), XdgConfigDirs());
  for (const QString &name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':'))
    if (!name.isEmpty())
      d_->desktops.push_back(Lower(name.toStdString()));
}

XdgIndex::Data &XdgIndex::Loaded() const {
  if (!d_->loaded) {
    d_->Load();
    d_->loaded = true;
  }
  return *d_;
}

XdgIndex::~XdgIndex() = default;
XdgIndex::XdgIndex(XdgIndex &&) noexcept = default;
XdgIndex &XdgIndex::operator=(XdgIndex &&) noexcept = default;

std::string XdgIndex::MimeTypeOf(const std::string &path) const {
  // The content is sniffed from a head read here, never by opening the path blindly: a
  // FIFO or a device would block or never end.
  constexpr std::size_t kSniffedBytes = 16384;
  const QMimeDatabase db;
  const QString name = QString::fromStdString(path);
  std::error_code ec;
  if (fs::is_directory(path, ec))
    return db.mimeTypeForName(QStringLiteral("inode/directory")).name().toStdString();
  if (const std::optional<std::string> head = ReadRegularFileHead(path, kSniffedBytes))
    return db
        .mimeTypeForFileNameAndData(name,
                                    QByteArray(head->data(), static_cast<qsizetype>(head->size())))
        .name()
        .toStdString();
  return db.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toStdString();
}

std::optional<DesktopEntry> XdgIndex::DefaultApplicationFor(const std::string &mimeType) const {
  if (const DesktopEntry *e = Loaded().DefaultThroughAncestors(TypeLevels(mimeType)))
    return *e;
  return std::nullopt;
}

std::optional<DesktopEntry> XdgIndex::EntryById(const std::string &desktopId) const {
  const auto it = Loaded().entries.find(desktopId);
  if (it == Loaded().entries.end())
    return std::nullopt;
  return it->second;
}

std::optional<DesktopEntry> XdgIndex::EntryRunning(const std::string &executablePath) const {
  if (!Loaded().programToId) {
    Loaded().programToId.emplace();
    for (const std::string &id : Loaded().ids) {
      const auto &e = Loaded().entries.at(id);
      if (!e)
        continue;
      const std::vector<std::string> words = SplitShellWords(e->Exec);
      if (words.empty())
        continue;
      std::optional<std::string> program = words.front();
      if (program->find('/') == std::string::npos)
        program = FindOnPath(*program);
      if (program)
        Loaded().programToId->emplace(Canonical(*program), id);
    }
  }
  std::optional<std::string> program = executablePath;
  if (executablePath.find('/') == std::string::npos)
    program = FindOnPath(executablePath);
  if (!program)
    return std::nullopt;
  const auto it = Loaded().programToId->find(Canonical(*program));
  if (it == Loaded().programToId->end())
    return std::nullopt;
  return EntryById(it->second);
}

std::optional<DesktopEntry> XdgIndex::ReadDesktopEntry(const std::string &path) {
  return ParseDesktopEntry(path,
                           [](const std::string &name) { return FindOnPath(name).has_value(); });
}

DesktopFile XdgIndex::ReadItemEntry(const std::string &path) {
  return ItemEntry(path, DesktopEntryFile::Read(path));
}

DesktopFile XdgIndex::ItemEntry(const std::string &path, const DesktopEntryFile &file) {
  return ReadDesktopFile(path, file,
                         [](const std::string &name) { return FindOnPath(name).has_value(); });
}

std::optional<DesktopEntry> XdgIndex::ReadEntry(const std::string &path) const {
  return d_->ReadEntry(path);
}

namespace {

// Where a field code stands in an Exec line: an argument of its own, inside a word, or in
// a quoted part of a word.
enum class CodePlace { Argument, InWord, Quoted };

// The values one field code stands for, each its own word where words stay apart; `taken`
// grows to the number of files the code took. A file list fits whole only where its
// files stay apart (an argument of its own, or a quoted part, where they are joined by
// blanks as a script's words); inside a plain word it takes the first file. Deprecated
// codes (%d %D %n %N %v %m) stand for nothing.
std::vector<std::string> ExpandCode(char code, CodePlace place, const DesktopEntry &entry,
                                    const std::vector<std::string> &files, std::size_t &taken) {
  const bool listFits = place != CodePlace::InWord;
  switch (code) {
  case '%':
    return {"%"};
  case 'F':
  case 'U':
    if (listFits) {
      taken = files.size();
      return files;
    }
    [[fallthrough]];
  case 'f':
  case 'u':
    if (files.empty())
      return {};
    taken = std::max<std::size_t>(taken, 1);
    return {files.front()};
  case 'c':
    return {entry.Name};
  case 'k':
    return {entry.FilePath};
  case 'i':
    if (place != CodePlace::Argument)
      return {entry.Icon};
    return entry.Icon.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{"--icon", entry.Icon};
  default:
    return {};
  }
}

bool IsKnownCode(char code) {
  return std::string_view("fFuUickdDnNvm%").find(code) != std::string_view::npos;
}

// A value that reads the same wherever a shell, or any script language, finds it: no
// quote, blank, backslash or operator. Bytes past ASCII are letters to every shell.
bool NeedsNoQuoting(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
  });
}

// A word with the codes inside it expanded; a "%" that ends it stays. A value in a quoted
// part, or anywhere in a word that a shell may read as its script, is taken only when it
// needs no quoting, else nothing and `refused` set: no quoting is right for a script nested
// in quotes of its own ("sh -c 'viewer %f'"). In the other words it is one argument.
std::optional<std::string> ExpandWord(const ShellWord &word, bool script, const DesktopEntry &entry,
                                      const std::vector<std::string> &files, std::size_t &taken,
                                      std::optional<ExecRefusal> &refused) {
  const std::string &text = word.text;
  std::string expanded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 == text.size()) {
      expanded += text[i];
      continue;
    }
    const bool quoted = word.quoted[i];
    const char code = text[++i];
    if (!IsKnownCode(code)) {
      refused = ExecRefusal{ExecRefusal::Why::UnknownCode, code};
      return std::nullopt;
    }
    const std::vector<std::string> values =
        ExpandCode(code, quoted ? CodePlace::Quoted : CodePlace::InWord, entry, files, taken);
    for (std::size_t v = 0; v < values.size(); ++v) {
      if ((quoted || script) && !NeedsNoQuoting(values[v])) {
        refused = ExecRefusal{quoted ? ExecRefusal::Why::ValueInsideQuotes
                                     : ExecRefusal::Why::ValueInsideScript,
                              code};
        return std::nullopt;
      }
      expanded += (v == 0 ? "" : " ") + values[v];
    }
  }
  return expanded;
}

// A program that runs the text given to its -c as a script.
bool IsShell(std::string_view word) {
  constexpr std::string_view kShells[] = {"sh",   "ash",  "bash", "rbash", "dash", "ksh", "mksh",
                                          "posh", "yash", "zsh",  "fish",  "csh",  "tcsh"};
  const std::string_view name = word.substr(word.rfind('/') + 1); // the whole word: no "/"
  return std::find(std::begin(kShells), std::end(kShells), name) != std::end(kShells);
}

// An option that hands a shell its script on the command line: -c alone or in a cluster
// ("-ec"), and the long forms ("--command=...").
bool IsScriptOption(std::string_view word) {
  if (word.starts_with("--"))
    return word.starts_with("--command") || word.starts_with("--init-command");
  return word.size() > 1 && word.front() == '-' && word.find('c') != std::string_view::npos;
}

// A known field code that is an argument of its own, which may stand for no argument or
// several. An unknown one is refused by the word's expansion.
bool IsArgumentCode(const ShellWord &word) {
  const std::string &text = word.text;
  return text.size() == 2 && text[0] == '%' && !word.quoted[0] && IsKnownCode(text[1]);
}

} // namespace

ExecLine ExecArguments(const DesktopEntry &entry, const std::vector<std::string> &files) {
  ExecLine line;
  std::size_t taken = 0; // files taken by a field code
  // A shell may come after a wrapper (env, a terminal's -e), and which word from its -c on
  // is the script is not worth guessing (more options, a script glued to its option).
  bool shell = false, script = false;
  for (const ShellWord &word : SplitShellWordsMarked(entry.Exec)) {
    script = script || (shell && IsScriptOption(word.text));
    shell = shell || IsShell(word.text);
    if (IsArgumentCode(word)) {
      std::vector<std::string> values =
          ExpandCode(word.text[1], CodePlace::Argument, entry, files, taken);
      line.argv.insert(line.argv.end(), std::make_move_iterator(values.begin()),
                       std::make_move_iterator(values.end()));
    } else if (std::optional<std::string> expanded =
                   ExpandWord(word, script, entry, files, taken, line.refused)) {
      line.argv.push_back(std::move(*expanded));
    } else {
      line.argv.clear();
      return line;
    }
  }
  if (!line.argv.empty())
    line.argv.insert(line.argv.end(), files.begin() + static_cast<std::ptrdiff_t>(taken),
                     files.end());
  return line;
}

} // namespace zarventa
