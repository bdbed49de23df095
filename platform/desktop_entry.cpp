/*
 * Reads key files and looks up values in their [Desktop Entry] group. KeyFileLines cuts the text
 * into group and key lines, and DesktopEntryFile::Read keeps that group's keys as places in the
 * text the object owns. The lookups go through Raw, which gives the stored bytes; escapes, lists
 * and booleans are decoded only when a value is asked for. A file that cannot be read yields an
 * object with no keys that carries the failure instead.
 */
#include "platform/desktop_entry.h"

#include <cstdlib>

namespace zarventa {

namespace {

std::string_view Trim(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t");
  if (begin == std::string_view::npos)
    return {};
  return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

// The character a backslash pair of the string types stands for; nothing for a pair that
// the next level (the quoting rules of Exec) reads.
std::optional<char> Escaped(char c) {
  switch (c) {
  case 's':
    return ' ';
  case 'n':
    return '\n';
  case 't':
    return '\t';
  case 'r':
    return '\r';
  case '\\':
    return '\\';
  default:
    return std::nullopt;
  }
}

// Decodes in one pass, so a backslash it has produced is not read again: two backslashes and an
// "s" give a backslash and an "s", not a space. An unknown pair keeps its backslash, as does a
// lone one at the end.
std::string Unescape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::optional<char> escaped =
        value[i] == '\\' && i + 1 < value.size() ? Escaped(value[i + 1]) : std::nullopt;
    out += escaped.value_or(value[i]);
    if (escaped)
      ++i;
  }
  return out;
}

} // namespace

FileContents ReadKeyFile(const std::string &path) {
  return ReadRegularFile(path, kLargestKeyFile);
}

std::string KeyFileFailure(const FileContents &contents) {
  if (contents.status == ReadStatus::TooLarge)
    return "larger than 1 MiB";
  return contents.status == ReadStatus::Missing ? "no such file" : ReadFailureReason(contents);
}

std::optional<KeyFileLine> KeyFileLines::Next() {
  while (next_ < text_.size()) {
    std::size_t end = text_.find('\n', next_);
    if (end == std::string_view::npos)
      end = text_.size();
    std::string_view line = text_.substr(next_, end - next_);
    // Moved on before any `continue`, so each turn advances. After a last line without a newline
    // it is one past the size, which ends the loop.
    next_ = end + 1;
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#')
      continue;
    if (line[first] == '[') {
      const std::string_view header = Trim(line);
      const auto close = header.find(']');
      // For "[A]" the bracket is at 2, so one character is taken from 1; without a closing bracket
      // the name runs to the line's end.
      return KeyFileLine{
          true, header.substr(1, close == std::string_view::npos ? close : close - 1), {}};
    }
    // The first "=" splits the line, so a value may hold more of them. A line without one, or with
    // nothing before it, is skipped.
    const auto equals = line.find('=', first);
    if (equals == std::string_view::npos)
      continue;
    if (const std::string_view key = Trim(line.substr(first, equals - first)); !key.empty())
      return KeyFileLine{false, key, Trim(line.substr(equals + 1))};
  }
  return std::nullopt;
}

// Splits before it unescapes, since an escaped separator belongs to its item: "a\;b;c" gives "a;b"
// and "c". Empty items are dropped, so a closing ";" adds none.
std::vector<std::string> DesktopList(std::string_view value) {
  std::vector<std::string> items;
  std::string item;
  const auto end = [&] {
    // Trimmed while still escaped, so a blank written as "\s" at an item's edge survives.
    if (const std::string_view trimmed = Trim(item); !trimmed.empty())
      items.push_back(Unescape(trimmed));
    item.clear();
  };
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == ';') {
      end();
    } else if (value[i] == '\\' && i + 1 < value.size()) {
      // A pair is one unit: "\\;" is a backslash before the separator.
      if (value[i + 1] != ';')
        item += '\\';
      // Other pairs keep their backslash here, for Unescape to decode when the item ends.
      item += value[++i];
    } else {
      item += value[i];
    }
  }
  end();
  return items;
}

// An empty variable counts as unset and the next one is tried. The view points into the
// environment, so a later change of that variable may invalidate it.
std::string_view MessagesLocale() {
  for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
      return value;
  return {};
}

// Lists the keys from the most to the least specific: Name with "sr_YU.UTF-8@Latn" gives
// Name[sr_YU@Latn], Name[sr_YU], Name[sr@Latn] and Name[sr]. The modifier is cut off first because
// it follows the encoding.
std::vector<std::string> LocalizedKeys(std::string_view key, std::string_view locale) {
  std::string_view modifier;
  if (const auto at = locale.find('@'); at != std::string_view::npos) {
    modifier = locale.substr(at);
    locale = locale.substr(0, at);
  }
  if (const auto dot = locale.find('.'); dot != std::string_view::npos)
    locale = locale.substr(0, dot); // the encoding part never matches
  std::string_view lang = locale;
  std::string_view country;
  if (const auto underscore = locale.find('_'); underscore != std::string_view::npos) {
    lang = locale.substr(0, underscore);
    country = locale.substr(underscore);
  }
  std::vector<std::string> keys;
  // Compared after the encoding is gone, so "C.UTF-8" also asks for no translation.
  if (lang.empty() || locale == "C" || locale == "POSIX")
    return keys;
  const std::string k = std::string(key) + '[', l(lang), c(country), m(modifier);
  if (!c.empty() && !m.empty())
    keys.push_back(k + l + c + m + ']');
  if (!c.empty())
    keys.push_back(k + l + c + ']');
  if (!m.empty())
    keys.push_back(k + l + m + ']');
  keys.push_back(k + l + ']');
  return keys;
}

DesktopEntryFile DesktopEntryFile::Read(const std::string &path) {
  DesktopEntryFile file;
  FileContents contents = ReadKeyFile(path);
  if (contents.status != ReadStatus::Ok) {
    file.failure_ = KeyFileFailure(contents);
    file.readStatus_ = contents.status;
    file.readError_ = contents.error;
    return file;
  }
  file.text_ = std::move(contents.bytes);
  // Offsets stay valid when the object and its text are moved or copied, which views might not. An
  // empty part is handled apart, as Trim may return a null view whose pointer cannot be measured
  // against the text.
  const auto span = [&file](std::string_view part) {
    return part.empty() ? Span{}
                        : Span{static_cast<std::uint32_t>(part.data() - file.text_.data()),
                               static_cast<std::uint32_t>(part.size())};
  };
  // The keys are kept as places in the text: the icon lookup reads an entry for every
  // item it shows, and most of an entry's lines are translations that no one asks for.
  KeyFileLines lines(file.text_);
  bool inGroup = false;
  while (const std::optional<KeyFileLine> line = lines.Next()) {
    if (line->group) {
      // Any group line after [Desktop Entry] ends the reading, so keys of later groups are not
      // stored.
      if (file.hasEntryGroup_)
        break;
      inGroup = file.hasEntryGroup_ = line->name == "Desktop Entry";
    } else if (inGroup) {
      // Raw chooses its list by the same "[" test, so the two must change together; a plain key is
      // then found without passing the translations.
      auto &keys = line->name.find('[') == std::string_view::npos ? file.plain_ : file.localized_;
      keys.push_back({span(line->name), span(line->value)});
    }
  }
  return file;
}

std::string_view DesktopEntryFile::View(Span span) const {
  return std::string_view(text_).substr(span.begin, span.size);
}

// The first of duplicate keys wins. The view points into text_ and must not outlive this object.
std::optional<std::string_view> DesktopEntryFile::Raw(std::string_view key) const {
  for (const Key &k : key.find('[') == std::string_view::npos ? plain_ : localized_)
    if (View(k.key) == key)
      return View(k.value);
  return std::nullopt;
}

bool DesktopEntryFile::Has(std::string_view key) const {
  return Raw(key).has_value();
}

std::string DesktopEntryFile::Value(std::string_view key) const {
  const std::optional<std::string_view> raw = Raw(key);
  return raw ? Unescape(*raw) : std::string();
}

// Only the exact words count; a missing key or a value such as "1" gives nothing, leaving the
// default to the caller.
std::optional<bool> DesktopEntryFile::Boolean(std::string_view key) const {
  const std::optional<std::string_view> raw = Raw(key);
  if (raw == "true")
    return true;
  if (raw == "false")
    return false;
  return std::nullopt;
}

std::vector<std::string> DesktopEntryFile::List(std::string_view key) const {
  const std::optional<std::string_view> raw = Raw(key);
  return raw ? DesktopList(*raw) : std::vector<std::string>();
}

// An empty translation is passed over for a less specific one, and at last for the plain key.
std::string DesktopEntryFile::Localized(std::string_view key, std::string_view locale) const {
  for (const std::string &localized : LocalizedKeys(key, locale))
    if (const std::optional<std::string_view> raw = Raw(localized); raw && !raw->empty())
      return Unescape(*raw);
  return Value(key);
}

std::string DesktopEntryName(const std::string &path, std::string_view locale) {
  return DesktopEntryFile::Read(path).Name(locale);
}

std::string DesktopEntryName(const std::string &path) {
  return DesktopEntryName(path, MessagesLocale());
}

} // namespace zarventa
