// One text per line and per field, whatever it holds.
#pragma once

#include <string>

namespace zarventa {

// A text as a desktop-entry string value: backslash, newline, tab and carriage return
// escaped, so that it stays on its one line and in its one tab-separated field.
std::string DesktopStringValue(const std::string &text);

} // namespace zarventa
