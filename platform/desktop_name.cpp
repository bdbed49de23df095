#include "platform/desktop_name.h"

#include "launch/atomic_file.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace zarventa {

namespace {

std::string_view Trim(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos)
    return {};
  return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// The escapes of the "localestring" value type.
std::string Unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      out += next == 's'   ? ' '
             : next == 'n' ? '\n'
             : next == 't' ? '\t'
             : next == 'r' ? '\r'
                           : next;
      continue;
    }
    out += value[i];
  }
  return out;
}

// Every Name and Name[...] key of the first [Desktop Entry] group; the first of duplicate
// keys counts.
// Only a regular file of at most 1 MiB is read, as every entry is: the file is one the
// user picked or dropped, and a FIFO or a device under that name would hang the window.
std::map<std::string, std::string> NameKeys(const std::string &path) {
  constexpr std::uint64_t kLargestEntry = std::uint64_t{1024} * 1024;
  std::map<std::string, std::string> names;
  const FileContents file = ReadRegularFile(path, kLargestEntry);
  std::istringstream in(file.bytes);
  std::string line;
  bool inEntry = false, seenEntry = false;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#')
      continue;
    if (text.front() == '[') {
      if (seenEntry)
        break;
      inEntry = seenEntry = text == "[Desktop Entry]";
      continue;
    }
    const auto equals = text.find('=');
    if (!inEntry || equals == std::string_view::npos)
      continue;
    const std::string_view key = Trim(text.substr(0, equals));
    if (key == "Name" || (key.starts_with("Name[") && key.ends_with("]")))
      names.emplace(key, Unescape(Trim(text.substr(equals + 1))));
  }
  return names;
}

} // namespace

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

std::string_view MessagesLocale() {
  for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
      return value;
  return {};
}

std::string DesktopEntryName(const std::string &path, std::string_view locale) {
  const std::map<std::string, std::string> names = NameKeys(path);
  for (const std::string &key : LocalizedKeys("Name", locale))
    if (const auto it = names.find(key); it != names.end() && !it->second.empty())
      return it->second;
  const auto plain = names.find("Name");
  return plain == names.end() ? std::string() : plain->second;
}

std::string DesktopEntryName(const std::string &path) {
  return DesktopEntryName(path, MessagesLocale());
}

} // namespace zarventa
