// An INI file held in memory, read by the rules of the Windows profile functions and
// edited in place so that every byte a write does not own stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zarventa {

enum class IniEncoding {
  Utf8,     // no byte-order mark
  Utf8Bom,  // EF BB BF
  Utf16Le,  // FF FE
  ShiftJis, // code page 932
};

// How a line of the file ends; None only for a last line without a line end.
enum class IniLineEnd : std::uint8_t { None, CrLf, Lf, Cr };

// A key spelled as a number, with its value.
struct NumberedValue {
  std::int64_t key;
  std::string_view value;
  bool operator==(const NumberedValue &) const = default;
};

class IniDocument {
public:
  // An empty document: a new file, UTF-8 without a byte-order mark.
  IniDocument();
  // Any bytes; invalid characters read as U+FFFD and never stop the parse.
  explicit IniDocument(std::string bytes);

  // Lines are views into the document's own buffers, so it stays where it was made.
  IniDocument(IniDocument &&) = delete;
  IniDocument(const IniDocument &) = delete;
  IniDocument &operator=(const IniDocument &) = delete;

  IniEncoding Encoding() const { return encoding_; }

  // The value (UTF-8) of the first key of that name in the first section of that name,
  // or nothing when either is missing. The view lives until the next write.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;

  // Highest key of the section spelled as a number (CanonicalNumber); nothing when there
  // is none.
  std::optional<std::int64_t> HighestNumberedKey(std::string_view section) const;
  // The N of every section named prefix (in any letter case) followed by N spelled as a
  // number, in file order, duplicates included.
  std::vector<std::int64_t> NumberedSections(std::string_view prefix) const;
  // The numbered keys 1..last the section holds, in increasing order, each with its value
  // as Find gives it; the views live until the next write.
  std::vector<NumberedValue> NumberedValues(std::string_view section, std::int64_t last) const;
  // The keys of the section not spelled as numbers, each as written (blanks around it
  // removed) with its value as Find gives it, in file order, the first of duplicates only;
  // the views live until the next write.
  std::vector<std::pair<std::string_view, std::string_view>>
  NamedValues(std::string_view section) const;

  // Sets a key (UTF-8 value); adds the key after the last key of its section, or the
  // section at the end of the file, when missing.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Removes, in one pass over the section, every line of each key not spelled as a number
  // for which `remove` says so (given the name as written, blanks around it removed);
  // duplicates go too, since they would otherwise come to light.
  void RemoveKeys(std::string_view section,
                  const std::function<bool(std::string_view name)> &remove);

  // The whole file in its encoding. A text the encoding cannot hold exactly, or bytes
  // that would be read back as another encoding, move the file to UTF-8.
  std::string Serialize() const;

private:
  using Eol = IniLineEnd;

  struct Line {
    std::string_view raw;  // original bytes in the file's encoding, without the line end
    std::string_view text; // UTF-8; into text_ or, once edited, into edits_
    Eol eol = Eol::None;
    bool edited = false;
    bool removed = false; // a removed key; written no more
  };

  struct Section {
    std::vector<Line> lines;  // the header line first (none for the lines before any section)
    std::size_t insertAt = 0; // just after the last key line (or the header)
    // Key name -> line, the first of duplicates winning. Keys spelled as numbers, the
    // bulk of a large file, sit in a dense table; the rest by lower-case name.
    std::vector<std::size_t> numbered; // [n] = line + 1, 0 for none
    std::unordered_map<std::int64_t, std::size_t> sparseNumbered;
    std::unordered_map<std::string, std::size_t> named;
    std::optional<std::int64_t> highestNumbered;
    std::string name; // as written
  };

  void Parse();
  void AddLine(std::string_view raw, std::string_view text, Eol eol);
  void NoteKey(Section &section, std::string_view name, std::size_t lineIndex);
  static std::optional<std::size_t> KeyLine(const Section &section, std::string_view name);
  // The value of the key line at that index, as Find gives it.
  static std::string_view Value(const Section &section, std::size_t line);
  std::string_view Keep(std::string text);
  std::optional<std::size_t> SectionSlot(std::string_view name) const;

  void AppendSection(std::string_view section, std::string_view key, std::string_view value);
  void InsertKey(Section &section, std::string_view key, std::string_view value);
  void ReplaceValue(Line &line, std::string_view value);
  Eol InsertedLineEnd(const Section &section, std::size_t at) const;

  // Appends the file written in encoding to out; keepRaw copies the bytes of lines no write
  // touched. False when a text does not convert, or not back to itself.
  class Encoder;
  bool SerializeAs(IniEncoding encoding, bool keepRaw, std::string &out) const;
  // One line and its line end; asRead copies the bytes as read where they still serve.
  bool WriteLine(const Line &line, bool asRead, bool isLast, Encoder &encoder) const;
  // Plain UTF-8 read and written: its text needs no second scan before a save.
  bool StaysPlainUtf8() const;
  const Line *LastLine() const;

  std::string raw_;               // the bytes as read
  std::string decoded_;           // UTF-8 text when the file is not plain UTF-8
  std::deque<std::string> edits_; // texts of edited and added lines; stable addresses
  std::vector<Section> sections_; // [0] holds the lines before the first section
  std::unordered_map<std::string, std::size_t> sectionIndex_; // lower-case name, first wins
  // Writes and reads come in runs on one section; the last one found is kept.
  mutable std::string lastSectionName_;
  mutable std::size_t lastSection_ = 0;
  IniEncoding encoding_ = IniEncoding::Utf8;
  Eol newLineEol_ = Eol::Lf; // the file's first line end; LF in a new file
  std::size_t bomSize_ = 0;
  bool rawIsValidUtf8_ = false;   // plain UTF-8 throughout, no byte-order mark
  bool editsAreValidUtf8_ = true; // every text in edits_
};

// A number as the program writes it, in a key or section name: decimal digits, no sign,
// no leading zero, at most 10 of them; nothing for any other text.
std::optional<std::int64_t> CanonicalNumber(std::string_view text);

// Names of sections and keys match as the file's reader matches them: ASCII letters in any
// case, every other byte as it is.
bool SameName(std::string_view a, std::string_view b);

// The encoding a file of these bytes is read in: a byte-order mark decides; otherwise
// UTF-8 when the bytes are UTF-8 apart from a few invalid ones, else Shift-JIS.
IniEncoding DetectEncoding(std::string_view bytes);

// Lenient UTF-8: every byte that starts no valid sequence becomes U+FFFD.
std::string SanitizeUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

} // namespace zarventa
