// Opening the configuration window on 1,000, 10,000 and 100,000 items (ten to a group),
// to the window shown, paired round by round with its floor: a bare dialog with the same
// tree filled with the same texts read the same way, and no icon lookups. And one item
// update on the 10,000-item tree, paired with the one icon lookup it makes.
#include "config_editor/GetPrgIcon.h"
#include "config_editor/UntCfgTree.h"
#include "fake_platform.h"
#include "launch/config_file.h"
#include "paired.h"
#include "platform/xdg_index.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

std::map<int, fs::path> &Folders() {
  static std::map<int, fs::path> folders;
  return folders;
}

// A folder holding Zarventa.ini with `items` items, ten per group; made once per size.
const fs::path &ConfigFolder(int items) {
  auto &folders = Folders();
  auto found = folders.find(items);
  if (found != folders.end())
    return found->second;
  const fs::path folder = MakeFolder();
  const std::vector<std::string> paths = ItemPaths(folder);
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
  return folders.emplace(items, folder).first->second;
}

void Shown(QWidget &window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window))
    std::abort();
  QApplication::processEvents();
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The time until `make`'s window is shown; its destruction is not counted.
template <class Make> double TimeToShown(Make &&make) {
  const auto start = std::chrono::steady_clock::now();
  auto window = make();
  Shown(*window);
  const double seconds = Seconds(std::chrono::steady_clock::now() - start);
  window.reset();
  QApplication::processEvents();
  return seconds;
}

// The widget's floor: the same texts read the same way into the same tree (same
// settings), in a dialog of the same size, with no icons and no other controls.
std::unique_ptr<QDialog> FloorWindow(const std::string &ini) {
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
  return window;
}

enum Contender { Ours, Anchor };

void BM_ConfigWindowAgainstFloor(benchmark::State &state) {
  const int items = static_cast<int>(state.range(0));
  zarventa::testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  const std::string ini = ConfigFolder(items).string() + "/Zarventa.ini";
  SilentBoxes boxes;
  const auto xdg = std::make_shared<const zarventa::XdgIndex>();
  auto measure = [&](int contender) {
    if (contender == Ours)
      return TimeToShown([&] {
        return std::make_unique<TFrmConfigTree>(nullptr, platform, boxes, xdg,
                                                zarventa::SettingsFile{ini, {}},
                                                zarventa::LoginCommand{});
      });
    return TimeToShown([&] { return FloorWindow(ini); });
  };
  // A round unmeasured first: fonts, styles and caches are made once per program.
  measure(Ours);
  measure(Anchor);
  zarventa::bench::Rounds rounds(2);
  for (auto _ : state) {
    rounds.Run(measure);
    state.SetIterationTime(rounds.Last(Ours));
  }
  rounds.ReportRatio(state, Ours, Anchor);
  state.counters["items"] = items;
}

// One "更新" of an item in the middle of a 10,000-item tree, paired with its floor: the
// one icon lookup that every update makes. The rest of an update must not grow with the
// tree.
void BM_UpdateItemAgainstItsLookup(benchmark::State &state) {
  zarventa::testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  SilentBoxes boxes;
  const auto xdg = std::make_shared<const zarventa::XdgIndex>();
  TFrmConfigTree window(nullptr, platform, boxes, xdg,
                        {ConfigFolder(10000).string() + "/Zarventa.ini", {}},
                        zarventa::LoginCommand{});
  Shown(window);
  auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
  tree->setCurrentItem(tree->topLevelItem(500)->child(5));
  // The path of that item (item 5005).
  const std::vector<std::string> paths = ItemPaths(ConfigFolder(10000));
  const QString path = QString::fromStdString(paths[5005 % paths.size()]);
  // A lookup of the window's kind, remembering as the window's does.
  zarventa::IconLookup icons(xdg);
  zarventa::bench::Rounds rounds(2);
  for (auto _ : state) {
    rounds.Run([&](int contender) {
      const auto start = std::chrono::steady_clock::now();
      if (contender == Ours)
        window.BtnPrgUpDateClick();
      else
        benchmark::DoNotOptimize(icons.Of(path, false));
      return Seconds(std::chrono::steady_clock::now() - start);
    });
    state.SetIterationTime(rounds.Last(Ours));
  }
  rounds.ReportRatio(state, Ours, Anchor);
}

// Fewer rounds for the larger trees, whose rounds last longer.
BENCHMARK(BM_ConfigWindowAgainstFloor)
    ->Arg(1000)
    ->Iterations(41)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigWindowAgainstFloor)
    ->Arg(10000)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigWindowAgainstFloor)
    ->Arg(100000)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateItemAgainstItsLookup)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
