// The icon lookup's cost on this machine's own desktop (its entries, MIME defaults and
// icon theme), each with its peer in the same run: one lookup for each kind of path
// against the bare Qt load of the same picture, and the editor's opening case, 1,000
// executables of /usr/bin with the index built, against the theme lookup alone.
// Every figure includes drawing the icon at 16 x 16, as the tree does, since a theme
// icon is only read when it is first drawn.
#include "config_editor/GetPrgIcon.h"
#include "platform/xdg_index.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using zarventa::IconLookup;
using zarventa::XdgIndex;

struct Files {
  QTemporaryDir dir;
  QString missing, folder, png, ico, svg, desktop, text, unknown, executable;
  QStringList executables; // up to 1,000 regular executables of /usr/bin

  Files() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    missing = dir.filePath("no-such-file.png");
    folder = dir.filePath("folder");
    QDir().mkpath(folder);
    png = dir.filePath("picture.png");
    QImageWriter(png).write(picture);
    ico = dir.filePath("icon.ico");
    QImageWriter(ico, "ico").write(picture);
    svg = dir.filePath("drawing.svg");
    Write(svg, "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
               "<rect width='32' height='32' fill='#3070c0'/></svg>");
    desktop = dir.filePath("shell.desktop");
    Write(desktop,
          "[Desktop Entry]\nType=Application\nName=Shell\nExec=sh\nIcon=utilities-terminal\n");
    text = dir.filePath("notes.txt");
    Write(text, "a plain text document\n");
    unknown = dir.filePath("data.zvunknown");
    Write(unknown, QByteArray(64, '\x01'));

    QStringList names = QDir("/usr/bin").entryList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QString &name : names) {
      const QFileInfo file("/usr/bin/" + name);
      if (file.isFile() && file.isExecutable())
        executables << file.absoluteFilePath();
      if (executables.size() == 1000)
        break;
    }
    executable = QFileInfo::exists("/usr/bin/xterm") ? "/usr/bin/xterm" : executables.value(0);
  }

  static void Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
      std::abort();
    file.write(bytes);
  }
};

Files *files = nullptr;
std::shared_ptr<const XdgIndex> xdg;

void Draw(const QIcon &icon) {
  benchmark::DoNotOptimize(icon.pixmap(QSize(16, 16), 1.0).cacheKey());
}

// A window's first lookup of the path: nothing remembered yet.
void Lookup(benchmark::State &state, const QString &path, bool takeAsExisting) {
  for (auto _ : state)
    Draw(IconLookup(xdg).Of(path, takeAsExisting));
}

// One lookup for each kind of path.
void BM_Lookup_MissingPath(benchmark::State &s) {
  Lookup(s, files->missing, false);
}
void BM_Lookup_Folder(benchmark::State &s) {
  Lookup(s, files->folder, false);
}
void BM_Lookup_FolderTakenAsExisting(benchmark::State &s) {
  Lookup(s, files->folder, true);
}
void BM_Lookup_PngFile(benchmark::State &s) {
  Lookup(s, files->png, false);
}
void BM_Lookup_IcoFile(benchmark::State &s) {
  Lookup(s, files->ico, false);
}
void BM_Lookup_SvgFile(benchmark::State &s) {
  Lookup(s, files->svg, false);
}
void BM_Lookup_DesktopEntry(benchmark::State &s) {
  Lookup(s, files->desktop, false);
}
void BM_Lookup_Executable(benchmark::State &s) {
  Lookup(s, files->executable, false);
}
void BM_Lookup_TextDocument(benchmark::State &s) {
  Lookup(s, files->text, false);
}
void BM_Lookup_UnknownDocument(benchmark::State &s) {
  Lookup(s, files->unknown, false);
}

// Peer of the image files: Qt reading the same picture, with no chain around it (through
// QImage, as QPixmap's own loader would answer from its cache after the first time).
void BM_Peer_QtLoadsPng(benchmark::State &state) {
  for (auto _ : state)
    Draw(QIcon(QPixmap::fromImage(QImage(files->png))));
}

// The editor opening on 1,000 items that are all programs: the index built once, then
// one lookup each through the window's one lookup.
void BM_Executables1000_WithIndex(benchmark::State &state) {
  for (auto _ : state) {
    IconLookup icons(std::make_shared<const XdgIndex>());
    for (const QString &path : files->executables)
      Draw(icons.Of(path, false));
  }
  state.counters["files"] = static_cast<double>(files->executables.size());
}

// Its peer: the same programs' theme icons by file name, the least any lookup must do.
void BM_Executables1000_ThemeNameOnly(benchmark::State &state) {
  for (auto _ : state)
    for (const QString &path : files->executables)
      Draw(QIcon::fromTheme(QFileInfo(path).fileName()));
  state.counters["files"] = static_cast<double>(files->executables.size());
}

void BM_IndexBuild(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(XdgIndex());
}

BENCHMARK(BM_Lookup_MissingPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Folder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_FolderTakenAsExisting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_PngFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Peer_QtLoadsPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_IcoFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_SvgFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_DesktopEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Executable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_TextDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_UnknownDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Executables1000_WithIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Executables1000_ThemeNameOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Files f;
  files = &f;
  xdg = std::make_shared<const XdgIndex>();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  xdg.reset();
  return 0;
}
