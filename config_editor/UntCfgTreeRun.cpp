// The configuration window's test run of an item or a group, logged as a run is, its
// failures shown once after it.
#include "config_editor/UntCfgTree.h"

#include "config_editor/TreeView.h"
#include "config_editor/UpDown.h"
#include "launch/launch_run.h"
#include "session/launch_log.h"
#include "ui_common/LivePause.h"
#include "ui_common/RunFailures.h"

#include <QLineEdit>

#include <cstdint>

using namespace zarventa;

void TFrmConfigTree::BtnDoTestClick() {
  QTreeWidgetItem *node = TreeView1->currentItem();
  if (node == nullptr)
    return;
  const QTreeWidgetItem *group = node->parent() != nullptr ? node->parent() : node;
  LaunchLog log(LaunchLogPath(), "test", GroupNameOf(*group).toStdString());
  RunTally tally(log);
  Guarded(FBoxes, this, [this, node, &tally] {
    // One item's test waits too, for its program's settle time: input stays off meanwhile.
    LivePause live(FPlatform);
    if (node->parent() != nullptr) {
      // The item as the panel shows it: its line's fields may be edited and not yet
      // updated, its options are the record's ("skip if running" among them).
      const TMyRec *stored = TItemNode::RecordOf(node);
      TMyRec rec = stored != nullptr ? *stored : TMyRec{};
      rec.Title = EdtTitle->text().toStdString();
      rec.Path = EdtPath->text().toStdString();
      rec.CmdLin = EdtCmdLin->text().toStdString();
      TestRunItem(live, rec, tally);
      return;
    }
    // The spinner's 16-bit position, widened with its sign.
    TestRunGroup(live, TItemNode::RecordsOf(*node),
                 static_cast<std::int32_t>(UpDwnIntvl->Position()), tally);
  });
  if (!tally.failures.empty())
    FBoxes.ShowError(this, FailureSummary(static_cast<int>(tally.failures.size()), tally.tried) +
                               QStringLiteral("\n\n") + FailureLines(tally.failures));
}
