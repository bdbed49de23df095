// Opening the configuration window on 1,000 items (100 groups of 10) and on 10,000 items
// (1,000 groups of 10), to the window shown, against the floor for the widget: a bare
// dialog with the same tree filled with the same texts read the same way, and no icon
// lookups. And one item update on the 10,000-item tree against its one icon lookup.
#include "config_editor/GetPrgIcon.h"
#include "config_editor/UntCfgTree.h"
#include "fake_platform.h"
#include "launch/config_file.h"
#include "platform/xdg_index.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SilentBoxes : public zarventa::MessageBoxes {
public:
  void ShowError(QWidget *, const QString &) override { std::abort(); }
  void ShowMessage(QWidget *, const QString &) override { std::abort(); }
};

fs::path MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "zarventa-window-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    std::abort();
  return pattern;
}

// The kinds of path a real configuration holds, in turn: an installed program, a script
// of the user's, a document, a desktop entry and a file that has gone.
std::vector<std::string> ItemPaths(const fs::path &folder) {
  const fs::path script = folder / "backup.sh";
  const fs::path document = folder / "notes.txt";
  std::ofstream(script) << "#!/bin/sh\n";
  fs::permissions(script, fs::perms::owner_all);
  std::ofstream(document) << "today\n";
  std::vector<std::string> paths{script.string(), document.string(),
                                 (folder / "gone.exe").string()};
  for (const char *installed : {"/usr/bin/python3", "/usr/share/applications/vim.desktop"})
    if (fs::exists(installed))
      paths.push_back(installed);
  return paths;
}

enum class Paths { Real, Missing };

std::map<std::pair<int, Paths>, fs::path> &Folders() {
  static std::map<std::pair<int, Paths>, fs::path> folders;
  return folders;
}

// A folder holding Zarventa.ini with `items` items, ten per group; made once per size.
// Missing paths take the shortest way through the icon lookup.
const fs::path &ConfigFolder(int items, Paths kind = Paths::Real) {
  auto &folders = Folders();
  auto found = folders.find({items, kind});
  if (found != folders.end())
    return found->second;
  const fs::path folder = MakeFolder();
  const std::vector<std::string> paths = kind == Paths::Real
                                             ? ItemPaths(folder)
                                             : std::vector<std::string>{(folder / "gone").string()};
  zarventa::Configuration config;
  config.GrpCount = items / 10 - 1;
  config.Intval = 500;
  for (int g = 0; g < items / 10; ++g) {
    zarventa::SavedGroup &group = config.Groups.emplace_back();
    group.Name = "Group " + std::to_string(g);
    for (int p = 0; p < 10; ++p)
      group.Items.push_back({"Program " + std::to_string(g * 10 + p),
                             paths[static_cast<std::size_t>(g * 10 + p) % paths.size()],
                             "--profile \"default\"", p % 2 ? "1" : "0", "08:00", "17:30"});
  }
  if (!zarventa::SaveConfiguration((folder / "Zarventa.ini").string(), config).ok)
    std::abort();
  return folders.emplace(std::pair{items, kind}, folder).first->second;
}

void Shown(QWidget &window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window))
    std::abort();
  QApplication::processEvents();
}

void OpenWindow(benchmark::State &state, Paths kind) {
  const int items = static_cast<int>(state.range(0));
  zarventa::testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  platform.executableFolder = ConfigFolder(items, kind).string() + "/";
  SilentBoxes boxes;
  const zarventa::XdgIndex xdg;
  for (auto _ : state) {
    auto window = std::make_unique<TFrmConfigTree>(nullptr, platform, boxes, xdg);
    Shown(*window);
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["items"] = items;
  state.SetItemsProcessed(state.iterations() * items);
}

void BM_ConfigWindow(benchmark::State &state) {
  OpenWindow(state, Paths::Real);
}
void BM_ConfigWindowMissingFiles(benchmark::State &state) {
  OpenWindow(state, Paths::Missing);
}

// The widget's floor: the same texts read the same way into the same tree (same
// settings), in a dialog of the same size, with no icons and no other controls.
void BM_FloorTree(benchmark::State &state) {
  const int items = static_cast<int>(state.range(0));
  const std::string ini = (ConfigFolder(items) / "Zarventa.ini").string();
  for (auto _ : state) {
    auto window = std::make_unique<QDialog>();
    window->setFixedSize(487, 282);
    auto *tree = new QTreeWidget(window.get());
    tree->setGeometry(8, 24, 137, 169);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setIndentation(19);
    tree->setIconSize(QSize(16, 16));
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setUpdatesEnabled(false);
    const zarventa::Configuration config = zarventa::ReadConfiguration(zarventa::ConfigReader(ini));
    for (const zarventa::SavedGroup &saved : config.Groups) {
      auto *group = new QTreeWidgetItem(QStringList{QString::fromStdString(saved.Name)});
      for (const zarventa::TMyRec &rec : saved.Items)
        group->addChild(new QTreeWidgetItem(QStringList{QString::fromStdString(rec.Title)}));
      tree->addTopLevelItem(group);
    }
    tree->setUpdatesEnabled(true);
    tree->setCurrentItem(tree->topLevelItem(0));
    Shown(*window);
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["items"] = items;
  state.SetItemsProcessed(state.iterations() * items);
}

// One "更新" of an item in the middle of a 10,000-item tree, 1,000 times, against its
// floor: the one icon lookup that every update makes. The rest of an update must not
// grow with the tree.
void BM_UpdateItem(benchmark::State &state) {
  zarventa::testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  platform.executableFolder = ConfigFolder(10000).string() + "/";
  SilentBoxes boxes;
  const zarventa::XdgIndex xdg;
  TFrmConfigTree window(nullptr, platform, boxes, xdg);
  Shown(window);
  QTreeWidgetItem *item = window.TreeView1->topLevelItem(500)->child(5);
  window.TreeView1->setCurrentItem(item);
  for (auto _ : state)
    window.BtnPrgUpDateClick();
  state.counters["items"] = 10000;
}

void BM_UpdateFloorIconLookup(benchmark::State &state) {
  const zarventa::XdgIndex xdg;
  const std::vector<std::string> paths = ItemPaths(ConfigFolder(10000));
  // The path of the item that BM_UpdateItem updates (item 5005).
  const QString path = QString::fromStdString(paths[5005 % paths.size()]);
  for (auto _ : state)
    benchmark::DoNotOptimize(zarventa::GetPrgIcon(xdg, path, false));
}

BENCHMARK(BM_UpdateFloorIconLookup)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateItem)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorTree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigWindowMissingFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto &[key, folder] : Folders())
    fs::remove_all(folder);
  return 0;
}
