// Reading desktop entries: the keys of a .desktop file's first [Desktop Entry] group, and
// the key-file lines that an entry and a mimeapps.list are both written in.
#pragma once

#include "launch/atomic_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// No real desktop entry or mimeapps.list comes near this; a larger one is not read.
inline constexpr std::uint64_t kLargestKeyFile = std::uint64_t{1} << 20;

// A desktop entry or a mimeapps.list, read whole. Only a regular file of at most
// kLargestKeyFile bytes is read: a FIFO or a device under that name must not hold the
// reader up.
FileContents ReadKeyFile(const std::string &path);

// Why a key file could not be read, for a message ("larger than 1 MiB", "no such file").
std::string KeyFileFailure(const FileContents &contents);

// A line of a key file that says something: a group header or a key.
struct KeyFileLine {
  bool group = false;     // a "[name]" header; else a key
  std::string_view name;  // the group's name, or the key with the blanks around it gone
  std::string_view value; // a key's value as written (escapes not read), blanks gone
};

// The lines of a key file's text in their order, looked at in place: blank lines,
// comments and lines that are neither a header nor a key are stepped over.
class KeyFileLines {
public:
  explicit KeyFileLines(std::string_view text) : text_(text) {}
  std::optional<KeyFileLine> Next();

private:
  std::string_view text_;
  std::size_t next_ = 0;
};

// A list value ("GNOME;XFCE;") as its items, "\;" read as ";" and blanks around each
// item gone.
std::vector<std::string> DesktopList(std::string_view value);

// The locale of the user's messages: LC_ALL, LC_MESSAGES, then LANG; empty for none.
std::string_view MessagesLocale();

// The localized forms of `key` to try for `locale`, most specific first:
// lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang ("Name[de_DE]", "Name[de]" for
// "de_DE.UTF-8"). The plain key comes after them, and is not among them.
std::vector<std::string> LocalizedKeys(std::string_view key, std::string_view locale);

// The keys of a desktop entry's first [Desktop Entry] group (the groups before it are
// stepped over, the first of duplicate keys counts). Values are read with the escapes of
// the string types (\s \n \t \r \\); any other backslash pair is left for the next level,
// such as the quoting rules of Exec.
class DesktopEntryFile {
public:
  static DesktopEntryFile Read(const std::string &path);

  // Why the file could not be read (see KeyFileFailure); empty when it was.
  const std::string &failure() const { return failure_; }
  // The same as codes: Ok when it was read, else the status and errno of the read.
  ReadStatus readStatus() const { return readStatus_; }
  int readError() const { return readError_; }
  bool hasEntryGroup() const { return hasEntryGroup_; }

  bool Has(std::string_view key) const;
  // The value, or an empty text when the key is not there.
  std::string Value(std::string_view key) const;
  std::vector<std::string> List(std::string_view key) const;
  // The value for `locale`, else the plain key's; an empty translation counts as none.
  std::string Localized(std::string_view key, std::string_view locale) const;

  // The Name in the user's language.
  std::string Name(std::string_view locale = MessagesLocale()) const {
    return Localized("Name", locale);
  }
  bool Hidden() const { return Value("Hidden") == "true"; }
  // A boolean key: "true" or "false", else (missing, or any other text) nothing.
  std::optional<bool> Boolean(std::string_view key) const;

private:
  // A place in text_, which is never larger than kLargestKeyFile.
  struct Span {
    std::uint32_t begin = 0, size = 0;
  };
  struct Key {
    Span key, value;
  };
  // The value as written, of the first key of that name.
  std::optional<std::string_view> Raw(std::string_view key) const;
  std::string_view View(Span span) const;

  std::string text_;
  std::string failure_;
  bool hasEntryGroup_ = false;
  std::vector<Key> plain_, localized_; // in file order; localized: "Name[de]" ...
  ReadStatus readStatus_ = ReadStatus::Ok;
  int readError_ = 0;
};

// The Name of the entry at `path` for `locale` (the user's when not given); empty when
// the file cannot be read or names nothing.
std::string DesktopEntryName(const std::string &path, std::string_view locale);
std::string DesktopEntryName(const std::string &path);

} // namespace zarventa
