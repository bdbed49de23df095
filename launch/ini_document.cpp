#include "launch/ini_document.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace zarventa {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char &c : out)
    c = AsciiLower(c);
  return out;
}

// Length of the valid UTF-8 sequence at the start of s, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80)
    return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0)
      lo = 0xA0; // overlong
    if (c == 0xED)
      hi = 0x9F; // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0)
      lo = 0x90;
    if (c == 0xF4)
      hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < len || b(1) < lo || b(1) > hi)
    return 0;
  for (std::size_t i = 2; i < len; ++i)
    if (b(i) < 0x80 || b(i) > 0xBF)
      return 0;
  return len;
}

class Converter {
public:
  Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok())
      iconv_close(cd_);
  }
  Converter(const Converter &) = delete;
  Converter &operator=(const Converter &) = delete;

  // (iconv_t)-1 is how iconv_open says it failed; there is no other way to test it.
  bool ok() const {
    return cd_ != reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)
  }

  // Appends the conversion of in to out; false at the first input that does not convert.
  bool Convert(std::string_view in, std::string &out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char *inPtr = const_cast<char *>(in.data());
    std::size_t inLeft = in.size();
    char buffer[4096];
    while (inLeft > 0) {
      char *outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int err = errno;
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (rc != static_cast<std::size_t>(-1))
        break;
      if (err != E2BIG)
        return false;
    }
    return true;
  }

private:
  iconv_t cd_;
};

void AppendUtf8(char32_t c, std::string &out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Lenient UTF-16LE: a lone surrogate or an odd last byte becomes U+FFFD.
void DecodeUtf16Le(std::string_view raw, std::string &out) {
  const auto unitAt = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(raw[i]) |
                                 static_cast<unsigned char>(raw[i + 1]) << 8);
  };
  std::size_t i = 0;
  for (; i + 2 <= raw.size(); i += 2) {
    const char32_t unit = unitAt(i);
    if (unit < 0xD800 || unit > 0xDFFF) {
      AppendUtf8(unit, out);
      continue;
    }
    if (unit <= 0xDBFF && i + 4 <= raw.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
        i += 2;
        continue;
      }
    }
    out.append(kReplacement);
  }
  if (i < raw.size())
    out.append(kReplacement);
}

// Shift-JIS (code page 932) decoded through tables that the converter fills once: a call
// of the converter for each invalid byte costs about 100 ns, and a hostile file may hold
// nothing else. A byte that starts no character becomes U+FFFD and decoding goes on at
// the next byte, as it would with the converter.
class ShiftJisDecoder {
public:
  // Nothing when the system has no converter for code page 932.
  static const ShiftJisDecoder *Get() {
    static const std::unique_ptr<ShiftJisDecoder> decoder = Build();
    return decoder.get();
  }

  void Decode(std::string_view raw, std::string &out) const {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(raw[i]); };
    for (std::size_t i = 0; i < raw.size();) {
      const Entry &single = single_[byte(i)];
      if (single.size != 0) {
        out.append(single.bytes, single.size);
        ++i;
        continue;
      }
      if (i + 1 < raw.size()) {
        const Entry &pair = pairs_[std::size_t{byte(i)} << 8 | byte(i + 1)];
        if (pair.size != 0) {
          out.append(pair.bytes, pair.size);
          i += 2;
          continue;
        }
      }
      out.append(kReplacement);
      ++i;
    }
  }

private:
  struct Entry {
    char bytes[4];
    std::uint8_t size = 0; // 0: no character
  };

  static std::unique_ptr<ShiftJisDecoder> Build() {
    Converter converter("UTF-8", "CP932");
    if (!converter.ok())
      return nullptr;
    auto decoder = std::make_unique<ShiftJisDecoder>();
    decoder->pairs_.resize(std::size_t{1} << 16);
    std::string utf8;
    const auto fill = [&](Entry &entry, std::string_view bytes) {
      utf8.clear();
      if (converter.Convert(bytes, utf8) && !utf8.empty() && utf8.size() <= 4) {
        std::memcpy(entry.bytes, utf8.data(), utf8.size());
        entry.size = static_cast<std::uint8_t>(utf8.size());
      }
    };
    for (unsigned lead = 0; lead < 256; ++lead) {
      const char one[1] = {static_cast<char>(lead)};
      fill(decoder->single_[lead], std::string_view(one, 1));
      if (decoder->single_[lead].size != 0)
        continue;
      // Not a character alone: perhaps the first byte of two.
      for (unsigned trail = 0; trail < 256; ++trail) {
        const char two[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        fill(decoder->pairs_[lead << 8 | trail], std::string_view(two, 2));
      }
    }
    return decoder;
  }

  Entry single_[256];
  std::vector<Entry> pairs_; // [first byte << 8 | second byte]
};

// Lenient decoding of one line of a file that is not plain UTF-8.
void DecodeLine(IniEncoding encoding, std::string_view raw, std::string &out) {
  switch (encoding) {
  case IniEncoding::Utf8:
  case IniEncoding::Utf8Bom:
    out.append(SanitizeUtf8(raw));
    return;
  case IniEncoding::Utf16Le:
    DecodeUtf16Le(raw, out);
    return;
  case IniEncoding::ShiftJis:
    break;
  }
  if (const ShiftJisDecoder *decoder = ShiftJisDecoder::Get()) {
    decoder->Decode(raw, out);
    return;
  }
  // Without the converter only ASCII is trusted.
  for (char c : raw) {
    if (static_cast<unsigned char>(c) < 0x80)
      out.push_back(c);
    else
      out.append(kReplacement);
  }
}

std::size_t BomSize(IniEncoding encoding) {
  switch (encoding) {
  case IniEncoding::Utf8Bom:
    return 3;
  case IniEncoding::Utf16Le:
    return 2;
  case IniEncoding::Utf8:
  case IniEncoding::ShiftJis:
    break;
  }
  return 0;
}

const char *IconvName(IniEncoding encoding) {
  return encoding == IniEncoding::Utf16Le ? "UTF-16LE" : "CP932";
}

bool NeedsConverter(IniEncoding encoding) {
  return encoding == IniEncoding::Utf16Le || encoding == IniEncoding::ShiftJis;
}

// Reads the character units of a body: bytes, or UTF-16LE units when wide.
class Units {
public:
  Units(std::string_view body, bool wide)
      : body_(body), unit_(wide ? 2 : 1), end_(wide ? body.size() & ~std::size_t{1} : body.size()) {
  }

  // The code of the unit at i; a wide unit beyond ASCII reads as 0x100.
  int CodeAt(std::size_t i) const {
    if (unit_ == 1)
      return static_cast<unsigned char>(body_[i]);
    return body_[i + 1] == 0 ? static_cast<unsigned char>(body_[i]) : 0x100;
  }

  // Where the first CR or LF at or after start is; end() when there is none.
  std::size_t NextBreak(std::size_t start) const {
    if (unit_ == 1) {
      const char *from = body_.data() + start;
      const char *lf = static_cast<const char *>(std::memchr(from, '\n', end_ - start));
      const std::size_t span = lf ? static_cast<std::size_t>(lf - from) : end_ - start;
      const char *cr = static_cast<const char *>(std::memchr(from, '\r', span));
      return start + (cr ? static_cast<std::size_t>(cr - from) : span);
    }
    std::size_t i = start;
    while (i < end_ && CodeAt(i) != '\n' && CodeAt(i) != '\r')
      i += unit_;
    return i;
  }

  // The line end that starts at the break at i.
  IniLineEnd LineEndAt(std::size_t i) const {
    if (CodeAt(i) != '\r')
      return IniLineEnd::Lf;
    return i + unit_ < end_ && CodeAt(i + unit_) == '\n' ? IniLineEnd::CrLf : IniLineEnd::Cr;
  }

  std::size_t Unit() const { return unit_; }
  std::size_t end() const { return end_; }

private:
  std::string_view body_;
  std::size_t unit_;
  std::size_t end_; // an odd last byte of a wide body is no unit
};

// Calls onLine(raw, eol) for every line of body, in order; CR LF, LF and a lone
// CR each end a line. Wide bodies are UTF-16LE: line ends are two-byte units, and an odd
// last byte belongs to the last line.
template <typename OnLine> void ForEachLine(std::string_view body, bool wide, OnLine onLine) {
  const Units units(body, wide);
  std::size_t start = 0;
  while (start < body.size()) {
    const std::size_t i = units.NextBreak(start);
    if (i >= units.end()) {
      onLine(body.substr(start), IniLineEnd::None);
      return;
    }
    const IniLineEnd eol = units.LineEndAt(i);
    onLine(body.substr(start, i - start), eol);
    start = i + (eol == IniLineEnd::CrLf ? 2 : 1) * units.Unit();
  }
}

std::string_view LineEndText(IniLineEnd eol) {
  switch (eol) {
  case IniLineEnd::None:
    break;
  case IniLineEnd::CrLf:
    return "\r\n";
  case IniLineEnd::Lf:
    return "\n";
  case IniLineEnd::Cr:
    return "\r";
  }
  return {};
}

} // namespace

std::optional<std::int64_t> CanonicalNumber(std::string_view text) {
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text.front() == '0'))
    return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // ASCII runs dominate INI files; step over them eight bytes at a time.
    while (i + 8 <= text.size()) {
      std::uint64_t chunk;
      std::memcpy(&chunk, text.data() + i, 8);
      if (chunk & 0x8080808080808080ull)
        break;
      i += 8;
    }
    if (i >= text.size())
      break;
    const std::size_t len = Utf8SequenceLength(text.substr(i));
    if (len == 0)
      return false;
    i += len;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text))
    return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t len = Utf8SequenceLength(text.substr(i));
    if (len == 0) {
      out.append(kReplacement);
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

namespace {

// DetectEncoding, also telling whether the bytes are valid UTF-8 throughout, so that a
// parse need not scan them a second time.
IniEncoding Detect(std::string_view bytes, bool &validUtf8) {
  validUtf8 = false;
  if (bytes.starts_with("\xFF\xFE"))
    return IniEncoding::Utf16Le;
  if (bytes.starts_with("\xEF\xBB\xBF"))
    return IniEncoding::Utf8Bom;
  if (IsValidUtf8(bytes)) {
    validUtf8 = true;
    return IniEncoding::Utf8;
  }
  // A UTF-8 file with a stray byte (a Latin-1 letter in a comment) must not turn every
  // name into mojibake. Shift-JIS text forms a valid multi-byte UTF-8 sequence only by
  // chance and leaves invalid bytes all over, so several valid sequences for each invalid
  // byte mark UTF-8.
  constexpr std::size_t kValidPerInvalid = 4;
  std::size_t valid = 0;
  std::size_t invalid = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t len = Utf8SequenceLength(bytes.substr(i));
    if (len == 0) {
      ++invalid;
      ++i;
    } else {
      ++valid;
      i += len;
    }
  }
  return valid >= kValidPerInvalid * invalid ? IniEncoding::Utf8 : IniEncoding::ShiftJis;
}

} // namespace

IniEncoding DetectEncoding(std::string_view bytes) {
  bool validUtf8 = false;
  return Detect(bytes, validUtf8);
}

IniDocument::IniDocument() {
  sections_.emplace_back();
}

IniDocument::IniDocument(std::string bytes) : raw_(std::move(bytes)) {
  Parse();
}

void IniDocument::Parse() {
  sections_.clear();
  sections_.emplace_back();
  bool validUtf8 = false;
  encoding_ = Detect(raw_, validUtf8);
  rawIsValidUtf8_ = validUtf8;
  bomSize_ = BomSize(encoding_);
  const std::string_view body = std::string_view(raw_).substr(bomSize_);
  const bool textIsRaw = validUtf8 || (encoding_ == IniEncoding::Utf8Bom && IsValidUtf8(body));

  // Decoded lines wait here until decoded_ is complete and no longer moves.
  struct Pending {
    std::string_view raw;
    std::size_t from, size;
    Eol eol;
  };
  std::vector<Pending> pending;
  if (!textIsRaw)
    decoded_.reserve(body.size() + body.size() / 2 + 8);

  bool eolSeen = false;
  ForEachLine(body, encoding_ == IniEncoding::Utf16Le, [&](std::string_view raw, Eol eol) {
    if (eol != Eol::None && !eolSeen) {
      newLineEol_ = eol;
      eolSeen = true;
    }
    if (textIsRaw) {
      AddLine(raw, raw, eol);
      return;
    }
    const std::size_t from = decoded_.size();
    DecodeLine(encoding_, raw, decoded_);
    pending.push_back({raw, from, decoded_.size() - from, eol});
  });
  for (const Pending &p : pending)
    AddLine(p.raw, std::string_view(decoded_).substr(p.from, p.size), p.eol);
}

void IniDocument::AddLine(std::string_view raw, std::string_view text, Eol eol) {
  Line line{raw, text, eol, false};
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '[') {
    std::string_view name = t.substr(1);
    if (const auto close = name.find(']'); close != std::string_view::npos)
      name = name.substr(0, close);
    name = Trim(name);
    Section section;
    section.name = std::string(name);
    section.lines.push_back(line);
    section.insertAt = 1;
    sections_.push_back(std::move(section));
    sectionIndex_.emplace(Lower(name), sections_.size() - 1);
    return;
  }
  Section &section = sections_.back();
  if (!t.empty() && t.front() != ';') {
    if (const auto eq = t.find('='); eq != std::string_view::npos) {
      section.lines.push_back(line);
      NoteKey(section, Trim(t.substr(0, eq)), section.lines.size() - 1);
      return;
    }
  }
  section.lines.push_back(line);
}

void IniDocument::NoteKey(Section &section, std::string_view name, std::size_t lineIndex) {
  section.insertAt = lineIndex + 1;
  const auto number = CanonicalNumber(name);
  if (!number) {
    section.named.emplace(Lower(name), lineIndex);
    return;
  }
  if (!section.highestNumbered || *number > *section.highestNumbered)
    section.highestNumbered = number;
  const auto n = static_cast<std::size_t>(*number);
  if (!section.sparseNumbered.empty() && section.sparseNumbered.count(*number))
    return; // a duplicate of a key already held
  if (n >= section.numbered.size()) {
    // The dense table grows only as far as the section's size warrants, so a single
    // key "4000000000" costs one map entry, not gigabytes.
    if (n > 2 * section.lines.size() + 1024) {
      section.sparseNumbered.emplace(*number, lineIndex);
      return;
    }
    section.numbered.resize(std::max(n + 1, section.numbered.size() * 3 / 2), 0);
  }
  if (section.numbered[n] == 0)
    section.numbered[n] = lineIndex + 1;
}

std::optional<std::size_t> IniDocument::KeyLine(const Section &section, std::string_view name) {
  name = Trim(name);
  if (const auto number = CanonicalNumber(name)) {
    const auto n = static_cast<std::size_t>(*number);
    if (n < section.numbered.size() && section.numbered[n] != 0)
      return section.numbered[n] - 1;
    if (const auto it = section.sparseNumbered.find(*number); it != section.sparseNumbered.end())
      return it->second;
    return std::nullopt;
  }
  const auto it = section.named.find(Lower(name));
  if (it == section.named.end())
    return std::nullopt;
  return it->second;
}

std::string_view IniDocument::Keep(std::string text) {
  editsAreValidUtf8_ = editsAreValidUtf8_ && IsValidUtf8(text);
  edits_.push_back(std::move(text));
  return edits_.back();
}

std::optional<std::size_t> IniDocument::SectionSlot(std::string_view name) const {
  name = Trim(name);
  // Compared in place: runs of reads and writes on one section allocate nothing.
  if (lastSection_ != 0 && SameName(name, lastSectionName_))
    return lastSection_;
  std::string lower = Lower(name);
  const auto it = sectionIndex_.find(lower);
  if (it == sectionIndex_.end())
    return std::nullopt;
  lastSectionName_ = std::move(lower);
  lastSection_ = it->second;
  return it->second;
}

namespace {

// Where the value of a key line lies: after the first "=", blanks trimmed.
std::pair<std::size_t, std::size_t> ValueSpan(std::string_view text) {
  std::size_t begin = text.find('=') + 1;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return {begin, end};
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
    return v.substr(1, v.size() - 2);
  return v;
}

} // namespace

std::string_view IniDocument::Value(const Section &section, std::size_t line) {
  const std::string_view text = section.lines[line].text;
  const auto [begin, end] = ValueSpan(text);
  return Unquote(text.substr(begin, end - begin));
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const auto slot = SectionSlot(section);
  if (!slot)
    return std::nullopt;
  const Section &s = sections_[*slot];
  const auto line = KeyLine(s, key);
  if (!line)
    return std::nullopt;
  return Value(s, *line);
}

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  return std::string(Find(section, key).value_or(defaultValue));
}

std::optional<std::int64_t> IniDocument::HighestNumberedKey(std::string_view section) const {
  const auto slot = SectionSlot(section);
  return slot ? sections_[*slot].highestNumbered : std::nullopt;
}

std::vector<std::int64_t> IniDocument::NumberedSections(std::string_view prefix) const {
  std::vector<std::int64_t> numbers;
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    const std::string_view name = sections_[i].name;
    if (name.size() < prefix.size() || !SameName(name.substr(0, prefix.size()), prefix))
      continue;
    if (const auto number = CanonicalNumber(name.substr(prefix.size())))
      numbers.push_back(*number);
  }
  return numbers;
}

std::vector<NumberedValue> IniDocument::NumberedValues(std::string_view section,
                                                       std::int64_t last) const {
  std::vector<NumberedValue> values;
  const auto slot = SectionSlot(section);
  if (!slot || last < 1)
    return values;
  const Section &s = sections_[*slot];
  const std::size_t denseEnd = static_cast<std::size_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(s.numbered.size()), last + 1));
  for (std::size_t n = 1; n < denseEnd; ++n)
    if (s.numbered[n] != 0)
      values.push_back({static_cast<std::int64_t>(n), Value(s, s.numbered[n] - 1)});
  const std::size_t dense = values.size();
  for (const auto &[number, line] : s.sparseNumbered)
    if (number >= 1 && number <= last)
      values.push_back({number, Value(s, line)});
  const auto byKey = [](const NumberedValue &a, const NumberedValue &b) { return a.key < b.key; };
  const auto sparse = values.begin() + static_cast<std::ptrdiff_t>(dense);
  std::sort(sparse, values.end(), byKey);
  std::inplace_merge(values.begin(), sparse, values.end(), byKey);
  return values;
}

std::vector<std::pair<std::string_view, std::string_view>>
IniDocument::NamedValues(std::string_view section) const {
  std::vector<std::pair<std::string_view, std::string_view>> values;
  const auto slot = SectionSlot(section);
  if (!slot)
    return values;
  const Section &s = sections_[*slot];
  std::vector<std::size_t> lines;
  lines.reserve(s.named.size());
  for (const auto &[name, line] : s.named)
    lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  for (const std::size_t line : lines) {
    const std::string_view text = s.lines[line].text;
    values.emplace_back(Trim(text.substr(0, text.find('='))), Value(s, line));
  }
  return values;
}

namespace {

// A value as it may be written: a line break would end the line and could forge a key or
// section, and invalid UTF-8 would make the next read take the file for another encoding.
std::string_view CleanedValue(std::string_view value, std::string &storage) {
  const bool lineBreak = !value.empty() && (std::memchr(value.data(), '\n', value.size()) ||
                                            std::memchr(value.data(), '\r', value.size()));
  if (!lineBreak && IsValidUtf8(value))
    return value;
  storage = SanitizeUtf8(value);
  for (char &c : storage)
    if (c == '\r' || c == '\n')
      c = ' ';
  return storage;
}

// prefix, the value and suffix; the value in protective quotes only where the reading
// rules would otherwise change it.
std::string KeyLineText(std::string_view prefix, std::string_view value, std::string_view suffix) {
  const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                                        Unquote(value).size() != value.size());
  std::string text;
  text.reserve(prefix.size() + value.size() + suffix.size() + 2);
  text.append(prefix);
  if (quote)
    text.push_back('"');
  text.append(value);
  if (quote)
    text.push_back('"');
  text.append(suffix);
  return text;
}

} // namespace

void IniDocument::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  std::string storage;
  const std::string_view v = CleanedValue(value, storage);
  const auto slot = SectionSlot(section);
  if (!slot) {
    AppendSection(section, key, v);
    return;
  }
  Section &s = sections_[*slot];
  if (const auto lineIndex = KeyLine(s, key)) {
    Line &line = s.lines[*lineIndex];
    ReplaceValue(line, v);
  } else {
    InsertKey(s, key, v);
  }
}

void IniDocument::RemoveKeys(std::string_view section,
                             const std::function<bool(std::string_view name)> &remove) {
  const auto slot = SectionSlot(section);
  if (!slot)
    return;
  Section &s = sections_[*slot];
  if (s.named.empty())
    return;
  for (std::size_t i = 1; i < s.lines.size(); ++i) {
    Line &line = s.lines[i];
    const std::string_view t = Trim(line.text);
    const auto eq = t.find('=');
    if (line.removed || eq == std::string_view::npos || t.front() == ';')
      continue;
    const std::string_view name = Trim(t.substr(0, eq));
    if (CanonicalNumber(name) || !remove(name))
      continue;
    line.removed = true;
    s.named.erase(Lower(name));
  }
}

void IniDocument::AppendSection(std::string_view section, std::string_view key,
                                std::string_view value) {
  Section s;
  s.name = std::string(section);
  s.lines.push_back(Line{{}, Keep("[" + s.name + "]"), newLineEol_, true});
  s.insertAt = 1;
  sections_.push_back(std::move(s));
  sectionIndex_.emplace(Lower(Trim(section)), sections_.size() - 1);
  Section &added = sections_.back();
  added.lines.push_back(
      Line{{}, Keep(KeyLineText(std::string(key) + "=", value, {})), newLineEol_, true});
  NoteKey(added, Trim(key), added.lines.size() - 1);
}

void IniDocument::InsertKey(Section &section, std::string_view key, std::string_view value) {
  // Everything after insertAt is a comment, a blank or a stray line, none of which is
  // indexed, so no index needs shifting.
  const std::size_t at = section.insertAt;
  const Eol eol = InsertedLineEnd(section, at);
  section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(at),
                       Line{{}, Keep(KeyLineText(std::string(key) + "=", value, {})), eol, true});
  NoteKey(section, Trim(key), at);
}

IniDocument::Eol IniDocument::InsertedLineEnd(const Section &section, std::size_t at) const {
  // A lone CR directly before an empty LF line would read as one CR LF, and the empty
  // line would be gone: such a new line ends in CR LF instead.
  if (newLineEol_ != Eol::Cr || at >= section.lines.size())
    return newLineEol_;
  const Line &next = section.lines[at];
  return next.text.empty() && next.eol == Eol::Lf ? Eol::CrLf : Eol::Cr;
}

void IniDocument::ReplaceValue(Line &line, std::string_view value) {
  const auto [begin, end] = ValueSpan(line.text);
  if (Unquote(line.text.substr(begin, end - begin)) == value)
    return; // already reads as value: the line keeps its bytes
  line.text = Keep(KeyLineText(line.text.substr(0, begin), value, line.text.substr(end)));
  line.edited = true;
}

const IniDocument::Line *IniDocument::LastLine() const {
  for (auto s = sections_.rbegin(); s != sections_.rend(); ++s)
    for (auto line = s->lines.rbegin(); line != s->lines.rend(); ++line)
      if (!line->removed)
        return &*line;
  return nullptr;
}

// Text into the bytes of one encoding, appended to out. A text written in the file's
// encoding must read back as itself: Shift-JIS maps "〜" and "¥" to bytes that read as "～"
// and "\".
class IniDocument::Encoder {
public:
  Encoder(IniEncoding encoding, std::string &out)
      : out_(out), wide_(encoding == IniEncoding::Utf16Le) {
    if (NeedsConverter(encoding)) {
      to_.emplace(IconvName(encoding), "UTF-8");
      back_.emplace("UTF-8", IconvName(encoding));
    }
  }

  bool Ok() const { return !to_ || (to_->ok() && back_->ok()); }
  // The size of one character unit: a line end takes one.
  std::size_t Unit() const { return wide_ ? 2 : 1; }

  void AppendBytes(std::string_view bytes) { out_.append(bytes); }

  // False when text does not convert, or not back to itself.
  bool AppendText(std::string_view text) {
    if (!to_) {
      out_.append(text);
      return true;
    }
    encoded_.clear();
    decoded_.clear();
    if (!to_->Convert(text, encoded_) || !back_->Convert(encoded_, decoded_) || decoded_ != text)
      return false;
    out_.append(encoded_);
    return true;
  }

  void AppendLineEnd(IniLineEnd eol) {
    for (const char c : LineEndText(eol)) {
      out_.push_back(c);
      if (wide_)
        out_.push_back('\0');
    }
  }

private:
  std::string &out_;
  bool wide_;
  std::optional<Converter> to_, back_;
  std::string encoded_, decoded_; // reused for every line
};

bool IniDocument::SerializeAs(IniEncoding encoding, bool keepRaw, std::string &out) const {
  Encoder encoder(encoding, out);
  if (!encoder.Ok())
    return false;
  out.reserve(raw_.size() + edits_.size() * 16 + 64);
  if (encoding == IniEncoding::Utf8Bom)
    encoder.AppendBytes("\xEF\xBB\xBF");
  else if (encoding == IniEncoding::Utf16Le)
    encoder.AppendBytes("\xFF\xFE");
  const Line *last = LastLine();
  for (const Section &section : sections_)
    for (const Line &line : section.lines)
      if (!line.removed && !WriteLine(line, keepRaw && !line.edited, &line == last, encoder))
        return false;
  return true;
}

bool IniDocument::WriteLine(const Line &line, bool asRead, bool isLast, Encoder &encoder) const {
  // Only the last line may lack a line end; lines after it need one.
  const Eol eol = line.eol == Eol::None && !isLast ? newLineEol_ : line.eol;
  if (asRead && eol == line.eol) {
    // The bytes as read, line end included, in one step.
    const std::size_t endSize = LineEndText(eol).size() * encoder.Unit();
    encoder.AppendBytes(std::string_view(line.raw.data(), line.raw.size() + endSize));
    return true;
  }
  // An odd byte left at the end of a UTF-16 file would shift everything after it.
  if (asRead && line.raw.size() % encoder.Unit() == 0)
    encoder.AppendBytes(line.raw);
  else if (!encoder.AppendText(line.text))
    return false;
  encoder.AppendLineEnd(eol);
  return true;
}

bool IniDocument::StaysPlainUtf8() const {
  return encoding_ == IniEncoding::Utf8 && (rawIsValidUtf8_ || raw_.empty()) && editsAreValidUtf8_;
}

std::string IniDocument::Serialize() const {
  std::string out;
  // Most saves change a few lines: the file as read is the size to expect.
  out.reserve(raw_.size() + raw_.size() / 16 + 64);
  // No save may leave bytes that the next read takes for another encoding. Valid UTF-8
  // lines joined stay valid UTF-8, so only a leading byte-order mark could change how a
  // plain UTF-8 file reads, and the whole text need not be scanned again.
  if (SerializeAs(encoding_, true, out) &&
      ((StaysPlainUtf8() && !out.starts_with("\xEF\xBB\xBF")) || DetectEncoding(out) == encoding_))
    return out;
  out.clear();
  SerializeAs(IniEncoding::Utf8, false, out);
  return out;
}

} // namespace zarventa
