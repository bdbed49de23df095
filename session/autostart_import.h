// Moving in: the login items the desktop starts by itself, taken over as one group, and,
// when the user asks, kept from starting twice by hiding them from the desktop.
#pragma once

#include "launch/item_line.h"
#include "session/autostart_folders.h"
#include "session/session_failure.h"

#include <string>
#include <vector>

namespace zarventa {

// An entry that would start at login in this desktop, as an item.
struct AutostartItem {
  std::string id;   // the entry's file name, its identity across the folders
  bool ownedByUser; // found in the user's folder: the user's file, kept when hidden
  TMyRec rec;       // a desktop-entry item titled by its Name, its delay as an option
};

// The entries of the autostart folders that the session would start in a desktop named
// by `desktops` (XDG_CURRENT_DESKTOP's items), in file-name order (see AutostartFiles);
// hidden entries, those switched off, those
// not shown in (or shown only in other) desktops, those whose TryExec program is missing,
// and Zarventa's own entry are left out.
std::vector<AutostartItem> AutostartItems(const AutostartFolders &folders,
                                          const std::vector<std::string> &desktops);

// Keeps the desktop from starting `items` itself: an entry of the system gets a user entry
// with Hidden=true in front of it; an entry in the user's folder (the user's own, or the
// user's version of a system one) moves to folders.kept, its item then naming it there, and
// a hidden entry takes its place. Each such entry is marked as
// Zarventa's. Gives why it failed.
SessionFailure HideFromDesktop(const AutostartFolders &folders, std::vector<AutostartItem> &items);

// Undoes HideFromDesktop: each entry marked as Zarventa's in the user's folder is removed,
// or, for a user's entry that was kept, replaced by a copy of it (the kept one stays, since
// an item names it). No other file is touched. Gives why it failed.
SessionFailure ShowToDesktop(const AutostartFolders &folders);

// The entries of the user's folder that HideFromDesktop wrote, which ShowToDesktop would
// undo, in file-name order.
std::vector<std::string> HiddenByUs(const AutostartFolders &folders);

// The desktops XDG_CURRENT_DESKTOP names, in its order.
std::vector<std::string> CurrentDesktops();

struct ImportedAutostart {
  std::vector<TMyRec> items; // in file-name order
  SessionFailure error;      // why hiding failed
};

// The items of one imported group: the entries that start in this session. With `hide`,
// they are hidden from the desktop first, so that the items name the kept copies; when
// that fails part way, the items still name where each entry now is.
ImportedAutostart ImportAutostart(const AutostartFolders &folders,
                                  const std::vector<std::string> &desktops, bool hide);

} // namespace zarventa
