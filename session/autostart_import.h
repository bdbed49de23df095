// Moving in: the user's own login items, offered for taking over as one group, and, when
// the user asks, kept from starting twice by hiding them from the desktop once saved.
#pragma once

#include "launch/item_line.h"
#include "platform/desktop_entry.h"
#include "session/autostart_folders.h"
#include "session/session_failure.h"

#include <string>
#include <vector>

namespace zarventa {

class Platform;

// Where an entry's AutostartCondition stands now.
enum class ConditionNow {
  None,       // it has none
  Met,        // a file condition that holds
  NotMet,     // a file condition that does not hold: the desktop would not start it now
  NotChecked, // a condition Zarventa does not check (GSettings, a desktop session)
};

// An entry that would start at login in this desktop, offered as an item.
struct AutostartItem {
  std::string id;   // the entry's file name, its identity across the folders
  bool ownedByUser; // found in the user's folder: the user's file, kept when hidden
  TMyRec rec;       // a desktop-entry item titled by its Name, its delay and condition as options
  std::string program; // its Exec line, to show
  ConditionNow condition = ConditionNow::None;
  // Chosen unless told otherwise: the user's own entry whose condition holds or is none.
  bool ticked = false;
};

// The entries the session would start in a desktop named by `desktops`
// (XDG_CURRENT_DESKTOP's items) that are programs of the user's rather than parts of the
// session's own start-up, placed in the order of their delays (ties in file-name order).
// Left out: hidden entries, those switched off, those not shown in (or shown only in other)
// desktops, those whose TryExec program is missing, Zarventa's own entry, and every entry
// that SessionComponent names. Conditions are looked at through `platform`.
std::vector<AutostartItem> AutostartItems(Platform &platform, const AutostartFolders &folders,
                                          const std::vector<std::string> &desktops);

// Whether the entry starts part of the session itself (a phase before the applications', a
// component the session restarts or systemd runs, or a system service hidden from the
// menus), which only the desktop may start. `usersOwn`: found in the user's folder with no
// system entry of that name, an entry the user added.
bool SessionComponent(const DesktopEntryFile &entry, bool usersOwn);

// One entry to keep the desktop from starting, as the imported group asked.
struct HideRequest {
  std::string id;    // the entry's file name
  bool keep = false; // the user's own file: kept in folders.kept before it is hidden
};

// The request for a candidate, and where its item must point once it is hidden: the kept
// copy for the user's own file, the entry itself otherwise.
HideRequest HideRequestOf(const AutostartItem &item);
std::string PathAfterHide(const AutostartFolders &folders, const AutostartItem &item);

// What taking over `chosen` makes: the new group's items and, with `hide`, what to keep
// the desktop from starting, each item naming where its entry will be after the hide.
struct ImportPlan {
  std::vector<TMyRec> items;
  std::vector<HideRequest> hides;
};
ImportPlan PlanImport(const AutostartFolders &folders, const std::vector<AutostartItem> &chosen,
                      bool hide);

// The first half of a hide, done before the save: the user's own entries are copied to
// folders.kept (the desktop never reads there), so that an item naming the copy names a file
// whatever happens next. An entry already hidden by us needs its copy to be there. Changes
// nothing the desktop reads. Gives why it failed.
SessionFailure KeepEntries(const AutostartFolders &folders,
                           const std::vector<HideRequest> &requests);

// The second half, done after the save: each entry gets a user entry with Hidden=true in
// front of it (over the user's own, which KeepEntries kept), marked as Zarventa's. An entry
// already hidden by us is left as it is; a user's entry without its kept copy is refused,
// never lost. Gives why it failed, the entries before it hidden.
SessionFailure HideEntries(const AutostartFolders &folders,
                           const std::vector<HideRequest> &requests);

// Undoes HideEntries for what is still ours: each entry in the user's folder still marked
// as Zarventa's is removed, and one that hid the user's own entry is replaced by a copy of
// the kept one, if the kept one is still there (the kept one stays, since an item names it).
// A marked entry the user replaced or deleted stays as the user left it. Gives why it failed.
SessionFailure ShowToDesktop(const AutostartFolders &folders);

// The entries of the user's folder that HideEntries wrote, which ShowToDesktop would undo,
// in file-name order.
std::vector<std::string> HiddenByUs(const AutostartFolders &folders);

// The desktops XDG_CURRENT_DESKTOP names, in its order.
std::vector<std::string> CurrentDesktops();

} // namespace zarventa
