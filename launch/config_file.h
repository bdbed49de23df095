// The configuration file Zarventa.ini: its name, reading texts and integers by section
// and key, the walks over its groups and items, and the save of the whole configuration.
#pragma once

#include "launch/atomic_file.h"
#include "launch/item_line.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarventa {

class IniDocument;
struct NumberedValue;

// The integer rules every integer read follows; text that does not convert gives
// defaultValue.
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);

// No real configuration comes near this; a larger file is not read at all.
inline constexpr std::uint64_t kMaxConfigFileSize = std::uint64_t{256} << 20;
// Groups beyond this index are never visited, whatever Grp_Count says.
inline constexpr std::int32_t kMaxGroupIndex = 65535;

// One read operation: the file is read and parsed once when constructed, and every
// lookup after that is answered from memory. A missing file reads as empty, so every
// lookup gives its default; so does a file that is there but cannot be used (unreadable,
// not a regular file, larger than kMaxConfigFileSize), which is said on standard error.
class ConfigReader {
public:
  explicit ConfigReader(const std::string &path);
  ~ConfigReader();
  ConfigReader(const ConfigReader &) = delete;
  ConfigReader &operator=(const ConfigReader &) = delete;

  // False for a file that is there but could not be used.
  bool Usable() const { return usable_; }
  const std::string &Path() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // The stored value without a copy, valid while the reader lives; nothing when missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  // The highest key of the section that is a plain decimal number (as the program
  // writes them), or 0 when there is none.
  std::int64_t HighestNumberedKey(std::string_view section) const;
  // The keys 1..last that the section holds spelled as plain decimal numbers, in
  // increasing order, with their values (views valid while the reader lives): a loop over
  // them visits what is there, not every number up to last.
  std::vector<NumberedValue> NumberedValues(std::string_view section, std::int64_t last) const;

  // The options stored beside the section's items ("<number>.<name>" keys), by item number;
  // an item without any is not in the map.
  std::unordered_map<std::int64_t, ItemOptions> OptionsOf(std::string_view section) const;

  // The last group index a reader should visit for a stored Grp_Count: Grp_Count
  // itself up to 1023; beyond that no further than the highest group the file
  // mentions (a GroupName key or a GroupN section), and never beyond kMaxGroupIndex.
  std::int32_t LastGroupIndex(std::int32_t grpCount) const;

private:
  std::string path_;
  bool usable_ = true; // set while doc_ is made, so declared before it
  std::unique_ptr<IniDocument> doc_;
};

// What a reader shows for a group whose GroupName key is missing.
enum class MissingGroupName {
  Empty,       // the start window: the place is kept, so list position and index agree
  SectionName, // the configuration window: "Group" followed by the index
};

// The names of groups 0 to the bounded Grp_Count (an empty list for a Grp_Count below 0).
// Groups cut by kMaxGroupIndex are said on standard error, once a run for each file.
std::vector<std::string> ReadGroupNames(const ConfigReader &reader, MissingGroupName missing);

// The section of a group's items: "Group" followed by its index.
std::string GroupSection(std::int64_t index);

// The items of section "Group<groupIndex>": keys 1 to Prg_Count in order, the missing
// and the empty ones left out, each with its options.
std::vector<TMyRec> ReadGroupItems(const ConfigReader &reader, std::int64_t groupIndex);

struct SavedGroup {
  std::string Name;
  std::vector<TMyRec> Items;
};

struct Configuration {
  std::int32_t GrpCount = -1;
  std::int32_t StrtGrp = 0;
  std::int32_t Intval = 0;
  std::int32_t Wait = 5;
  std::vector<SavedGroup> Groups; // in display order; index = group number
};

// What the configuration window reads on opening, in its order and with its defaults:
// a missing group name reads as "Group" followed by the index, an empty or missing item
// is left out, and GrpCount is the last index of the groups read. The caller tests
// first that the file exists.
Configuration ReadConfiguration(const ConfigReader &reader);

// A refused save names the file it could not write and why; the window says so in its
// own words.
struct SaveResult {
  bool ok = true;
  std::string unwritable; // the path given to the save, when !ok
  int error = 0;          // the errno of the step that failed, or 0 for a refused file:
  ReadStatus refused = ReadStatus::Ok; // NotRegular or TooLarge, never read or replaced
};

// Reads the file, writes every setting, name and item into its document in the fixed order
// and replaces the file atomically: the same steps for every save, first or later. A key
// already holding its value keeps its bytes. Each item's options are written under its
// new number, and every option key of an item that is no longer there, or of another
// number now, is removed. A refused write leaves the old file as it
// was; a file that cannot be read, or that this user may not write, is refused.
// `from`, when given and not `path` itself, is the file read instead (the administrator's
// defaults, for the user's first save): it is only read, and `path` is written anew.
SaveResult SaveConfiguration(const std::string &path, const Configuration &config,
                             const std::string &from = {});

} // namespace zarventa
