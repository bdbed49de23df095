/*
 * Turns the ini document into groups, items and settings, and writes them back into it. A
 * ConfigReader loads the file once; ReadConfiguration then takes the group names, and for each
 * group its item lines and their options, from that one reader. SaveConfiguration does not use a
 * reader: it loads the file afresh, updates that document and has the file replaced. Groups are
 * numbered from 0 and items from 1, and Grp_Count holds the last group's index while Prg_Count
 * holds a number of items.
 */
#include "launch/config_file.h"

#include "launch/atomic_file.h"
#include "launch/ini_document.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <unordered_set>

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

// Up to eight hexadecimal digits, taken as the bits of a 32-bit integer.
std::optional<std::int32_t> HexValue(std::string_view s) {
  // Eight digits fill exactly 32 bits, so the sum below cannot overflow.
  if (s.empty() || s.size() > 8)
    return std::nullopt;
  std::uint32_t value = 0;
  for (char c : s) {
    const int d = HexDigit(c);
    if (d < 0)
      return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  // The top bit becomes the sign: "FFFFFFFF" gives -1.
  return static_cast<std::int32_t>(value);
}

// Decimal digits after an optional sign, within the 32-bit range.
std::optional<std::int32_t> DecimalValue(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Also reached by a sign with nothing after it.
  if (s.empty())
    return std::nullopt;
  // The negative side reaches one further, so "-2147483648" converts and "2147483648" does not.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after every digit, which keeps value far inside 64 bits however long the text is.
    if (value > limit)
      return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
  // "0x" counts as a hexadecimal mark only at the very start, before blanks are skipped.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    return HexValue(text.substr(2)).value_or(defaultValue);
  // Only leading blanks are dropped: "12 " fails at its last character and gives defaultValue. So
  // does " 0x1F", which is read as decimal from here on and fails at the x, while " $1F" gives 31.
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  const bool hex = !s.empty() && (s.front() == '$' || s.front() == 'x' || s.front() == 'X');
  return (hex ? HexValue(s.substr(1)) : DecimalValue(s)).value_or(defaultValue);
}

namespace {

std::unique_ptr<IniDocument> LoadDocument(const std::string &path, bool &usable) {
  FileContents contents = ReadRegularFile(path, kMaxConfigFileSize);
  // A missing file counts as usable, so it gives defaults without a message.
  usable = contents.status == ReadStatus::Ok || contents.status == ReadStatus::Missing;
  if (contents.status == ReadStatus::TooLarge)
    std::fprintf(stderr, "Zarventa: %s is larger than %llu MiB and is not read\n", path.c_str(),
                 static_cast<unsigned long long>(kMaxConfigFileSize >> 20));
  else if (!usable)
    std::fprintf(stderr, "Zarventa: cannot read %s: %s\n", path.c_str(),
                 ReadFailureReason(contents).c_str());
  // Even a failed read yields an empty document, so doc_ is never null and the lookups need no
  // test.
  if (contents.status != ReadStatus::Ok)
    return std::make_unique<IniDocument>();
  return std::make_unique<IniDocument>(std::move(contents.bytes));
}

} // namespace

std::string GroupSection(std::int64_t index) {
  return "Group" + std::to_string(index);
}

ConfigReader::ConfigReader(const std::string &path)
    : path_(path), doc_(LoadDocument(path, usable_)) {}

// Defined here because the header only declares IniDocument, and unique_ptr needs the complete
// type to delete it.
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
  // The default serves twice: for a missing key and for a value that does not convert.
  return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

std::int64_t ConfigReader::HighestNumberedKey(std::string_view section) const {
  return doc_->HighestNumberedKey(section).value_or(0);
}

std::vector<NumberedValue> ConfigReader::NumberedValues(std::string_view section,
                                                        std::int64_t last) const {
  return doc_->NumberedValues(section, last);
}

std::unordered_map<std::int64_t, ItemOptions>
ConfigReader::OptionsOf(std::string_view section) const {
  std::unordered_map<std::int64_t, ItemOptions> options;
  // Keys that ParseOptionKey does not recognise are passed over. The map entry is created by an
  // item's first option, and its further options are added to the same record.
  for (const auto &[key, value] : doc_->NamedValues(section))
    if (const auto option = ParseOptionKey(key))
      ReadOption(option->second, value, options[option->first]);
  return options;
}

std::int32_t ConfigReader::LastGroupIndex(std::int32_t grpCount) const {
  constexpr std::int32_t kAlwaysVisited = 1023;
  // Small counts, negative ones included, are returned without searching the document.
  if (grpCount <= kAlwaysVisited)
    return grpCount;
  std::int64_t highest = kAlwaysVisited;
  // Names and sections are both searched, since a group may have only one of the two.
  if (const auto name = doc_->HighestNumberedKey("GroupName"))
    highest = std::max(highest, *name);
  for (const std::int64_t section : doc_->NumberedSections("Group"))
    highest = std::max(highest, section);
  // A Grp_Count of 2000000 in a file whose highest group is 1500 gives 1500, and 1023 if no group
  // lies beyond that. The minimum is taken in 64 bits, so a huge key number is cut down before the
  // cast.
  return static_cast<std::int32_t>(std::min<std::int64_t>({grpCount, highest, kMaxGroupIndex}));
}

namespace {

// A start may read the names twice (for --group, then for its window): the cut is said
// once a run for each file.
void SayGroupsCut(const std::string &path) {
  // Shared by all readers in the process, hence the lock; insert reports true only the first time
  // a path is seen.
  static std::mutex mutex;
  static std::set<std::string> said;
  const std::lock_guard lock(mutex);
  if (said.insert(path).second)
    std::fprintf(stderr, "Zarventa: %s: groups after group %d are ignored\n", path.c_str(),
                 kMaxGroupIndex);
}

} // namespace

std::vector<std::string> ReadGroupNames(const ConfigReader &reader, MissingGroupName missing) {
  const std::int32_t grpCount = reader.ReadInteger("Config", "Grp_Count", -1);
  const std::int32_t last = reader.LastGroupIndex(grpCount);
  // A Grp_Count of exactly kMaxGroupIndex loses nothing and is not reported.
  if (last == kMaxGroupIndex && grpCount > last)
    SayGroupsCut(reader.Path());
  std::vector<std::string> names;
  // A Grp_Count below -1 would make last + 1 negative, and the cast would turn that into an
  // enormous size.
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
  auto options = reader.OptionsOf(section);
  items.reserve(lines.size());
  for (const auto &[key, line] : lines) {
    // From here a position in items may differ from the stored number, which is why the options
    // are looked up by key and not by position.
    if (line.empty())
      continue;
    items.push_back(ParseItemLine(line));
    if (const auto found = options.find(key); found != options.end())
      items.back().Options = std::move(found->second);
  }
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
  // Taken from the groups really read, not from the stored Grp_Count, so a count that was cut or
  // below -1 does not survive into the next save.
  config.GrpCount = static_cast<std::int32_t>(config.Groups.size()) - 1;
  config.StrtGrp = reader.ReadInteger("Config", "StrtGrp", 0);
  config.Intval = reader.ReadInteger("Config", "Intval", 0);
  return config;
}

namespace {

// An option key in lower case, as the document matches key names.
std::string OptionKeyName(std::int64_t item, std::string_view name) {
  // Item 3 with the name "AbC" gives "3.abc". Both the keys written and the keys found in the file
  // pass through here, so a difference in case alone does not make a key look stale.
  std::string key = std::to_string(item) + ".";
  for (const char c : name)
    key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return key;
}

// Every option key of the section that the save did not write belongs to an item that
// moved or is gone, and would otherwise come back with whatever item takes its number.
void RemoveStaleOptions(IniDocument &doc, std::string_view section,
                        const std::unordered_set<std::string> &written) {
  const auto stale = [&written](std::string_view name) {
    const auto option = ParseOptionKey(name);
    // A name that is no option key is never stale, so the other keys of the section stay.
    return option && !written.contains(OptionKeyName(option->first, option->second));
  };
  const auto keys = doc.NamedValues(section);
  // RemoveKeys is called only when there is something to remove.
  if (std::any_of(keys.begin(), keys.end(), [&](const auto &key) { return stale(key.first); }))
    doc.RemoveKeys(section, stale);
}

void WriteItemOptions(IniDocument &doc, const std::string &section, const SavedGroup &group) {
  std::unordered_set<std::string> written;
  for (std::size_t p = 0; p < group.Items.size(); ++p) {
    // The same number as the key of the item's line, which ties the options to it when the file is
    // read again.
    const auto number = static_cast<std::int64_t>(p + 1);
    for (const auto &[name, value] : StoredOptions(group.Items[p].Options)) {
      doc.WriteString(section, std::to_string(number) + "." + name, value);
      written.insert(OptionKeyName(number, name));
    }
  }
  // Must wait until the options of all items are in written; run earlier, it would remove the keys
  // of items not yet reached.
  RemoveStaleOptions(doc, section, written);
}

// The sections of groups beyond the last one saved keep their lines, as the file always
// has, but not their options.
void RemoveOptionsBeyond(IniDocument &doc, std::size_t groups) {
  // With nothing listed as written, every option key of the section counts as stale.
  const std::unordered_set<std::string> none;
  for (const std::int64_t index : doc.NumberedSections("Group"))
    if (index >= std::int64_t(groups))
      RemoveStaleOptions(doc, GroupSection(index), none);
}

// The fixed order of a save; keys whose stored value is already the one written keep their
// bytes (WriteString compares).
void WriteConfiguration(IniDocument &doc, const Configuration &config) {
  // Written as given, not derived from Groups: the caller keeps it at Groups.size() - 1, or a
  // later read would stop short of the last groups or go beyond them.
  doc.WriteString("Config", "Grp_Count", std::to_string(config.GrpCount));
  doc.WriteString("Config", "StrtGrp", std::to_string(config.StrtGrp));
  doc.WriteString("Config", "Intval", std::to_string(config.Intval));
  doc.WriteString("Config", "Wait", std::to_string(config.Wait));
  std::string line;
  for (std::size_t g = 0; g < config.Groups.size(); ++g) {
    const SavedGroup &group = config.Groups[g];
    const std::string section = GroupSection(static_cast<std::int64_t>(g));
    doc.WriteString("GroupName", std::to_string(g), group.Name);
    doc.WriteString(section, "Prg_Count", std::to_string(group.Items.size()));
    for (std::size_t p = 0; p < group.Items.size(); ++p) {
      ComposeItemLine(group.Items[p], line);
      doc.WriteString(section, std::to_string(p + 1), line);
    }
    WriteItemOptions(doc, section, group);
  }
  RemoveOptionsBeyond(doc, config.Groups.size());
}

} // namespace

SaveResult SaveConfiguration(const std::string &path, const Configuration &config,
                             const std::string &from) {
  // Both names are resolved before they are compared, so a `from` that reaches the same file
  // through a symbolic link is still treated as a replacement.
  const std::string target = FinalTarget(path);
  const std::string source = from.empty() ? target : FinalTarget(from);
  // A file we cannot read is one we must not replace with only our own keys.
  FileContents contents = ReadRegularFile(source, kMaxConfigFileSize);
  if (contents.status == ReadStatus::NotRegular || contents.status == ReadStatus::TooLarge)
    return {false, path, 0, contents.status};
  // Missing goes on with empty bytes, so the save builds a new file.
  if (contents.status != ReadStatus::Ok && contents.status != ReadStatus::Missing)
    return {false, path, contents.error};
  // False when the contents came from another file: the write check is then skipped, and
  // ReplaceFile gets null, so the mode and owner of the defaults file are not carried over.
  const bool replacing = source == target && contents.status == ReadStatus::Ok;
  // One we may not write is not ours to replace through its folder.
  if (const WriteResult allowed = replacing ? MayReplace(target) : WriteResult{}; !allowed)
    return {false, path, allowed.error};
  // Only bytes is moved out; contents.info is still needed for ReplaceFile below.
  IniDocument doc(std::move(contents.bytes));
  WriteConfiguration(doc, config);
  if (const WriteResult written =
          ReplaceFile(target, doc.Serialize(), replacing ? &contents.info : nullptr);
      !written)
    return {false, path, written.error};
  return {};
}

} // namespace zarventa
