#include "launch/item_line.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zarventa {

namespace {

bool IsBlankOrControl(unsigned char c) {
  return c >= 1 && c <= 32;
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

// Takes text, as AppendQuoted writes it, off the front of line; false when line does not
// start with it.
bool ConsumeQuoted(std::string_view &line, std::string_view text) {
  const auto consume = [&](std::string_view part) {
    if (!line.starts_with(part))
      return false;
    line.remove_prefix(part.size());
    return true;
  };
  if (!consume("\""))
    return false;
  for (auto quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
    if (!consume(text.substr(0, quote + 1)) || !consume("\""))
      return false;
    text.remove_prefix(quote + 1);
  }
  return consume(text) && consume("\"");
}

bool ConsumePlain(std::string_view &line, std::string_view text) {
  if (!line.starts_with(text))
    return false;
  line.remove_prefix(text.size());
  return true;
}

// Calls onField(index, slice, doubled) for every field of line in order. A quoted field's
// slice is what lies between its quotes, doubled quotes still doubled, and `doubled` tells
// whether it holds any; an unclosed quote runs to the end of the line.
template <typename OnField> void ForEachField(std::string_view line, OnField onField) {
  // The line ends at a NUL, as a C string would: stepping over nothing there would
  // otherwise never end.
  if (const auto nul = line.find('\0'); nul != std::string_view::npos)
    line = line.substr(0, nul);
  const auto code = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && IsBlankOrControl(code(i)))
      ++i;
  };
  skipBlanks();
  for (std::size_t index = 0; i < line.size(); ++index) {
    if (line[i] == '"') {
      const std::size_t start = ++i;
      bool doubled = false;
      // Up to the first quote that is not doubled.
      for (i = line.find('"', i); i != std::string_view::npos; i = line.find('"', i + 2)) {
        if (i + 1 >= line.size() || line[i + 1] != '"')
          break;
        doubled = true;
      }
      const std::size_t end = i == std::string_view::npos ? line.size() : i;
      onField(index, line.substr(start, end - start), doubled);
      i = end == line.size() ? end : end + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && line[i] != ',' && code(i) > 32)
        ++i;
      onField(index, line.substr(start, i - start), false);
    }
    skipBlanks();
    if (i < line.size() && line[i] == ',') {
      ++i;
      skipBlanks();
    }
  }
}

// A field's text from its slice: one allocation at most, doubled quotes undoubled. The
// scan that found the slice has told whether it holds any, so most fields are one copy.
void AssignField(std::string &field, std::string_view slice, bool doubled) {
  auto quote = doubled ? slice.find('"') : std::string_view::npos;
  if (quote == std::string_view::npos) {
    field.assign(slice);
    return;
  }
  field.clear();
  field.reserve(slice.size());
  for (; quote != std::string_view::npos; quote = slice.find('"')) {
    field.append(slice.substr(0, quote + 1));
    slice.remove_prefix(std::min(quote + 2, slice.size()));
  }
  field.append(slice);
}

} // namespace

std::vector<std::string> SplitItemLine(std::string_view line) {
  std::vector<std::string> fields;
  ForEachField(line, [&](std::size_t, std::string_view slice, bool doubled) {
    AssignField(fields.emplace_back(), slice, doubled);
  });
  return fields;
}

TMyRec ParseItemLine(std::string_view line) {
  TMyRec rec;
  std::string *const fields[] = {&rec.Title, &rec.Path,      &rec.CmdLin,
                                 &rec.Term,  &rec.TermStart, &rec.TermEnd};
  ForEachField(line, [&](std::size_t index, std::string_view slice, bool doubled) {
    if (index < std::size(fields))
      AssignField(*fields[index], slice, doubled);
  });
  return rec;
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

bool IsComposedItemLine(std::string_view line, const TMyRec &rec) {
  return ConsumeQuoted(line, rec.Title) && ConsumePlain(line, ",") &&
         ConsumeQuoted(line, rec.Path) && ConsumePlain(line, ",") &&
         ConsumeQuoted(line, rec.CmdLin) && ConsumePlain(line, ",") &&
         ConsumePlain(line, rec.Term) && ConsumePlain(line, ",") &&
         ConsumePlain(line, rec.TermStart) && ConsumePlain(line, ",") &&
         ConsumePlain(line, rec.TermEnd) && line.empty();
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
