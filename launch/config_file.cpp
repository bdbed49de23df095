#include "launch/config_file.h"

#include "launch/atomic_file.h"
#include "launch/ini_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace zarventa {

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

namespace {

std::unique_ptr<IniDocument> LoadDocument(const std::string &path, bool &usable,
                                          std::optional<FileIdentity> &identity) {
  FileContents contents = ReadRegularFile(path, kMaxConfigFileSize);
  usable = contents.status == ReadStatus::Ok || contents.status == ReadStatus::Missing;
  if (contents.status == ReadStatus::TooLarge)
    std::fprintf(stderr, "Zarventa: %s is larger than %llu MiB and is not read\n", path.c_str(),
                 static_cast<unsigned long long>(kMaxConfigFileSize >> 20));
  else if (!usable)
    std::fprintf(stderr, "Zarventa: cannot read %s: %s\n", path.c_str(),
                 ReadFailureReason(contents).c_str());
  if (contents.status != ReadStatus::Ok)
    return std::make_unique<IniDocument>();
  identity = IdentityOf(contents.info);
  return std::make_unique<IniDocument>(std::move(contents.bytes));
}

} // namespace

std::string GroupSection(std::int64_t index) {
  return "Group" + std::to_string(index);
}

ConfigReader::ConfigReader(const std::string &path)
    : path_(path), doc_(LoadDocument(path, usable_, identity_)) {}

ConfigReader::~ConfigReader() = default;

std::string ConfigReader::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
  return doc_->ReadString(section, key, defaultValue);
}

std::optional<std::string_view> ConfigReader::Find(std::string_view section,
                                                   std::string_view key) const {
  return doc_->Find(section, key);
}

std::int32_t ConfigReader::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t defaultValue) const {
  const auto value = doc_->Find(section, key);
  return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

std::int64_t ConfigReader::HighestNumberedKey(std::string_view section) const {
  return doc_->HighestNumberedKey(section).value_or(0);
}

std::vector<NumberedValue> ConfigReader::NumberedValues(std::string_view section,
                                                        std::int64_t last) const {
  return doc_->NumberedValues(section, last);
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
  return static_cast<std::int32_t>(std::min<std::int64_t>({grpCount, highest, kMaxGroupIndex}));
}

std::vector<std::string> ReadGroupNames(const ConfigReader &reader, MissingGroupName missing) {
  const std::int32_t grpCount = reader.ReadInteger("Config", "Grp_Count", -1);
  const std::int32_t last = reader.LastGroupIndex(grpCount);
  if (last == kMaxGroupIndex && grpCount > last)
    std::fprintf(stderr, "Zarventa: %s: groups after group %d are ignored\n", reader.Path().c_str(),
                 kMaxGroupIndex);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(std::max(last + 1, 0)));
  for (std::int32_t g = 0; g <= last; ++g) {
    const std::string index = std::to_string(g);
    names.push_back(reader.ReadString("GroupName", index,
                                      missing == MissingGroupName::Empty ? "" : GroupSection(g)));
  }
  return names;
}

std::vector<TMyRec> ReadGroupItems(const ConfigReader &reader, std::int64_t groupIndex) {
  const std::string section = GroupSection(groupIndex);
  std::vector<TMyRec> items;
  const std::int32_t count = reader.ReadInteger(section, "Prg_Count", 0);
  const auto lines = reader.NumberedValues(section, count);
  items.reserve(lines.size());
  for (const auto &[key, line] : lines)
    if (!line.empty())
      items.push_back(ParseItemLine(line));
  return items;
}

Configuration ReadConfiguration(const ConfigReader &reader) {
  Configuration config;
  config.Wait = reader.ReadInteger("Config", "Wait", 5);
  std::vector<std::string> names = ReadGroupNames(reader, MissingGroupName::SectionName);
  config.Groups.reserve(names.size());
  for (std::size_t g = 0; g < names.size(); ++g)
    config.Groups.push_back(
        {std::move(names[g]), ReadGroupItems(reader, static_cast<std::int64_t>(g))});
  config.GrpCount = static_cast<std::int32_t>(config.Groups.size()) - 1;
  config.StrtGrp = reader.ReadInteger("Config", "StrtGrp", 0);
  config.Intval = reader.ReadInteger("Config", "Intval", 0);
  return config;
}

bool AddFallbackGroup(Configuration &config) {
  if (!config.Groups.empty())
    return false;
  config.Groups.push_back({std::string(kFallbackGroupName), {}});
  config.GrpCount = 0;
  return true;
}

namespace {

// The items of one group as last written, packed into one buffer: per item its six
// fields, each as its length followed by its text. Every save compares each item with
// them; one buffer read in order is less memory to walk than a second set of records whose
// texts lie all over the heap. The comparison is exact, so no edit can go unwritten.
class KeptItems {
public:
  std::size_t Count() const { return count_; }

  // Calls onChanged(index, item) for each of items that differs from the one kept at its
  // index (all of those beyond the ones kept), and keeps items from then on.
  template <typename OnChanged> void Update(const std::vector<TMyRec> &items, OnChanged onChanged);

private:
  // Wide enough for any field, so that every group can be kept.
  using Length = std::size_t;

  static std::array<const std::string *, 6> Fields(const TMyRec &rec) {
    return {&rec.Title, &rec.Path, &rec.CmdLin, &rec.Term, &rec.TermStart, &rec.TermEnd};
  }
  static std::size_t PackedSize(const TMyRec &rec);
  static void Pack(const TMyRec &rec, char *out);
  // Whether the item packed at kept is rec; kept moves past it either way.
  static bool Same(const char *&kept, const TMyRec &rec);

  std::string packed_;
  std::size_t count_ = 0; // the items last written, all of them packed
};

std::size_t KeptItems::PackedSize(const TMyRec &rec) {
  std::size_t size = 0;
  for (const std::string *field : Fields(rec))
    size += sizeof(Length) + field->size();
  return size;
}

void KeptItems::Pack(const TMyRec &rec, char *out) {
  for (const std::string *field : Fields(rec)) {
    const Length length = field->size();
    std::memcpy(out, &length, sizeof length);
    out += sizeof length;
    out = std::copy_n(field->data(), field->size(), out);
  }
}

bool KeptItems::Same(const char *&kept, const TMyRec &rec) {
  // Each field is stepped over, whether an earlier one differed or not.
  const auto sameField = [&kept](const std::string &field) {
    Length length = 0;
    std::memcpy(&length, kept, sizeof length);
    kept += sizeof length;
    const bool same = length == field.size() && std::memcmp(field.data(), kept, length) == 0;
    kept += length;
    return same;
  };
  bool same = sameField(rec.Title);
  same = sameField(rec.Path) && same;
  same = sameField(rec.CmdLin) && same;
  same = sameField(rec.Term) && same;
  same = sameField(rec.TermStart) && same;
  return sameField(rec.TermEnd) && same;
}

template <typename OnChanged>
void KeptItems::Update(const std::vector<TMyRec> &items, OnChanged onChanged) {
  // A changed item that packs to the size of the one it replaces is overwritten where it
  // is. Otherwise the buffer is rebuilt: the stretches of unchanged items are copied over
  // whole, the changed items packed anew.
  std::string rebuilt;
  bool rebuilding = false;
  std::size_t at = 0;       // where the kept item of the current index starts
  std::size_t copiedTo = 0; // how far packed_ went into rebuilt
  for (std::size_t p = 0; p < items.size(); ++p) {
    const TMyRec &item = items[p];
    const std::size_t start = at;
    if (p < count_) {
      const char *kept = packed_.data() + at;
      const bool same = Same(kept, item);
      at = static_cast<std::size_t>(kept - packed_.data());
      if (same)
        continue;
    }
    onChanged(p, item);
    const std::size_t size = PackedSize(item);
    if (p < count_ && size == at - start) {
      Pack(item, packed_.data() + start);
      continue;
    }
    if (!rebuilding) {
      rebuilding = true;
      rebuilt.reserve(packed_.size() + size);
    }
    rebuilt.append(packed_, copiedTo, start - copiedTo);
    rebuilt.resize(rebuilt.size() + size);
    Pack(item, rebuilt.data() + rebuilt.size() - size);
    copiedTo = at;
  }
  // Kept items beyond the new count are dropped.
  if (rebuilding) {
    rebuilt.append(packed_, copiedTo, at - copiedTo);
    packed_ = std::move(rebuilt);
  } else {
    packed_.resize(at);
  }
  count_ = items.size();
}

struct KeptGroup {
  std::string name;
  KeptItems items;
};

} // namespace

// The configuration the document was last written from.
struct ConfigFile::Written {
  std::int32_t GrpCount = 0;
  std::int32_t StrtGrp = 0;
  std::int32_t Intval = 0;
  std::int32_t Wait = 0;
  std::vector<KeptGroup> groups;
};

// Writes in the fixed order. Without a configuration last written the document's values
// are only known as text, and every key is compared with what is stored.
void ConfigFile::Write(const Configuration &config) {
  IniDocument &doc = *doc_;
  const bool known = written_ != nullptr;
  if (!known)
    written_ = std::make_unique<Written>();
  Written &last = *written_;
  const auto number = [&](std::string_view section, std::string_view key, std::int32_t value,
                          std::int32_t &before) {
    if (!known || before != value)
      doc.WriteString(section, key, std::to_string(value));
    before = value;
  };
  number("Config", "Grp_Count", config.GrpCount, last.GrpCount);
  number("Config", "StrtGrp", config.StrtGrp, last.StrtGrp);
  number("Config", "Intval", config.Intval, last.Intval);
  number("Config", "Wait", config.Wait, last.Wait);

  std::string line; // reused: one buffer for every item line that changed
  const std::size_t groupsBefore = last.groups.size();
  last.groups.resize(config.Groups.size());
  for (std::size_t g = 0; g < config.Groups.size(); ++g) {
    const SavedGroup &group = config.Groups[g];
    KeptGroup &before = last.groups[g];
    const bool groupKnown = g < groupsBefore;
    const std::string section = GroupSection(static_cast<std::int64_t>(g));
    if (!groupKnown || before.name != group.Name) {
      doc.WriteString("GroupName", std::to_string(g), group.Name);
      before.name = group.Name;
    }
    if (!groupKnown || before.items.Count() != group.Items.size())
      doc.WriteString(section, "Prg_Count", std::to_string(group.Items.size()));
    before.items.Update(group.Items, [&](std::size_t p, const TMyRec &rec) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, p + 1).ptr;
      const std::string_view key(digits, static_cast<std::size_t>(end - digits));
      // A stored text reads back clean, so one that matches is what a write would leave.
      const auto stored = doc.Find(section, key);
      if (stored && IsComposedItemLine(*stored, rec))
        return;
      ComposeItemLineInto(rec, line);
      doc.WriteString(section, key, line);
    });
  }
}

ConfigFile::ConfigFile() = default;
ConfigFile::~ConfigFile() = default;

void ConfigFile::Forget() {
  target_.clear();
  identity_ = {};
  doc_.reset();
  written_.reset();
}

Configuration ConfigFile::Read(const std::string &path) {
  Forget();
  ConfigReader reader(path);
  Configuration config = ReadConfiguration(reader);
  if (reader.identity_) {
    target_ = FinalTarget(path);
    identity_ = *reader.identity_;
    doc_ = std::move(reader.doc_);
  }
  return config;
}

bool ConfigFile::StillCurrent(const std::string &target, struct stat &old) const {
  return doc_ && target == target_ && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
         IdentityOf(old) == identity_;
}

SaveResult ConfigFile::Save(const std::string &path, const Configuration &config) {
  SaveResult refused{false, path + " に書き込めません"};
  const std::string target = FinalTarget(path);

  struct stat old {};
  bool replacing = true;
  if (!StillCurrent(target, old)) {
    Forget();
    // A file we cannot read is one we must not replace with only our own keys.
    FileContents contents = ReadRegularFile(target, kMaxConfigFileSize);
    if (contents.status != ReadStatus::Ok && contents.status != ReadStatus::Missing)
      return refused;
    replacing = contents.status == ReadStatus::Ok;
    old = contents.info;
    doc_ = std::make_unique<IniDocument>(std::move(contents.bytes));
  }
  // One we may not write is not ours to replace through its folder.
  if (replacing && !MayReplace(target)) {
    Forget();
    return refused;
  }

  // From here the document and the configuration written hold what the file may not: any
  // way out but a save that took (a refusal, an exception) forgets them both.
  struct ForgetUnlessKept {
    ConfigFile &file;
    bool keep = false;
    ~ForgetUnlessKept() {
      if (!keep)
        file.Forget();
    }
  } guard{*this};

  Write(config);
  std::string built;
  const std::vector<std::string_view> pieces = doc_->SerializedPieces(built);
  std::optional<FileIdentity> replaced;
  if (!ReplaceFile(target, pieces, replacing ? &old : nullptr, &replaced))
    return refused;
  // Only bytes written as they stand (plain UTF-8, no text built) are what a parse of the
  // new file would hold line for line; a file moved to another encoding is read again.
  if (replaced && built.empty()) {
    target_ = target;
    identity_ = *replaced;
    guard.keep = true;
  }
  return {};
}

SaveResult SaveConfiguration(const std::string &path, const Configuration &config) {
  return ConfigFile().Save(path, config);
}

} // namespace zarventa
