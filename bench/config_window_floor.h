// The configuration window's floor for config_window_bench: what a plain Qt program does
// to show the same window, with none of Zarventa's own logic, each drawn row's icon
// looked up by the program's icon lookup.
#pragma once

#include "config_editor/GetPrgIcon.h"
#include "launch/config_file.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zarventa {
class XdgIndex;
} // namespace zarventa

class FloorTree;

class FloorWindow : public QDialog {
public:
  FloorWindow(const std::string &ini, std::shared_ptr<const zarventa::XdgIndex> index);

  // "更新" of the item node `item`: its text, its icon looked up and shown in the row
  // and in the preview.
  void Update(QTreeWidgetItem &item);

private:
  void AddTree(QWidget *panel);
  void AddPanelControls(QWidget *panel);
  void AddModeControls(QWidget *panel);
  void AddBottomControls();

  zarventa::Configuration config_;
  zarventa::IconLookup icons_;
  FloorTree *tree_ = nullptr;
  QLabel *preview_ = nullptr;
};
