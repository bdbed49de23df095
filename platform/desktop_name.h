// The name a desktop entry shows in the user's language: what a .desktop file picked or
// dropped in the configuration window is titled by, since its file name is only an id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// The `Name` of the file's [Desktop Entry] group for `locale` ("ja_JP.UTF-8",
// "sr_RS@latin"), matched as desktop entries are: lang_COUNTRY@MODIFIER, lang_COUNTRY,
// lang@MODIFIER, lang, then the plain key. Empty when the file cannot be read or names
// nothing.
std::string DesktopEntryName(const std::string &path, std::string_view locale);

// The same for the locale of the user's messages.
std::string DesktopEntryName(const std::string &path);

// The locale of the user's messages: LC_ALL, LC_MESSAGES, then LANG; empty for none.
std::string_view MessagesLocale();

// The localized forms of `key` to try for `locale`, most specific first: "Name[de_DE]",
// "Name[de]" for "de_DE.UTF-8". The plain key comes after them, and is not among them.
std::vector<std::string> LocalizedKeys(std::string_view key, std::string_view locale);

} // namespace zarventa
