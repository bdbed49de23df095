#include "launch/config_file.h"

#include "launch/ini_document.h"
#include "launch/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

namespace zarventa {

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/')
    folder.push_back('/');
  return folder;
}

// Every missing folder on the way, each made private to the user as the XDG rules ask;
// a failure is left for the save to report with the file's name.
void MakeFolders(const std::string &folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
}

} // namespace

std::string IniFileName(Platform &platform) {
  const SettingsPlaces places = platform.Settings();
  if (!places.configFile.empty())
    return places.configFile;
  const std::string portable = WithSlash(platform.ExecutableFolder()) + "Zarventa.ini";
  if (places.userFolder.empty() || platform.FileExists(portable))
    return portable;
  return WithSlash(places.userFolder) + "Zarventa.ini";
}

std::string IniFileNameForSave(Platform &platform) {
  const std::string path = IniFileName(platform);
  const std::string userFolder = platform.Settings().userFolder;
  if (!userFolder.empty() && path == WithSlash(userFolder) + "Zarventa.ini")
    MakeFolders(WithSlash(userFolder));
  return path;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

} // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
  std::string_view s = text;
  bool hex = false;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    hex = true;
    s.remove_prefix(2);
  } else {
    while (!s.empty() && s.front() == ' ')
      s.remove_prefix(1);
    if (!s.empty() && (s.front() == '$' || s.front() == 'x' || s.front() == 'X')) {
      hex = true;
      s.remove_prefix(1);
    }
  }
  if (hex) {
    if (s.empty() || s.size() > 8)
      return defaultValue;
    std::uint32_t value = 0;
    for (char c : s) {
      const int d = HexDigit(c);
      if (d < 0)
        return defaultValue;
      value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
  }
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty())
    return defaultValue;
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9')
      return defaultValue;
    value = value * 10 + (c - '0');
    if (value > limit)
      return defaultValue;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::vector<std::string> SplitItemLine(std::string_view line) {
  // The line ends at a NUL, as a C string would: stepping over nothing there would
  // otherwise never end.
  if (const auto nul = line.find('\0'); nul != std::string_view::npos)
    line = line.substr(0, nul);
  const auto code = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
  std::vector<std::string> fields;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && code(i) >= 1 && code(i) <= 32)
      ++i;
  };
  skipBlanks();
  while (i < line.size()) {
    std::string field;
    if (line[i] == '"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(line[i++]);
      }
    } else {
      const std::size_t start = i;
      while (i < line.size() && line[i] != ',' && code(i) > 32)
        ++i;
      field.assign(line.substr(start, i - start));
    }
    fields.push_back(std::move(field));
    skipBlanks();
    if (i < line.size() && line[i] == ',') {
      ++i;
      skipBlanks();
    }
  }
  return fields;
}

namespace {

void AppendQuoted(std::string &out, std::string_view text) {
  out.push_back('"');
  for (auto quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
    out.append(text.substr(0, quote + 1));
    out.push_back('"');
    text.remove_prefix(quote + 1);
  }
  out.append(text);
  out.push_back('"');
}

} // namespace

namespace {

void ComposeItemLineInto(const TMyRec &rec, std::string &line) {
  line.clear();
  AppendQuoted(line, rec.Title);
  line.push_back(',');
  AppendQuoted(line, rec.Path);
  line.push_back(',');
  AppendQuoted(line, rec.CmdLin);
  line.push_back(',');
  line.append(rec.Term);
  line.push_back(',');
  line.append(rec.TermStart);
  line.push_back(',');
  line.append(rec.TermEnd);
}

} // namespace

std::string ComposeItemLine(const TMyRec &rec) {
  std::string line;
  line.reserve(rec.Title.size() + rec.Path.size() + rec.CmdLin.size() + rec.Term.size() +
               rec.TermStart.size() + rec.TermEnd.size() + 12);
  ComposeItemLineInto(rec, line);
  return line;
}

TMyRec RecordFromFields(const std::vector<std::string> &fields) {
  const auto at = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  return TMyRec{at(0), at(1), at(2), at(3), at(4), at(5)};
}

namespace {

enum class ReadOutcome { Ok, Missing, Failed };

// Only a regular file is read: a FIFO or a device named like the file must not block
// or flood the reader.
ReadOutcome ReadWholeFile(const std::string &path, std::string &bytes,
                          struct stat *info = nullptr) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadOutcome::Failed;
  }
  // Read straight into the string; a file that grows meanwhile is read to its end.
  std::size_t size = 0;
  bytes.resize(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 4096);
  for (;;) {
    if (size == bytes.size())
      bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ::close(fd);
      bytes.clear();
      return ReadOutcome::Failed;
    }
    if (n == 0)
      break;
    size += static_cast<std::size_t>(n);
  }
  bytes.resize(size);
  ::close(fd);
  if (info)
    *info = st;
  return ReadOutcome::Ok;
}

std::unique_ptr<IniDocument> LoadDocument(const std::string &path) {
  std::string bytes;
  if (ReadWholeFile(path, bytes) != ReadOutcome::Ok)
    return std::make_unique<IniDocument>();
  return std::make_unique<IniDocument>(std::move(bytes));
}

} // namespace

ConfigReader::ConfigReader(const std::string &path) : doc_(LoadDocument(path)) {}

ConfigReader::~ConfigReader() = default;

std::string ConfigReader::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
  return doc_->ReadString(section, key, defaultValue);
}

std::int32_t ConfigReader::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t defaultValue) const {
  const auto value = doc_->Find(section, key);
  return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

std::int64_t ConfigReader::HighestNumberedKey(std::string_view section) const {
  return doc_->HighestNumberedKey(section).value_or(0);
}

std::int32_t ConfigReader::LastGroupIndex(std::int32_t grpCount) const {
  constexpr std::int32_t kAlwaysVisited = 1023;
  if (grpCount <= kAlwaysVisited)
    return grpCount;
  std::int64_t highest = kAlwaysVisited;
  if (const auto name = doc_->HighestNumberedKey("GroupName"))
    highest = std::max(highest, *name);
  if (const auto section = doc_->HighestNumberedSection("Group"))
    highest = std::max(highest, *section);
  return static_cast<std::int32_t>(std::min<std::int64_t>(grpCount, highest));
}

Configuration ReadConfiguration(const ConfigReader &reader) {
  Configuration config;
  config.Wait = reader.ReadInteger("Config", "Wait", 5);
  const std::int32_t last = reader.LastGroupIndex(reader.ReadInteger("Config", "Grp_Count", -1));
  for (std::int32_t g = 0; g <= last; ++g) {
    const std::string index = std::to_string(g);
    const std::string section = "Group" + index;
    SavedGroup group;
    group.Name = reader.ReadString("GroupName", index, section);
    const std::int64_t count = std::min<std::int64_t>(reader.ReadInteger(section, "Prg_Count", 0),
                                                      reader.HighestNumberedKey(section));
    for (std::int64_t p = 1; p <= count; ++p) {
      const std::string line = reader.ReadString(section, std::to_string(p), "");
      if (!line.empty())
        group.Items.push_back(RecordFromFields(SplitItemLine(line)));
    }
    config.Groups.push_back(std::move(group));
  }
  config.GrpCount = static_cast<std::int32_t>(config.Groups.size()) - 1;
  config.StrtGrp = reader.ReadInteger("Config", "StrtGrp", 0);
  config.Intval = reader.ReadInteger("Config", "Intval", 0);
  return config;
}

namespace {

// The file a save replaces: a symbolic link is followed to its target, so the link
// itself stays.
std::string FinalTarget(const std::string &path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return current;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size())
      return current;
    target.resize(static_cast<std::size_t>(n));
    if (target.front() != '/') {
      const auto slash = current.rfind('/');
      target = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
    }
    current = std::move(target);
  }
  return current;
}

std::string FolderOf(const std::string &path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Temporary file beside the target, written, flushed, given the old file's mode and
// owner, then renamed over the target; on any failure it is removed again.
bool ReplaceFile(const std::string &target, std::string_view bytes,
                 const std::optional<struct stat> &old) {
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0)
    return false;
  const mode_t mode = old ? (old->st_mode & 07777) : (0666 & ~CurrentUmask());
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
  if (ok && old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
    // Best effort: only a privileged process may give the file back to its owner.
    (void)!::fchown(fd, old->st_uid, old->st_gid);
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

} // namespace

SaveResult SaveConfiguration(const std::string &path, const Configuration &config) {
  const SaveResult refused{false, path + " に書き込めません"};
  const std::string target = FinalTarget(path);

  std::string bytes;
  std::optional<struct stat> old;
  struct stat st {};
  switch (ReadWholeFile(target, bytes, &st)) {
  case ReadOutcome::Ok:
    old = st;
    break;
  case ReadOutcome::Missing:
    break;
  case ReadOutcome::Failed:
    // A file we cannot read is one we must not replace with only our own keys.
    return refused;
  }

  IniDocument doc(std::move(bytes));
  std::string line; // reused: one buffer for every item line
  doc.WriteString("Config", "Grp_Count", std::to_string(config.GrpCount));
  doc.WriteString("Config", "StrtGrp", std::to_string(config.StrtGrp));
  doc.WriteString("Config", "Intval", std::to_string(config.Intval));
  doc.WriteString("Config", "Wait", std::to_string(config.Wait));
  for (std::size_t g = 0; g < config.Groups.size(); ++g) {
    const SavedGroup &group = config.Groups[g];
    const std::string index = std::to_string(g);
    const std::string section = "Group" + index;
    doc.WriteString("GroupName", index, group.Name);
    doc.WriteString(section, "Prg_Count", std::to_string(group.Items.size()));
    for (std::size_t p = 0; p < group.Items.size(); ++p) {
      ComposeItemLineInto(group.Items[p], line);
      doc.WriteString(section, std::to_string(p + 1), line);
    }
  }

  if (!ReplaceFile(target, doc.Serialize(), old))
    return refused;
  return {};
}

} // namespace zarventa
