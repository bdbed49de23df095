// A second reading of item lines, written for plainness rather than speed: the line split
// into all its fields one character at a time, then the first six taken. Tests and fuzz
// targets hold ParseItemLine to it.
#pragma once

#include "launch/item_line.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarventa::testing {

inline std::vector<std::string> SplitItemLine(std::string_view line) {
  line = line.substr(0, line.find('\0'));
  const auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; };
  std::vector<std::string> fields;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && blank(line[i]))
      ++i;
  };
  skipBlanks();
  while (i < line.size()) {
    std::string &field = fields.emplace_back();
    if (line[i] == '"') {
      for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
          field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          ++i; // the closing quote
          break;
        }
      }
    } else {
      while (i < line.size() && line[i] != ',' && !blank(line[i]))
        field += line[i++];
    }
    skipBlanks();
    if (i < line.size() && line[i] == ',') {
      ++i;
      skipBlanks();
    }
  }
  return fields;
}

inline TMyRec RecordOfFields(std::vector<std::string> fields) {
  fields.resize(6);
  return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

} // namespace zarventa::testing
