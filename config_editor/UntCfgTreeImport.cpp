// The configuration window's group command "取り込み...": the user's login items, chosen
// from a list, taken over as a new group of the tree; hiding them from the desktop waits,
// as a part of that group, for the save.
#include "config_editor/UntCfgTree.h"

#include "config_editor/GetPrgIcon.h"
#include "config_editor/TreeView.h"
#include "launch/config_edit.h"
#include "session/autostart_import.h"
#include "ui_common/ErrorText.h"
#include "ui_common/LoginItems.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zarventa;

namespace {

// A group node's hides still to do, each {id, keep, path}: path is what its item names.
constexpr int kPendingHidesRole = Qt::UserRole + 16;

QVariantMap PendingOf(const HideRequest &request, const std::string &path) {
  return {{QStringLiteral("id"), QString::fromStdString(request.id)},
          {QStringLiteral("keep"), request.keep},
          {QStringLiteral("path"), QString::fromStdString(path)}};
}

std::optional<ImportChoice> ShowImportDialog(TFrmConfigTree &window, IconLookup &icons,
                                             const std::vector<AutostartItem> &candidates) {
  std::vector<QIcon> shown;
  shown.reserve(candidates.size());
  for (const AutostartItem &item : candidates)
    shown.push_back(icons.Of(QString::fromStdString(item.rec.Path), false));
  TImportDialog dialog(candidates, shown, &window);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Choice();
}

} // namespace

void TFrmConfigTree::BtnImportClick() {
  const AutostartFolders folders = AutostartFoldersOfUser();
  const std::vector<AutostartItem> candidates =
      AutostartItems(FPlatform, folders, CurrentDesktops());
  if (candidates.empty()) {
    FBoxes.ShowMessage(this, tr("取り込むログイン項目はありません"));
    return;
  }
  const std::optional<ImportChoice> choice = FImportChooser
                                                 ? FImportChooser(candidates, this)
                                                 : ShowImportDialog(*this, *FIcons, candidates);
  if (!choice || choice->ids.empty())
    return;
  Guarded(FBoxes, this, [&] {
    std::vector<AutostartItem> chosen;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(chosen),
                 [&choice](const AutostartItem &item) {
                   return std::find(choice->ids.begin(), choice->ids.end(), item.id) !=
                          choice->ids.end();
                 });
    ImportPlan plan = PlanImport(folders, chosen, choice->hide);
    QVariantList pending;
    for (std::size_t i = 0; i < plan.hides.size(); ++i) // with a hide, one for each item
      pending.append(PendingOf(plan.hides[i], plan.items[i].Path));
    // The user's own entries are copied now, where the desktop never looks, so that the new
    // items name files that are there; the desktop keeps starting them until the save.
    if (const SessionFailure kept = KeepEntries(folders, plan.hides); kept.Failed()) {
      FBoxes.ShowError(this,
                       tr("ログイン項目を取り込めません: %1").arg(SessionFailureReason(kept)));
      return;
    }
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(TreeView1->topLevelItemCount()));
    for (int g = 0; g < TreeView1->topLevelItemCount(); ++g)
      names.push_back(GroupNameOf(*TreeView1->topLevelItem(g)).toStdString());
    const AppendedGroup added =
        AppendGroup(names, ImportedGroupName().toStdString(), {FStrtGrp, FGrpCount});
    QTreeWidgetItem *group = NewFilledGroup({added.name, std::move(plan.items)});
    if (!pending.isEmpty())
      group->setData(0, kPendingHidesRole, pending);
    TreeView1->addTopLevelItem(group);
    FGrpCount = added.counters.GrpCount;
    group->setExpanded(true);
    TreeView1->setCurrentItem(group);
    TreeView1->Reveal(group);
  });
}

std::vector<HideRequest> TFrmConfigTree::PendingHides() const {
  // An entry whose item was deleted since is no longer taken over: the desktop goes on
  // starting it. One moved to another group is still Zarventa's to start.
  std::set<std::string> named;
  for (int g = 0; g < TreeView1->topLevelItemCount(); ++g)
    for (const TMyRec &rec : TItemNode::RecordsOf(*TreeView1->topLevelItem(g)))
      named.insert(rec.Path);
  std::vector<HideRequest> requests;
  for (int g = 0; g < TreeView1->topLevelItemCount(); ++g)
    for (const QVariant &value : TreeView1->topLevelItem(g)->data(0, kPendingHidesRole).toList())
      if (const QVariantMap request = value.toMap();
          named.count(request.value(QStringLiteral("path")).toString().toStdString()) != 0)
        requests.push_back({request.value(QStringLiteral("id")).toString().toStdString(),
                            request.value(QStringLiteral("keep")).toBool()});
  return requests;
}

void TFrmConfigTree::ClearPendingHides() {
  for (int g = 0; g < TreeView1->topLevelItemCount(); ++g)
    TreeView1->topLevelItem(g)->setData(0, kPendingHidesRole, QVariant());
}
