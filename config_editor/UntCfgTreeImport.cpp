// The configuration window's group command "取り込み...": the desktop's login items taken
// over as a new group of the tree.
#include "config_editor/UntCfgTree.h"

#include "config_editor/TreeView.h"
#include "launch/config_edit.h"
#include "session/autostart_import.h"
#include "ui_common/ErrorText.h"
#include "ui_common/LoginItems.h"

#include <string>
#include <utility>
#include <vector>

using namespace zarventa;

void TFrmConfigTree::BtnImportClick() {
  const AutostartFolders folders = AutostartFoldersOfUser();
  const std::vector<std::string> desktops = CurrentDesktops();
  if (AutostartItems(folders, desktops).empty()) {
    FBoxes.ShowMessage(this, tr("取り込むログイン項目はありません"));
    return;
  }
  const bool hide = FBoxes.Ask(
      this, tr("ログイン項目を新しいグループに取り込みます。\n\n"
               "デスクトップがこれらを自分で起動するのをやめさせますか? これは設定ファイルの"
               "外のことなので、すぐに行われ、キャンセルしても元に戻りません"
               "(Zarventa --import-autostart undo で戻せます)。"));
  Guarded(FBoxes, this, [&] {
    ImportedAutostart found = ImportAutostart(folders, desktops, hide);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(TreeView1->topLevelItemCount()));
    for (int g = 0; g < TreeView1->topLevelItemCount(); ++g)
      names.push_back(GroupNameOf(*TreeView1->topLevelItem(g)).toStdString());
    const AppendedGroup added =
        AppendGroup(names, ImportedGroupName().toStdString(), {FStrtGrp, FGrpCount});
    QTreeWidgetItem *group = NewFilledGroup({added.name, std::move(found.items)});
    TreeView1->addTopLevelItem(group);
    FGrpCount = added.counters.GrpCount;
    group->setExpanded(true);
    TreeView1->setCurrentItem(group);
    TreeView1->Reveal(group);
    if (found.error.Failed())
      FBoxes.ShowError(this,
                       tr("ログイン項目を隠せません: %1").arg(SessionFailureReason(found.error)));
  });
}
