// The configuration file Zarventa.ini: its name, reading texts and integers by section
// and key, the item line, and the save of the whole configuration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

class Platform;
class IniDocument;

// One launch item, six texts in file order.
struct TMyRec {
  std::string Title;
  std::string Path;
  std::string CmdLin;
  std::string Term;
  std::string TermStart;
  std::string TermEnd;

  friend bool operator==(const TMyRec &, const TMyRec &) = default;
};

// The settings file: the one named on the command line; else "Zarventa.ini" beside the
// executable when one is there (a portable copy); else the one in the user's settings
// folder (beside the executable when the user has none).
std::string IniFileName(Platform &platform);

// IniFileName for a save: the user's settings folder is created (mode 0700) when the file
// is to go there, so that the first save of a new user succeeds.
std::string IniFileNameForSave(Platform &platform);

// The integer rules every integer read follows; text that does not convert gives
// defaultValue.
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);

// Splits a stored item line into its fields.
std::vector<std::string> SplitItemLine(std::string_view line);

// "Title","Path","CmdLin",Term,TermStart,TermEnd with quotes doubled inside.
std::string ComposeItemLine(const TMyRec &rec);

// The first six fields by position; missing ones are empty texts.
TMyRec RecordFromFields(const std::vector<std::string> &fields);

// One read operation: the file is read and parsed once when constructed, and every
// lookup after that is answered from memory. A missing or unreadable file reads as
// empty, so every lookup gives its default.
class ConfigReader {
public:
  explicit ConfigReader(const std::string &path);
  ~ConfigReader();
  ConfigReader(const ConfigReader &) = delete;
  ConfigReader &operator=(const ConfigReader &) = delete;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  // The highest key of the section that is a plain decimal number (as the program
  // writes them), or 0 when there is none; lets a loop over 1..count stop early.
  std::int64_t HighestNumberedKey(std::string_view section) const;

  // The last group index a reader should visit for a stored Grp_Count: Grp_Count
  // itself up to 1023; beyond that no further than the highest group the file
  // mentions (a GroupName key or a GroupN section).
  std::int32_t LastGroupIndex(std::int32_t grpCount) const;

private:
  std::unique_ptr<IniDocument> doc_;
};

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

struct SaveResult {
  bool ok = true;
  std::string message; // "<path> に書き込めません" when !ok
};

// Writes every setting, name and item into the file's document in the fixed order
// and replaces the file atomically. A refused write leaves the old file as it was.
SaveResult SaveConfiguration(const std::string &path, const Configuration &config);

} // namespace zarventa
