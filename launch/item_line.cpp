#include "launch/item_line.h"

#include <algorithm>
#include <iterator>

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

// One field of a line: its slice, whether that holds doubled quotes, and where the next
// field may start.
struct Field {
  std::string_view slice;
  bool doubled = false;
  std::size_t next = 0;
};

// The quoted field whose opening quote is at `at`: its slice is what lies between its
// quotes, doubled quotes still doubled; an unclosed quote runs to the end of the line.
Field QuotedField(std::string_view line, std::size_t at) {
  const std::size_t start = at + 1;
  bool doubled = false;
  // Up to the first quote that is not doubled.
  std::size_t i = line.find('"', start);
  for (; i != std::string_view::npos; i = line.find('"', i + 2)) {
    if (i + 1 >= line.size() || line[i + 1] != '"')
      break;
    doubled = true;
  }
  if (i == std::string_view::npos)
    return {line.substr(start), doubled, line.size()};
  return {line.substr(start, i - start), doubled, i + 1};
}

// The unquoted field at `at`: up to a comma, a blank or a control character.
Field PlainField(std::string_view line, std::size_t at) {
  std::size_t i = at;
  while (i < line.size() && line[i] != ',' &&
         !IsBlankOrControl(static_cast<unsigned char>(line[i])))
    ++i;
  return {line.substr(at, i - at), false, i};
}

std::size_t SkipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && IsBlankOrControl(static_cast<unsigned char>(line[i])))
    ++i;
  return i;
}

// Calls onField(index, slice, doubled) for every field of line in order.
template <typename OnField> void ForEachField(std::string_view line, OnField onField) {
  // The line ends at a NUL, as a C string would: stepping over nothing there would
  // otherwise never end.
  line = line.substr(0, line.find('\0'));
  std::size_t i = SkipBlanks(line, 0);
  for (std::size_t index = 0; i < line.size(); ++index) {
    const Field field = line[i] == '"' ? QuotedField(line, i) : PlainField(line, i);
    onField(index, field.slice, field.doubled);
    i = SkipBlanks(line, field.next);
    if (i < line.size() && line[i] == ',')
      i = SkipBlanks(line, i + 1);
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

void ComposeItemLine(const TMyRec &rec, std::string &line) {
  line.clear();
  line.reserve(rec.Title.size() + rec.Path.size() + rec.CmdLin.size() + rec.Term.size() +
               rec.TermStart.size() + rec.TermEnd.size() + 12);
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

} // namespace zarventa
