// The list "取り込み..." shows before anything changes: the user's login items with a box
// each to take them, and whether the desktop should stop starting the chosen ones.
#pragma once

#include "session/autostart_import.h"

#include <QDialog>
#include <QIcon>

#include <string>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QTreeWidget;

namespace zarventa {

// What the user chose: the entries (file names) in the list's order, and the hide.
struct ImportChoice {
  std::vector<std::string> ids;
  bool hide = false;
};

} // namespace zarventa

class TImportDialog : public QDialog {
  Q_OBJECT
public:
  // `icons`: one for each candidate, in their order (the window's icon lookup).
  TImportDialog(const std::vector<zarventa::AutostartItem> &candidates,
                const std::vector<QIcon> &icons, QWidget *parent = nullptr);

  zarventa::ImportChoice Choice() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Fill(const std::vector<zarventa::AutostartItem> &candidates,
            const std::vector<QIcon> &icons);
  // OK takes something or nothing is to be done.
  void ChoiceChanged();

  // Found by their object names, as every control of ours.
  QTreeWidget *LstItems;
  QCheckBox *ChkHide;
  QDialogButtonBox *Buttons = nullptr;

  std::vector<std::string> FIds;
};
