// The configuration window on 1,000, 5,000 and 100,000 items (ten to a group), through the
// moments its user meets, each paired round by round with a lean floor that does only what
// the window must: a dialog of the same size holding the records it read and the same tree
// (same settings, same font), filled with the same texts in one call and its column sized
// the same way, with no icons. Per round and contender, on one window:
//   shown     - from nothing to the window shown;
//   expanded  - the first group opened and drawn (its items' icons are looked up then);
//   scrolled  - every group opened and every row drawn, page by page;
//   held      - the memory the window holds once every row was drawn;
//   updated   - "更新" on an item in the middle of the tree, twenty times, and drawn (the
//               floor sets the node's text and makes the one icon lookup of an update).
#include "config_editor/GetPrgIcon.h"
#include "config_editor/UntCfgTree.h"
#include "fake_platform.h"
#include "launch/config_file.h"
#include "paired.h"
#include "platform/xdg_index.h"
#include "ui_common/WindowCommon.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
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
  bool Ask(QWidget *, const QString &) override { std::abort(); }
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

// The window's tree without its images: the same settings, and its column as wide as the
// widest shown row, measured row by row as rows come into view.
class FloorTree : public QTreeWidget {
public:
  explicit FloorTree(QWidget *parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Fixed);
    setColumnWidth(0, 0);
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex &group) { FitRows(group, 0, model()->rowCount(group) - 1); });
  }

protected:
  void rowsInserted(const QModelIndex &parent, int start, int end) override {
    QTreeWidget::rowsInserted(parent, start, end);
    FitRows(parent, start, end);
  }

private:
  void FitRows(const QModelIndex &parent, int start, int end) {
    if (parent.isValid() && !isExpanded(parent))
      return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int depth = parent.isValid() ? 2 : 1;
    for (int row = start; row <= end; ++row) {
      const QModelIndex index = model()->index(row, 0, parent);
      const int needed =
          depth * indentation() + itemDelegateForIndex(index)->sizeHint(option, index).width();
      if (needed > columnWidth(0))
        setColumnWidth(0, needed);
    }
  }
};

// The floor: the records read the same way, kept as the window keeps them for its save,
// and the same texts in the same tree, added in one call.
class FloorWindow : public QDialog {
public:
  explicit FloorWindow(const std::string &ini)
      : config_(zarventa::ReadConfiguration(zarventa::ConfigReader(ini))) {
    setFont(zarventa::WindowFont(12));
    setFixedSize(487, 282);
    tree_ = new FloorTree(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setGeometry(8, 24, 137, 169);
    tree_->setUpdatesEnabled(false);
    QList<QTreeWidgetItem *> groups;
    for (const zarventa::SavedGroup &saved : config_.Groups) {
      auto *group = new QTreeWidgetItem(QStringList{QString::fromStdString(saved.Name)});
      for (const zarventa::TMyRec &rec : saved.Items)
        group->addChild(new QTreeWidgetItem(QStringList{QString::fromStdString(rec.Title)}));
      groups.push_back(group);
    }
    tree_->addTopLevelItems(groups);
    tree_->setUpdatesEnabled(true);
    tree_->setCurrentItem(tree_->topLevelItem(0));
  }

  zarventa::TMyRec &Record(int group, int item) {
    return config_.Groups[static_cast<std::size_t>(group)].Items[static_cast<std::size_t>(item)];
  }

private:
  zarventa::Configuration config_;
  FloorTree *tree_;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

template <class Run> double Timed(Run &&run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return Seconds(std::chrono::steady_clock::now() - start);
}

// What the program has taken from the allocator and still holds.
double HeapBytes() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

QTreeWidget *TreeOf(QWidget &window) {
  return window.findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
}

// Shown and painted: the events are handled until the window is exposed, without the
// pauses of a test's wait, which would count as the window's time.
void Shown(QWidget &window) {
  window.show();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    if (std::chrono::steady_clock::now() > deadline)
      std::abort();
    QApplication::processEvents();
  }
  QApplication::processEvents();
}

// Every group opened, then the tree drawn a page at a time from the top to the bottom.
void ScrollThroughEveryRow(QTreeWidget &tree) {
  tree.expandAll();
  QScrollBar &bar = *tree.verticalScrollBar();
  const int step = std::max(1, bar.pageStep());
  for (int value = 0;; value += step) {
    bar.setValue(value);
    tree.viewport()->repaint();
    if (value >= bar.maximum())
      break;
  }
}

struct Moments {
  double shown = 0, expanded = 0, scrolled = 0, held = 0, updated = 0;
};

constexpr int kUpdates = 20;

// One window through the moments; `update` does one "更新" of `item`, the node selected.
template <class Window, class Make, class Update> Moments Walk(Make &&make, Update &&update) {
  Moments moments;
  const double heapBefore = HeapBytes();
  std::unique_ptr<Window> window;
  moments.shown = Timed([&] {
    window = make();
    Shown(*window);
  });
  QTreeWidget &tree = *TreeOf(*window);
  moments.expanded = Timed([&] {
    tree.expandItem(tree.topLevelItem(0));
    tree.viewport()->repaint();
  });
  moments.scrolled = Timed([&] { ScrollThroughEveryRow(tree); });
  moments.held = HeapBytes() - heapBefore;
  const int middle = tree.topLevelItemCount() / 2;
  QTreeWidgetItem *item = tree.topLevelItem(middle)->child(5);
  tree.setCurrentItem(item);
  tree.scrollToItem(item);
  moments.updated = Timed([&] {
    for (int u = 0; u < kUpdates; ++u)
      update(*window, *item, middle);
    tree.viewport()->repaint();
  });
  window.reset();
  QApplication::processEvents();
  return moments;
}

enum Contender { Ours, Floor };

void BM_ConfigWindowMoments(benchmark::State &state) {
  const int items = static_cast<int>(state.range(0));
  zarventa::testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  const std::string ini = ConfigFolder(items).string() + "/Zarventa.ini";
  SilentBoxes boxes;
  const auto xdg = std::make_shared<const zarventa::XdgIndex>();
  // The floor's update: the node's new text and the icon lookup an update makes, by a
  // lookup of the window's kind kept for the window's life.
  auto measure = [&](int contender) {
    if (contender == Ours)
      return Walk<TFrmConfigTree>(
          [&] {
            return std::make_unique<TFrmConfigTree>(nullptr, platform, boxes, xdg,
                                                    zarventa::SettingsFile{ini, {}},
                                                    zarventa::LoginCommand{});
          },
          [](TFrmConfigTree &window, QTreeWidgetItem &, int) { window.BtnPrgUpDateClick(); });
    zarventa::IconLookup icons(xdg);
    return Walk<FloorWindow>([&] { return std::make_unique<FloorWindow>(ini); },
                             [&icons](FloorWindow &window, QTreeWidgetItem &item, int group) {
                               const zarventa::TMyRec &rec = window.Record(group, 5);
                               item.setText(0, QString::fromStdString(rec.Title));
                               benchmark::DoNotOptimize(
                                   icons.Of(QString::fromStdString(rec.Path), false));
                             });
  };
  // A round unmeasured first: fonts, styles and caches are made once per program.
  static bool warmed = false;
  if (!std::exchange(warmed, true)) {
    measure(Ours);
    measure(Floor);
  }
  zarventa::bench::Rounds shown(2), expanded(2), scrolled(2), held(2), updated(2);
  for (auto _ : state) {
    shown.Run([&](int contender) {
      const Moments m = measure(contender);
      expanded.Add(contender, m.expanded);
      scrolled.Add(contender, m.scrolled);
      held.Add(contender, m.held);
      updated.Add(contender, m.updated);
      return m.shown;
    });
    state.SetIterationTime(shown.Last(Ours));
  }
  shown.ReportRatio(state, Ours, Floor, "shown_", "shown_");
  expanded.ReportRatio(state, Ours, Floor, "expanded_", "expanded_");
  scrolled.ReportRatio(state, Ours, Floor, "scrolled_", "scrolled_");
  updated.ReportRatio(state, Ours, Floor, "updated_", "updated_");
  held.ReportExtraMiB(state, Ours, Floor, "held_");
  state.counters["items"] = items;
}

// Fewer rounds for the larger trees, whose rounds last longer.
BENCHMARK(BM_ConfigWindowMoments)
    ->Arg(1000)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigWindowMoments)
    ->Arg(5000)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigWindowMoments)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
