#include "launch/ini_document.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char &c : out)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Decimal digits as the program writes numbers: no sign, no leading zero, at most 10.
std::optional<std::int64_t> CanonicalNumber(std::string_view s) {
  if (s.empty() || s.size() > 10 || (s.size() > 1 && s.front() == '0'))
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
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

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the conversion of in to out. With lenient set, input that does not convert
  // becomes U+FFFD (one unit skipped each time) and the result is always true;
  // otherwise the first such input makes it false.
  bool Convert(std::string_view in, std::string &out, bool lenient, std::size_t unit) {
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
      if (err == E2BIG)
        continue;
      if (!lenient)
        return false;
      out.append(kReplacement);
      if (err == EINVAL || inLeft <= unit) // an incomplete character at the end
        break;
      inPtr += unit;
      inLeft -= unit;
    }
    return true;
  }

private:
  iconv_t cd_;
};

// Lenient decoding of one line of a file that is not plain UTF-8.
void DecodeLine(IniEncoding encoding, Converter *converter, std::string_view raw,
                std::string &out) {
  if (encoding == IniEncoding::Utf8 || encoding == IniEncoding::Utf8Bom) {
    out.append(SanitizeUtf8(raw));
    return;
  }
  const std::size_t unit = encoding == IniEncoding::Utf16Le ? 2 : 1;
  if (converter && converter->ok()) {
    converter->Convert(raw, out, true, unit);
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

} // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // ASCII runs dominate INI files; step over them eight bytes at a time.
    while (i + 8 <= text.size()) {
      std::uint64_t chunk;
      __builtin_memcpy(&chunk, text.data() + i, 8);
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

IniDocument::IniDocument() {
  sections_.emplace_back();
}

IniDocument::IniDocument(std::string bytes) : raw_(std::move(bytes)) {
  Parse();
}

void IniDocument::Parse() {
  sections_.clear();
  sections_.emplace_back();
  std::string_view all(raw_);
  bool textIsRaw = false;
  if (all.starts_with("\xFF\xFE")) {
    encoding_ = IniEncoding::Utf16Le;
    bomSize_ = 2;
  } else if (all.starts_with("\xEF\xBB\xBF")) {
    encoding_ = IniEncoding::Utf8Bom;
    bomSize_ = 3;
    textIsRaw = IsValidUtf8(all.substr(3));
  } else if (IsValidUtf8(all)) {
    encoding_ = IniEncoding::Utf8;
    textIsRaw = true;
  } else {
    encoding_ = IniEncoding::ShiftJis;
  }
  std::string_view body = all.substr(bomSize_);

  std::optional<Converter> converter;
  if (encoding_ == IniEncoding::Utf16Le)
    converter.emplace("UTF-8", "UTF-16LE");
  else if (encoding_ == IniEncoding::ShiftJis)
    converter.emplace("UTF-8", "CP932");
  if (!textIsRaw)
    decoded_.reserve(body.size() * 3 / 2 + 8);
  // Decoded lines wait here until decoded_ is complete and no longer moves.
  struct Pending {
    std::string_view raw;
    std::size_t from, size;
    Eol eol;
  };
  std::vector<Pending> pending;

  const bool wide = encoding_ == IniEncoding::Utf16Le;
  const std::size_t unit = wide ? 2 : 1;
  const auto codeAt = [&](std::size_t i) -> int {
    if (wide)
      return body[i + 1] == 0 ? static_cast<unsigned char>(body[i]) : 0x100;
    return static_cast<unsigned char>(body[i]);
  };

  bool eolSeen = false;
  std::size_t start = 0;
  std::size_t i = 0;
  const std::size_t end = wide ? body.size() & ~std::size_t{1} : body.size();
  while (start < body.size()) {
    // The next CR or LF.
    Eol eol = Eol::None;
    std::size_t eolSize = 0;
    if (!wide) {
      const char *from = body.data() + i;
      const char *lf = static_cast<const char *>(std::memchr(from, '\n', end - i));
      const std::size_t span = lf ? static_cast<std::size_t>(lf - from) : end - i;
      const char *cr = static_cast<const char *>(std::memchr(from, '\r', span));
      i += cr ? static_cast<std::size_t>(cr - from) : span;
    } else {
      while (i < end && codeAt(i) != '\n' && codeAt(i) != '\r')
        i += unit;
    }
    std::size_t lineEnd = i;
    if (i >= end) {
      lineEnd = body.size();
    } else if (codeAt(i) == '\r') {
      if (i + unit < end && codeAt(i + unit) == '\n') {
        eol = Eol::CrLf;
        eolSize = 2 * unit;
      } else {
        eol = Eol::Cr;
        eolSize = unit;
      }
    } else {
      eol = Eol::Lf;
      eolSize = unit;
    }
    if (eol != Eol::None && !eolSeen) {
      newLineEol_ = eol;
      eolSeen = true;
    }
    std::string_view raw = body.substr(start, lineEnd - start);
    if (textIsRaw) {
      AddLine(raw, raw, eol);
    } else {
      const std::size_t from = decoded_.size();
      DecodeLine(encoding_, converter ? &*converter : nullptr, raw, decoded_);
      pending.push_back({raw, from, decoded_.size() - from, eol});
    }
    start = lineEnd + eolSize;
    i = start;
  }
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
  edits_.push_back(std::move(text));
  return edits_.back();
}

std::optional<std::size_t> IniDocument::SectionSlot(std::string_view name) const {
  std::string lower = Lower(Trim(name));
  if (lastSection_ != 0 && lower == lastSectionName_)
    return lastSection_;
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

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const auto slot = SectionSlot(section);
  if (!slot)
    return std::nullopt;
  const Section &s = sections_[*slot];
  const auto line = KeyLine(s, key);
  if (!line)
    return std::nullopt;
  const std::string_view text = s.lines[*line].text;
  const auto [begin, end] = ValueSpan(text);
  return Unquote(text.substr(begin, end - begin));
}

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  return std::string(Find(section, key).value_or(defaultValue));
}

std::optional<std::int64_t> IniDocument::HighestNumberedKey(std::string_view section) const {
  const auto slot = SectionSlot(section);
  return slot ? sections_[*slot].highestNumbered : std::nullopt;
}

std::optional<std::int64_t> IniDocument::HighestNumberedSection(std::string_view prefix) const {
  const std::string lowerPrefix = Lower(prefix);
  std::optional<std::int64_t> highest;
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    const std::string name = Lower(sections_[i].name);
    if (!name.starts_with(lowerPrefix))
      continue;
    if (const auto number = CanonicalNumber(std::string_view(name).substr(lowerPrefix.size())))
      if (!highest || *number > *highest)
        highest = number;
  }
  return highest;
}

void IniDocument::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  // A line break would end the line and could forge a key or section; invalid UTF-8
  // would make the next read take the whole file for Shift-JIS.
  std::string cleaned;
  std::string_view v = value;
  const bool lineBreak = !v.empty() && (std::memchr(v.data(), '\n', v.size()) ||
                                        std::memchr(v.data(), '\r', v.size()));
  if (lineBreak || !IsValidUtf8(v)) {
    cleaned = SanitizeUtf8(value);
    for (char &c : cleaned)
      if (c == '\r' || c == '\n')
        c = ' ';
    v = cleaned;
  }

  // Protective quotes only where the reading rules would change the value.
  const bool quote =
      !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) || Unquote(v).size() != v.size());
  const auto keyLineText = [&](std::string_view prefix, std::string_view suffix) {
    std::string text;
    text.reserve(prefix.size() + v.size() + suffix.size() + 2);
    text.append(prefix);
    if (quote)
      text.push_back('"');
    text.append(v);
    if (quote)
      text.push_back('"');
    text.append(suffix);
    return text;
  };

  const auto slot = SectionSlot(section);
  if (!slot) {
    Section s;
    s.name = std::string(section);
    s.lines.push_back(Line{{}, Keep("[" + s.name + "]"), newLineEol_, true});
    s.insertAt = 1;
    sections_.push_back(std::move(s));
    sectionIndex_.emplace(Lower(Trim(section)), sections_.size() - 1);
    Section &added = sections_.back();
    added.lines.push_back(
        Line{{}, Keep(keyLineText(std::string(key) + "=", {})), newLineEol_, true});
    NoteKey(added, Trim(key), added.lines.size() - 1);
    return;
  }

  Section &s = sections_[*slot];
  const auto lineIndex = KeyLine(s, key);
  if (!lineIndex) {
    // Everything after insertAt is a comment, a blank or a stray line, none of which is
    // indexed, so no index needs shifting.
    const std::size_t at = s.insertAt;
    s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{{}, Keep(keyLineText(std::string(key) + "=", {})), newLineEol_, true});
    NoteKey(s, Trim(key), at);
    return;
  }

  Line &line = s.lines[*lineIndex];
  const auto [begin, end] = ValueSpan(line.text);
  if (Unquote(line.text.substr(begin, end - begin)) == v)
    return; // already reads as v: the line keeps its bytes
  line.text = Keep(keyLineText(line.text.substr(0, begin), line.text.substr(end)));
  line.edited = true;
}

std::string IniDocument::Serialize() const {
  const Line *last = nullptr;
  for (auto s = sections_.rbegin(); s != sections_.rend() && !last; ++s)
    if (!s->lines.empty())
      last = &s->lines.back();

  const auto build = [&](IniEncoding encoding, std::string &out) -> bool {
    const bool keepRaw = encoding == encoding_;
    const bool wide = encoding == IniEncoding::Utf16Le;
    std::optional<Converter> converter;
    if (encoding == IniEncoding::Utf16Le)
      converter.emplace("UTF-16LE", "UTF-8");
    else if (encoding == IniEncoding::ShiftJis)
      converter.emplace("CP932", "UTF-8");
    if (converter && !converter->ok())
      return false;

    out.reserve(raw_.size() + edits_.size() * 16 + 64);
    if (encoding == IniEncoding::Utf8Bom)
      out.append("\xEF\xBB\xBF");
    else if (encoding == IniEncoding::Utf16Le)
      out.append("\xFF\xFE");

    // Unchanged lines are copied as runs of the original bytes, line ends included.
    const char *runBegin = nullptr;
    const char *runEnd = nullptr;
    const auto flush = [&] {
      if (runBegin != runEnd)
        out.append(runBegin, static_cast<std::size_t>(runEnd - runBegin));
      runBegin = runEnd = nullptr;
    };
    const std::size_t unit = wide ? 2 : 1;
    for (const Section &section : sections_) {
      for (const Line &line : section.lines) {
        Eol eol = line.eol;
        if (eol == Eol::None && &line != last)
          eol = newLineEol_;
        std::string_view ascii;
        switch (eol) {
        case Eol::None:
          break;
        case Eol::CrLf:
          ascii = "\r\n";
          break;
        case Eol::Lf:
          ascii = "\n";
          break;
        case Eol::Cr:
          ascii = "\r";
          break;
        }
        if (keepRaw && !line.edited && eol == line.eol) {
          if (line.raw.data() != runEnd) {
            flush();
            runBegin = line.raw.data();
          }
          runEnd = line.raw.data() + line.raw.size() + ascii.size() * unit;
          continue;
        }
        flush();
        if (keepRaw && !line.edited)
          out.append(line.raw);
        else if (converter) {
          if (!converter->Convert(line.text, out, false, 1))
            return false;
        } else
          out.append(line.text);
        for (char c : ascii) {
          out.push_back(c);
          if (wide)
            out.push_back('\0');
        }
      }
    }
    flush();
    return true;
  };

  std::string out;
  if (build(encoding_, out))
    return out;
  out.clear();
  build(IniEncoding::Utf8, out);
  return out;
}

} // namespace zarventa
