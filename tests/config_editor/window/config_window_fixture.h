// The configuration window test fixture: a fresh folder per test, the window opened on
// it with a recording platform, recording message boxes and an index that knows no
// installed program; helpers that find controls by name and click as the user does.
#pragma once

#include "config_editor/TreeView.h"
#include "config_editor/UntCfgTree.h"
#include "fake_platform.h"
#include "fixture_index.h"
#include "recording_boxes.h"
#include "temp_tree.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zarventa::testing {

// The fixture's index lives as long as the test program: windows share it without owning it.
inline std::shared_ptr<const XdgIndex> SharedFixtureIndex() {
  return {std::shared_ptr<const XdgIndex>(), &FixtureIndex::Get()};
}

class ConfigWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = temp.Root() + "/";
    settings.path = IniPath();
    platform.useRealFileSystem = true;
  }

  std::string IniPath() const { return folder + "Zarventa.ini"; }

  void WriteFile(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void WriteIni(const std::string &bytes) { WriteFile(IniPath(), bytes); }

  std::string ReadIni() const { return ReadFile(IniPath()); }

  bool IniExists() const { return QFileInfo(QString::fromStdString(IniPath())).exists(); }

  std::unique_ptr<TFrmConfigTree> Open() {
    auto window = std::make_unique<TFrmConfigTree>(nullptr, platform, boxes, SharedFixtureIndex(),
                                                   settings, login);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  template <class T = QWidget> static T *Find(TFrmConfigTree &window, const char *name) {
    T *control = window.findChild<T *>(QLatin1String(name));
    if (control == nullptr)
      ADD_FAILURE() << "no control " << name;
    return control;
  }

  static QTreeWidget *Tree(TFrmConfigTree &window) {
    return Find<QTreeWidget>(window, "TreeView1");
  }

  static QString Text(TFrmConfigTree &window, const char *name) {
    if (auto *edit = window.findChild<QLineEdit *>(QLatin1String(name)))
      return edit->text();
    return Find<QLabel>(window, name)->text();
  }

  // A click of the user on a node, after opening its group.
  static void ClickNode(TFrmConfigTree &window, QTreeWidgetItem *node) {
    QTreeWidget *tree = Tree(window);
    if (node->parent() != nullptr)
      tree->expandItem(node->parent());
    tree->scrollToItem(node);
    // A row wider than the tree is clicked where it shows.
    const QRect row = tree->visualItemRect(node);
    const QPoint at(std::min(row.center().x(), tree->viewport()->width() - 2), row.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  }

  // A click of the user: only on a control that is shown and enabled.
  static void Click(TFrmConfigTree &window, const char *button) {
    auto *control = Find<QAbstractButton>(window, button);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible()) << button << " is hidden";
    ASSERT_TRUE(control->isEnabled()) << button << " is disabled";
    QTest::mouseClick(control, Qt::LeftButton);
  }

  static std::vector<std::string> GroupNames(TFrmConfigTree &window) {
    std::vector<std::string> names;
    for (int g = 0; g < Tree(window)->topLevelItemCount(); ++g)
      names.push_back(Tree(window)->topLevelItem(g)->text(0).toStdString());
    return names;
  }

  TempTree temp;
  std::string folder;
  FakePlatform platform;
  SettingsFile settings; // the window's file, in `folder` unless a test moves it
  LoginCommand login{"/usr/bin/Zarventa", ""};
  RecordingBoxes boxes;
};

const std::string kTwoGroups = "[Config]\n"
                               "Grp_Count=1\n"
                               "StrtGrp=1\n"
                               "Intval=300\n"
                               "Wait=7\n"
                               "[GroupName]\n"
                               "0=Morning\n"
                               "1=Evening\n"
                               "[Group0]\n"
                               "Prg_Count=2\n"
                               "1=\"Mail\",\"/opt/mail/mail\",\"-q\",0,09:15,10:45\n"
                               "2=\"Notes\",\"/opt/notes/notes\",\"\",1,08:00,12:00\n"
                               "[Group1]\n"
                               "Prg_Count=1\n"
                               "1=\"Backup\",\"/opt/backup/run\",\"\",1,22:00,02:00\n";

} // namespace zarventa::testing
