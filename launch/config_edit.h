// The rules of the configuration window's editing commands and of its drag and drop,
// without widgets: what each may do to the tree and the two counters, how a new item is
// made from a file, and how a stored band end reads as a time of day.
#pragma once

#include "launch/config_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarventa {

// The selected node of the tree, as the commands see it.
struct TreeSpot {
  bool isGroup = true;
  int group = 0;      // the group's index (an item: its group's index)
  int item = -1;      // an item's position within its group; -1 for a group
  int groupItems = 0; // how many items that group holds
  int groups = 1;     // how many groups the tree holds
};

// FStrtGrp and FGrpCount of the window.
struct Counters {
  std::int32_t StrtGrp = 0;
  std::int32_t GrpCount = 0;
  friend bool operator==(const Counters &, const Counters &) = default;
};

// Up (step -1) or down (+1): the item's new position, or nothing when the selection is
// a group or the item already stands at that end of its group.
std::optional<int> MovedPosition(const TreeSpot &selected, int step);

// A refusal is told to the user in a plain message box, in the window's words.
struct DeleteAnswer {
  enum Outcome {
    Delete,        // delete the node, apply the counters, refresh for the new selection
    RefuseDefault, // the default group: say so, then refresh the panel from the tree
    RefuseLast,    // the last group: say so and leave the panel as it is
  } outcome = Delete;
  Counters counters; // after the delete
};

// The delete rules in their order: the default group is refused; so is the last group
// left, with or without items, so that a node stays selected; deleting a group before
// the default shifts the default down so the same group keeps it.
DeleteAnswer DecideDelete(const TreeSpot &selected, Counters counters);

struct GroupUpdate {
  Counters counters;
  bool defaultTicked = false; // what the default-group box shows afterwards
};

// "更新" on a group: a ticked box makes it the default; an unticked box never takes the
// role away (it only moves by ticking it on another group).
GroupUpdate UpdateGroup(const TreeSpot &selected, bool defaultTicked, Counters counters);

// "追加" on a group: the new group comes after the last one and takes the default role
// when the box is ticked.
Counters AddGroup(bool defaultTicked, Counters counters);

// The name for a group added under `wanted`: `wanted` itself when no group has it, else the
// first of "wanted 2", "wanted 3"... that none has.
std::string UnusedGroupName(const std::vector<std::string> &names, const std::string &wanted);

// A group taken in from outside (the desktop's login items), by the window and by the
// command alike: it goes after the last of the groups named `names`, under
// UnusedGroupName(names, wanted), and never takes the default role.
struct AppendedGroup {
  std::string name;
  Counters counters; // after it was added
};
AppendedGroup AppendGroup(const std::vector<std::string> &names, const std::string &wanted,
                          Counters counters);

// The guard of "更新" and "追加": a title is needed (blanks count as text), and an item
// needs a path as well.
bool PanelStorable(bool isItem, std::string_view title, std::string_view path);

// The item panel's fields as a record; the band ends are stored whether or not the band
// applies. The options are not on the panel: an updated item keeps its own.
struct ItemPanel {
  std::string title, path, cmdLin;
  bool band = false;
  int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};
TMyRec RecordFromPanel(const ItemPanel &panel, ItemOptions options = {});

// A file name without its folder and its last extension: "report.final.txt" gives
// "report.final", ".bashrc" gives "", a name without a dot stays whole. A trailing "/"
// (a folder) is not part of the name.
std::string TitleFromFileName(std::string_view path);

// A new item for a file picked in the dialog or dropped on the window: titled `title`,
// or by the file name when `title` is empty; no parameters and no time band.
TMyRec RecordFromFile(std::string_view path, std::string_view title = {});

// Drag and drop.

// What lies under a point of the tree; a point may carry several kinds at once.
enum HitKind : unsigned {
  HitNowhere = 0x1, // in the client area below the last node
  HitOnIcon = 0x2,
  HitOnLabel = 0x4,
  HitOnIndent = 0x8,  // left of the node, where its parents' lines run
  HitOnButton = 0x10, // the node's expand button
  HitOnRight = 0x20,  // right of the node's label
  HitAbove = 0x100,
  HitBelow = 0x200,
  HitToRight = 0x400,
  HitToLeft = 0x800,
};

// Whether a drop at a point with these kinds goes on: on a node's icon, label or
// indentation, or on the empty area below the nodes; never on an expand button,
// right of a label, or outside the tree.
bool DropGoesOn(unsigned hitKinds);

// Where a moved item lands: its group and its position there once it has left its old
// place.
struct TreePlace {
  int group = 0;
  int position = 0;
  friend bool operator==(const TreePlace &, const TreePlace &) = default;
};

// The selected item dropped onto `target`: onto a group it becomes that group's last
// item (its own group too), onto an item it stands just before it, in that item's group.
// Nothing when the selection is a group.
std::optional<TreePlace> DropDestination(const TreeSpot &selected, const TreeSpot &target);

// A drop from the desktop: one entry per dropped URL, the local file's full name or
// nothing for a URL that names no local file. Gives the file when the drop holds exactly
// one local file.
std::optional<std::string> DroppedFile(const std::vector<std::optional<std::string>> &urls);

// Whether a file's full name (its bytes as the file system has them) can be stored in an
// item line so that it reads back as the same file: a line end would split the line, and
// the file is written as text, so bytes that are no UTF-8 would come back as other bytes.
enum class PathStorage {
  Storable,
  HasLineEnd, // a line feed or a carriage return
  NotUtf8,
};
PathStorage StorablePath(std::string_view bytes);

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, msec = 0;
  friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

// A stored band end read as a time of day: hours with optional minutes, seconds and
// milliseconds, each after its separator, blanks around allowed ("9", "9:05",
// "09:05:30", "09:05:30.250"). Nothing when it is no time of day, the empty text included.
std::optional<TimeOfDay> ReadTimeOfDay(std::string_view stored);

} // namespace zarventa
