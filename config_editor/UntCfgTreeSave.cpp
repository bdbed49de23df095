// The configuration window's "適用", "OK" and "キャンセル": the one save of the tree, and the
// login box, which takes effect with it.
#include "config_editor/UntCfgTree.h"

#include "config_editor/RightEdit.h"
#include "config_editor/TreeView.h"
#include "config_editor/UpDown.h"
#include "launch/config_file.h"
#include "launch/settings_file.h"
#include "session/autostart.h"
#include "session/autostart_import.h"
#include "ui_common/ErrorText.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace zarventa;

bool TFrmConfigTree::SaveToFile() {
  Configuration config;
  config.GrpCount = FGrpCount;
  config.StrtGrp = FStrtGrp;
  config.Intval = UpDwnIntvl->Position();
  config.Wait = StrToIntDef(RightEditWait->text().toStdString(), 5);
  for (int g = 0; g < TreeView1->topLevelItemCount(); ++g) {
    const QTreeWidgetItem *groupNode = TreeView1->topLevelItem(g);
    config.Groups.push_back(
        {GroupNameOf(*groupNode).toStdString(), TItemNode::RecordsOf(*groupNode)});
  }
  // What the imported groups hide from the desktop is done only once they are saved, and
  // the kept copies their items name are made sure of before.
  const std::vector<HideRequest> pending = PendingHides();
  if (const SessionFailure kept = KeepEntries(AutostartFoldersOfUser(), pending); kept.Failed()) {
    FBoxes.ShowError(this, tr("ログイン項目を隠せません: %1").arg(SessionFailureReason(kept)));
    return false;
  }
  const SaveResult result = SaveSettings(FSettings, config, FPlatform);
  if (!result.ok) {
    FBoxes.ShowError(this, SaveRefusalText(result));
    return false;
  }
  const bool hidden = HideAfterSave(pending);
  return ApplyLogin() && hidden;
}

bool TFrmConfigTree::HideAfterSave(const std::vector<HideRequest> &pending) {
  const SessionFailure refusal = HideEntries(AutostartFoldersOfUser(), pending);
  if (refusal.Failed()) {
    // Still asked for: the next save tries again, and what was hidden stays hidden.
    FBoxes.ShowError(this, tr("ログイン項目を隠せません: %1").arg(SessionFailureReason(refusal)));
    return false;
  }
  ClearPendingHides();
  return true;
}

bool TFrmConfigTree::ApplyLogin() {
  const AutostartFolders folders = AutostartFoldersOfUser();
  const bool wanted = ChkLogin->isChecked();
  if (wanted == AutostartIsOn(folders))
    return true;
  const SessionFailure refusal =
      SetAutostart(folders, wanted, FLogin.executable, FLogin.configFile);
  if (!refusal.Failed())
    return true;
  ChkLogin->setChecked(AutostartIsOn(folders));
  FBoxes.ShowError(this,
                   tr("ログイン時の起動を変更できません: %1").arg(SessionFailureReason(refusal)));
  return false;
}

void TFrmConfigTree::BtnAdoptClick() {
  Guarded(FBoxes, this, [this] { SaveToFile(); });
}

void TFrmConfigTree::BtnOKClick() {
  bool saved = false;
  Guarded(FBoxes, this, [this, &saved] { saved = SaveToFile(); });
  if (saved)
    accept();
}

void TFrmConfigTree::Button4Click() {
  reject();
}
