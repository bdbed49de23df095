// The configuration window's "適用", "OK" and "キャンセル": the one save of the tree, and the
// login box, which takes effect with it.
#include "config_editor/UntCfgTree.h"

#include "config_editor/RightEdit.h"
#include "config_editor/TreeView.h"
#include "config_editor/UpDown.h"
#include "launch/config_file.h"
#include "launch/settings_file.h"
#include "session/autostart.h"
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
  const SaveResult result = SaveSettings(FSettings, config, FPlatform);
  if (!result.ok) {
    FBoxes.ShowError(this, SaveRefusalText(result));
    return false;
  }
  return ApplyLogin();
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
