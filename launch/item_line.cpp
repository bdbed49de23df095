#include "launch/item_line.h"

#include <utility>

namespace zarventa {

namespace {

bool IsBlankOrControl(unsigned char c) {
  return c >= 1 && c <= 32;
}

// A quoted field: up to the quote that is not doubled; i is left after it.
std::string QuotedField(std::string_view line, std::size_t &i) {
  std::string field;
  ++i;
  while (i < line.size()) {
    if (line[i] == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        field.push_back('"');
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    field.push_back(line[i++]);
  }
  return field;
}

void AppendQuoted(std::string &out, std::string_view text) {
  out.push_back('"');
  for (auto quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
    out.append(text.substr(0, quote + 1));
    out.push_back('"');
    text.remove_prefix(quote + 1);
  }
  out.append(text);
  out.push_back('"');
}

} // namespace

std::vector<std::string> SplitItemLine(std::string_view line) {
  // The line ends at a NUL, as a C string would: stepping over nothing there would
  // otherwise never end.
  if (const auto nul = line.find('\0'); nul != std::string_view::npos)
    line = line.substr(0, nul);
  const auto code = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
  std::vector<std::string> fields;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && IsBlankOrControl(code(i)))
      ++i;
  };
  skipBlanks();
  while (i < line.size()) {
    if (line[i] == '"') {
      fields.push_back(QuotedField(line, i));
    } else {
      const std::size_t start = i;
      while (i < line.size() && line[i] != ',' && code(i) > 32)
        ++i;
      fields.emplace_back(line.substr(start, i - start));
    }
    skipBlanks();
    if (i < line.size() && line[i] == ',') {
      ++i;
      skipBlanks();
    }
  }
  return fields;
}

void ComposeItemLineInto(const TMyRec &rec, std::string &line) {
  line.clear();
  AppendQuoted(line, rec.Title);
  line.push_back(',');
  AppendQuoted(line, rec.Path);
  line.push_back(',');
  AppendQuoted(line, rec.CmdLin);
  line.push_back(',');
  line.append(rec.Term);
  line.push_back(',');
  line.append(rec.TermStart);
  line.push_back(',');
  line.append(rec.TermEnd);
}

std::string ComposeItemLine(const TMyRec &rec) {
  std::string line;
  line.reserve(rec.Title.size() + rec.Path.size() + rec.CmdLin.size() + rec.Term.size() +
               rec.TermStart.size() + rec.TermEnd.size() + 12);
  ComposeItemLineInto(rec, line);
  return line;
}

TMyRec RecordFromFields(std::vector<std::string> fields) {
  // Moved, not copied: an item line may be as long as the file.
  fields.resize(6);
  return TMyRec{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                std::move(fields[3]), std::move(fields[4]), std::move(fields[5])};
}

} // namespace zarventa
