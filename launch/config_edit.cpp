/*
 * Works out what an edit, a drop or an imported group does to the tree, and hands the result back
 * without touching the tree itself. The caller describes nodes as TreeSpot values and passes the
 * counters by value, then applies the returned position, verdict, record or counters. GrpCount is
 * handled as the index of the last group, not as a number of groups. No state is kept between
 * calls.
 */
#include "launch/config_edit.h"

#include "launch/ini_document.h"
#include "launch/launch_run.h"

#include <algorithm>
#include <set>
#include <utility>

namespace zarventa {

std::optional<int> MovedPosition(const TreeSpot &selected, int step) {
  if (selected.isGroup)
    return std::nullopt;
  // In a group of three items, item 2 moved by +1 gives 3, which equals groupItems and is refused.
  const int target = selected.item + step;
  if (target < 0 || target >= selected.groupItems)
    return std::nullopt;
  return target;
}

DeleteAnswer DecideDelete(const TreeSpot &selected, Counters counters) {
  DeleteAnswer answer;
  answer.counters = counters;
  // Tested before the last-group rule, so a lone group that is also the default answers
  // RefuseDefault.
  if (selected.isGroup && selected.group == counters.StrtGrp) {
    answer.outcome = DeleteAnswer::RefuseDefault;
    return answer;
  }
  // The last group goes neither alone nor with its items: the tree would be left
  // without a node to select.
  if (selected.isGroup && selected.groups < 2) {
    answer.outcome = DeleteAnswer::RefuseLast;
    return answer;
  }
  if (selected.isGroup) {
    // With GrpCount 3 and StrtGrp 2, deleting group 1 gives 2 and 1; deleting group 3 leaves
    // StrtGrp at 2.
    if (selected.group < counters.StrtGrp)
      --answer.counters.StrtGrp;
    --answer.counters.GrpCount;
  }
  return answer;
}

GroupUpdate UpdateGroup(const TreeSpot &selected, bool defaultTicked, Counters counters) {
  GroupUpdate update{counters, false};
  if (defaultTicked)
    update.counters.StrtGrp = selected.group;
  // Compared after the assignment, so unticking the box on the default group reports it ticked
  // again.
  update.defaultTicked = selected.group == update.counters.StrtGrp;
  return update;
}

Counters AddGroup(bool defaultTicked, Counters counters) {
  if (defaultTicked)
    counters.StrtGrp = counters.GrpCount + 1;
  // Raised only after StrtGrp was taken from the old value: with GrpCount 2 the new group has
  // index 3.
  ++counters.GrpCount;
  return counters;
}

bool PanelStorable(bool isItem, std::string_view title, std::string_view path) {
  return !title.empty() && !(isItem && path.empty());
}

TMyRec RecordFromPanel(const ItemPanel &panel, ItemOptions options) {
  return TMyRec{panel.title,
                panel.path,
                panel.cmdLin,
                panel.band ? "1" : "0",
                TimeText(panel.startHour, panel.startMinute),
                TimeText(panel.endHour, panel.endMinute),
                std::move(options)};
}

std::string TitleFromFileName(std::string_view path) {
  while (path.size() > 1 && path.back() == '/')
    path.remove_suffix(1);
  if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  // Searched once the folder is cut off, so the dot in "/opt/app.d/run" does not shorten "run".
  if (const auto dot = path.rfind('.'); dot != std::string_view::npos)
    path = path.substr(0, dot);
  return std::string(path);
}

TMyRec RecordFromFile(std::string_view path, std::string_view title) {
  return TMyRec{title.empty() ? TitleFromFileName(path) : std::string(title),
                std::string(path),
                "",
                "0",
                "00:00",
                "00:00",
                {}};
}

bool DropGoesOn(unsigned hitKinds) {
  // One accepted bit is enough, whatever other bits the point carries.
  return (hitKinds & (HitNowhere | HitOnIcon | HitOnLabel | HitOnIndent)) != 0;
}

std::optional<TreePlace> DropDestination(const TreeSpot &selected, const TreeSpot &target) {
  if (selected.isGroup)
    return std::nullopt;
  // In a group of four, item 1 dropped on its own group lands at 3, and dropped on item 3 it lands
  // at 2.
  const bool sameGroup = target.group == selected.group;
  if (target.isGroup)
    return TreePlace{target.group, target.groupItems - (sameGroup ? 1 : 0)};
  // Later items of its own group move up one place once the item has left.
  return TreePlace{target.group, target.item - (sameGroup && target.item > selected.item ? 1 : 0)};
}

std::optional<std::string> DroppedFile(const std::vector<std::optional<std::string>> &urls) {
  // The size is tested first because front() needs a non-empty vector.
  if (urls.size() != 1 || !urls.front() || urls.front()->empty())
    return std::nullopt;
  return urls.front();
}

PathStorage StorablePath(std::string_view bytes) {
  if (bytes.find_first_of("\n\r") != std::string_view::npos)
    return PathStorage::HasLineEnd;
  return IsValidUtf8(bytes) ? PathStorage::Storable : PathStorage::NotUtf8;
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos)
    return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Reads the digits at `pos`; false when there are none. Long runs saturate, so that a
// hand-made "99999999999" reads as out of range rather than overflowing.
bool ReadNumber(std::string_view text, std::size_t &pos, int &value) {
  const std::size_t start = pos;
  long long number = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // The cap keeps the next multiplication small and still lies above every limit ReadTimeOfDay
    // tests.
    number = std::min(number * 10 + (text[pos] - '0'), 1000000LL);
    ++pos;
  }
  value = static_cast<int>(number);
  return pos > start;
}

// Reads `separator` followed by a number; true when the text holds no separator there.
bool ReadPart(std::string_view text, std::size_t &pos, char separator, int &value, bool &more) {
  // Another character here is no error yet: the caller finds it because pos stops short of the
  // end.
  more = pos < text.size() && text[pos] == separator;
  if (!more)
    return true;
  ++pos;
  return ReadNumber(text, pos, value);
}

} // namespace

std::optional<TimeOfDay> ReadTimeOfDay(std::string_view stored) {
  const std::string_view text = TrimBlanks(stored);
  std::size_t pos = 0;
  TimeOfDay time;
  bool more = false;
  // Each part is tried only if the one before it was there, so "9:05" leaves second and msec at 0,
  // while "9:" fails for want of digits.
  if (!ReadNumber(text, pos, time.hour) || !ReadPart(text, pos, ':', time.minute, more))
    return std::nullopt;
  if (more && !ReadPart(text, pos, ':', time.second, more))
    return std::nullopt;
  if (more && !ReadPart(text, pos, '.', time.msec, more))
    return std::nullopt;
  // Text left over is refused here: "9.30" stops after the hour, since a point counts only after
  // seconds.
  if (pos != text.size() || time.hour > 23 || time.minute > 59 || time.second > 59 ||
      time.msec > 999)
    return std::nullopt;
  return time;
}

std::string UnusedGroupName(const std::vector<std::string> &names, const std::string &wanted) {
  const std::set<std::string> taken(names.begin(), names.end());
  std::string name = wanted;
  // With "A" and "A 2" taken, a wanted "A" becomes "A 3".
  for (int n = 2; taken.count(name) != 0; ++n)
    name = wanted + " " + std::to_string(n);
  return name;
}

AppendedGroup AppendGroup(const std::vector<std::string> &names, const std::string &wanted,
                          Counters counters) {
  return {UnusedGroupName(names, wanted), AddGroup(false, counters)};
}

} // namespace zarventa
