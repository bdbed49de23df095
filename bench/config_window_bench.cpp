// The configuration window on 1,000, 5,000 and 100,000 items (ten to a group), through the
// moments its user meets, each paired round by round with a floor that does only what a
// person sees (config_window_floor.h): a dialog with the same controls, the same tree and
// texts, each drawn row's icon looked up by the program's lookup. Per round and
// contender, on one window, in wall time and in the process's processor time:
//   shown     - from nothing to the window shown;
//   expanded  - the first group opened and drawn (its items' icons are looked up then);
//   scrolled  - every group opened and every row drawn, page by page;
//   held      - the memory the window holds once every row was drawn;
//   updated   - "更新" on an item in the middle of the tree, twenty times, and drawn (the
//               floor sets the node's text and makes the one icon lookup of an update).
#include "config_editor/UntCfgTree.h"
#include "config_window_floor.h"
#include "fake_platform.h"
#include "launch/config_file.h"
#include "paired.h"
#include "platform/xdg_index.h"
#include "ui_common/WindowCommon.h"

#include <QApplication>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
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

// A moment's length on the clock, and the processor time the whole process spent in it:
// the machine is shared, and only the second is free of the other programs' load.
struct Span {
  double wall = 0, cpu = 0;
};

double ProcessCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Run> Span Timed(Run &&run) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuSeconds();
  run();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ProcessCpuSeconds() - cpuStart};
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
  Span shown, expanded, scrolled, updated;
  double held = 0;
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
      update(*window, *item);
    tree.viewport()->repaint();
  });
  window.reset();
  QApplication::processEvents();
  return moments;
}

enum Contender { Ours, Floor };

// The rounds of one moment, on the clock and in processor time.
struct MomentRounds {
  zarventa::bench::Rounds wall{2}, cpu{2};

  void Add(int contender, const Span &span) {
    wall.Add(contender, span.wall);
    cpu.Add(contender, span.cpu);
  }

  void Report(benchmark::State &state, const std::string &prefix) const {
    wall.ReportRatio(state, Ours, Floor, prefix, prefix);
    cpu.ReportRatio(state, Ours, Floor, "cpu_" + prefix, "cpu_" + prefix);
  }
};

void BM_ConfigWindowMoments(benchmark::State &state) {
  const int items = static_cast<int>(state.range(0));
  zarventa::testing::FakePlatform platform;
  platform.useRealFileSystem = true;
  const std::string ini = ConfigFolder(items).string() + "/Zarventa.ini";
  SilentBoxes boxes;
  const auto xdg = std::make_shared<const zarventa::XdgIndex>();
  auto measure = [&](int contender) {
    if (contender == Ours)
      return Walk<TFrmConfigTree>(
          [&] {
            return std::make_unique<TFrmConfigTree>(nullptr, platform, boxes, xdg,
                                                    zarventa::SettingsFile{ini, {}},
                                                    zarventa::LoginCommand{});
          },
          [](TFrmConfigTree &window, QTreeWidgetItem &) { window.BtnPrgUpDateClick(); });
    return Walk<FloorWindow>(
        [&] { return std::make_unique<FloorWindow>(ini, xdg); },
        [](FloorWindow &window, QTreeWidgetItem &item) { window.Update(item); });
  };
  // A round unmeasured first: fonts, styles and caches are made once per program.
  static bool warmed = false;
  if (!std::exchange(warmed, true)) {
    measure(Ours);
    measure(Floor);
  }
  MomentRounds shown, expanded, scrolled, updated;
  zarventa::bench::Rounds held(2);
  for (auto _ : state) {
    shown.wall.Run([&](int contender) {
      const Moments m = measure(contender);
      shown.cpu.Add(contender, m.shown.cpu);
      expanded.Add(contender, m.expanded);
      scrolled.Add(contender, m.scrolled);
      updated.Add(contender, m.updated);
      held.Add(contender, m.held);
      return m.shown.wall;
    });
    state.SetIterationTime(shown.wall.Last(Ours));
  }
  shown.Report(state, "shown_");
  expanded.Report(state, "expanded_");
  scrolled.Report(state, "scrolled_");
  updated.Report(state, "updated_");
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
