// The configuration file at 10, 1,000 and 100,000 items: a full load as the configuration
// window reads it against inih parsing the same file into a map, and the first save after
// opening the file, one value changed (at 1,000, 5,000 and 100,000 items), against a plain
// write and fsync of the same bytes; the save alone up to 1,000,000 items, to show it stays linear.
// Also the peak memory of a load, against the file's size, for ordinary and hostile files.
//
// The comparisons that matter run paired (bench/paired.h): each round times both sides,
// and scripts/bench reads the median of the per-round ratios and its spread.
#include "launch/atomic_file.h"
#include "launch/config_file.h"
#include "paired.h"
#include "tests/support/temp_tree.h"

#include <QSettings>
#include <benchmark/benchmark.h>
#include <glib.h>
#include <ini.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarventa::Configuration;

// 10 = 1 group of 10, 1,000 = 10 groups of 100, 5,000 = 10 groups of 500, 100,000 = 100
// groups of 1,000; item lines of about 100 bytes.
Configuration MakeConfiguration(int items) {
  const int groups = items >= 100000 ? 100 : items >= 1000 ? 10 : 1;
  Configuration c;
  c.GrpCount = groups - 1;
  c.StrtGrp = 0;
  c.Intval = 500;
  c.Wait = 5;
  char buffer[128];
  for (int g = 0; g < groups; ++g) {
    zarventa::SavedGroup group;
    std::snprintf(buffer, sizeof buffer, "Group number %d", g);
    group.Name = buffer;
    for (int p = 1; p <= items / groups; ++p) {
      zarventa::TMyRec rec;
      std::snprintf(buffer, sizeof buffer, "Program %04d", p);
      rec.Title = buffer;
      std::snprintf(buffer, sizeof buffer, "/opt/applications/group%03d/program-%04d/bin/run", g,
                    p);
      rec.Path = buffer;
      rec.CmdLin = "--profile \"default\" -v";
      rec.Term.assign(1, p % 2 ? '1' : '0');
      rec.TermStart = "08:00";
      rec.TermEnd = "17:30";
      group.Items.push_back(std::move(rec));
    }
    c.Groups.push_back(std::move(group));
  }
  return c;
}

fs::path Folder() {
  static const zarventa::testing::TempTree folder;
  return folder.Root();
}

// A file saved once per size, shared by the load benchmarks.
const std::string &SavedFile(int items) {
  static std::map<int, std::string> files;
  auto it = files.find(items);
  if (it == files.end()) {
    const std::string path = (Folder() / ("load-" + std::to_string(items) + ".ini")).string();
    if (!zarventa::SaveConfiguration(path, MakeConfiguration(items)).ok)
      std::abort();
    it = files.emplace(items, path).first;
  }
  return it->second;
}

void FullLoad(benchmark::State &state) {
  const std::string &path = SavedFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    zarventa::ConfigReader reader(path);
    Configuration c = zarventa::ReadConfiguration(reader);
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

int InihHandler(void *user, const char *section, const char *name, const char *value) {
  auto &map = *static_cast<std::map<std::string, std::string> *>(user);
  std::string key = section;
  key += '=';
  key += name;
  map.insert_or_assign(std::move(key), value);
  return 1;
}

void InihParse(benchmark::State &state) {
  const std::string &path = SavedFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::map<std::string, std::string> map;
    if (ini_parse(path.c_str(), InihHandler, &map) != 0)
      state.SkipWithError("inih could not parse the file");
    benchmark::DoNotOptimize(map);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

// One item's command line flips between two texts, so every save changes one value.
void ChangeOneValue(Configuration &c, std::int64_t round) {
  zarventa::TMyRec &rec = c.Groups[c.Groups.size() / 2].Items.back();
  rec.CmdLin = round % 2 ? "--profile \"Default\" -v" : "--profile \"default\" -v";
}

// The saves the configuration window makes, one value changed since the last save; each
// reads the file, writes every key and replaces the file, as every save does.
class WindowSaves {
public:
  WindowSaves(int items, const std::string &name)
      : config_(MakeConfiguration(items)), path_((Folder() / name).string()) {
    std::remove(path_.c_str());
    ok_ = zarventa::SaveConfiguration(path_, config_).ok;
    ok_ = ok_ && Next();
  }

  // What the window holds after opening the file: its configuration as read.
  void Open() { config_ = zarventa::ReadConfiguration(zarventa::ConfigReader(path_)); }

  bool Next() {
    ChangeOneValue(config_, ++round_);
    return ok_ = ok_ && zarventa::SaveConfiguration(path_, config_).ok;
  }

  bool Ok() const { return ok_; }
  const std::string &Path() const { return path_; }

private:
  Configuration config_;
  std::string path_;
  std::int64_t round_ = 0;
  bool ok_ = false;
};

void Save(benchmark::State &state) {
  WindowSaves saves(static_cast<int>(state.range(0)), "save.ini");
  for (auto _ : state)
    if (!saves.Next())
      state.SkipWithError("save refused");
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(fs::file_size(saves.Path())));
}

std::string FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The same bytes written straight to a file and flushed: the floor of any durable save.
bool PlainWrite(const std::string &path, const std::string &bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool ok = fd >= 0 &&
                  ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                  ::fsync(fd) == 0;
  if (fd >= 0)
    ::close(fd);
  return ok;
}

void PlainWriteFsync(benchmark::State &state) {
  const std::string bytes = FileBytes(SavedFile(static_cast<int>(state.range(0))));
  const std::string path = (Folder() / "plain.ini").string();
  for (auto _ : state) {
    if (!PlainWrite(path, bytes))
      state.SkipWithError("plain write failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// Files of about 50 MB that no program writes but a load must survive.
const std::string &HostileFile(int kind) {
  static std::map<int, std::string> files;
  auto it = files.find(kind);
  if (it != files.end())
    return it->second;
  constexpr std::size_t kSize = 50u << 20;
  std::string bytes;
  switch (kind) {
  case 1: // one long value
    bytes = "[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=1\n1=" + std::string(kSize, 'v') + "\n";
    break;
  case 2: // one long line of bytes that are neither UTF-8 nor Shift-JIS
    bytes = "[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=1\n1=" + std::string(kSize, '\xFF') + "\n";
    break;
  case 3: // one long section name
    bytes = "[" + std::string(kSize, 'G') + "]\n";
    break;
  default: // many short keys
    for (std::size_t k = 1; bytes.size() < kSize; ++k)
      bytes += std::to_string(k) + "=\"t\",\"/p\",\"\",0,00:00,00:00\n";
    bytes = "[Config]\nGrp_Count=0\n[Group0]\nPrg_Count=2147483647\n" + bytes;
    break;
  }
  const std::string path = (Folder() / ("hostile-" + std::to_string(kind) + ".ini")).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return files.emplace(kind, path).first->second;
}

// Peak resident memory of a child process that runs load, in bytes.
long PeakOfChild(const std::function<void()> &load) {
  const pid_t child = ::fork();
  if (child == 0) {
    load();
    ::_exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
    return -1;
  return usage.ru_maxrss * 1024L;
}

// What a load adds to the process at its peak, per byte of the file: the start window's
// and the configuration window's reads of one file, in a fresh child each time.
void LoadPeakMemory(benchmark::State &state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string &path = kind == 0 ? SavedFile(100000) : HostileFile(kind);
  const double size = static_cast<double>(fs::file_size(path));
  long base = 0, peak = 0;
  for (auto _ : state) {
    base = PeakOfChild([] {});
    peak = PeakOfChild([&] {
      zarventa::ConfigReader reader(path);
      Configuration c = zarventa::ReadConfiguration(reader);
      benchmark::DoNotOptimize(c);
    });
  }
  state.counters["file_MB"] = size / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak - base) / 1e6;
  state.counters["peak_per_file_byte"] = static_cast<double>(peak - base) / size;
}

void Sizes(benchmark::internal::Benchmark *b) {
  b->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FullLoad)->Apply(Sizes);
BENCHMARK(InihParse)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
// Ten times the items, ten times the time: the save stays linear.
BENCHMARK(Save)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWriteFsync)->Apply(Sizes);
// 0: 100,000 items as saved; 1: one 50 MB value; 2: 50 MB of undecodable bytes; 3: a
// 50 MB section name; 4: 50 MB of short numbered keys under a Prg_Count of 2^31 - 1.
BENCHMARK(LoadPeakMemory)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

enum Contender { Ours, Anchor };

template <class Run> double Seconds(Run &&run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_FullLoadAgainstInih(benchmark::State &state) {
  const std::string &path = SavedFile(static_cast<int>(state.range(0)));
  const auto measure = [&](int contender) {
    if (contender == Ours)
      return Seconds([&] {
        zarventa::ConfigReader reader(path);
        Configuration c = zarventa::ReadConfiguration(reader);
        benchmark::DoNotOptimize(c);
      });
    return Seconds([&] {
      std::map<std::string, std::string> map;
      if (ini_parse(path.c_str(), InihHandler, &map) != 0)
        std::abort();
      benchmark::DoNotOptimize(map);
    });
  };
  measure(Ours); // the file into the page cache, the allocator warmed, for both sides
  measure(Anchor);
  zarventa::bench::Rounds rounds(2);
  for (auto _ : state) {
    rounds.Run(measure);
    state.SetIterationTime(rounds.Last(Ours));
  }
  rounds.ReportRatio(state, Ours, Anchor);
}

// The value of `key` in `section` of an INI file's bytes, as written there.
std::string IniValue(const std::string &bytes, const std::string &section, const std::string &key) {
  const std::size_t at = bytes.find("\n[" + section + "]\n");
  const std::size_t line = bytes.find("\n" + key + "=", at);
  if (at == std::string::npos || line == std::string::npos)
    std::abort();
  const std::size_t begin = line + key.size() + 2;
  return bytes.substr(begin, bytes.find('\n', begin) - begin);
}

// The one value ChangeOneValue flips: where the file keeps it, and its other text.
struct ChangedKey {
  std::string section, key, value;
};

// The least a durable replace does: a temporary beside the file, written, flushed, renamed
// over it, and the folder flushed so that the rename itself survives a power cut.
bool MinimalSafeReplace(const std::string &path, const std::string &bytes) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
  if (fd >= 0)
    ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  const int folder =
      ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && folder >= 0 && ::fsync(folder) == 0;
  if (folder >= 0)
    ::close(folder);
  return ok;
}

// What a desktop program saving its settings with GLib does: the file loaded, one key set,
// g_key_file_save_to_file (a temporary, flushed when it replaces a file, renamed over it).
bool GKeyFileSave(const std::string &path, const ChangedKey &change) {
  GKeyFile *file = g_key_file_new();
  GError *error = nullptr;
  bool ok = g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_KEEP_COMMENTS, &error) != 0;
  if (ok) {
    g_key_file_set_value(file, change.section.c_str(), change.key.c_str(), change.value.c_str());
    ok = g_key_file_save_to_file(file, path.c_str(), &error) != 0;
  }
  if (error != nullptr)
    g_error_free(error);
  g_key_file_free(file);
  return ok;
}

// What a Qt program saving its settings with QSettings does: the file opened in INI format,
// one key set, sync() (a lock file, QSaveFile: a temporary, flushed, renamed over it).
bool QSettingsSave(const std::string &path, const ChangedKey &change) {
  QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
  settings.setValue(QString::fromStdString(change.section + "/" + change.key),
                    QString::fromStdString(change.value));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

enum SaveContender { SaveOurs, SaveGKeyFile, SaveQSettings, SaveMinimal, SaveReplaceAlone };

// The window's save and its peers on one file of `items` items. Each peer saves a file of
// its own, put back to the window's bytes before its round, so that every contender reads
// what the window's save reads and none keeps a parse.
class SaveContenders {
public:
  explicit SaveContenders(int items)
      : saves_(items, "paired-" + std::to_string(items) + ".ini"),
        bytes_(FileBytes(saves_.Path())) {
    const Configuration shape = MakeConfiguration(items);
    const zarventa::SavedGroup &middle = shape.Groups[shape.Groups.size() / 2];
    change_ = {
        "Group" + std::to_string(shape.Groups.size() / 2), std::to_string(middle.Items.size()), {}};
    // The peers change the key of the bytes to the window's other text.
    ok_ = saves_.Ok() && saves_.Next();
    change_.value = IniValue(FileBytes(saves_.Path()), change_.section, change_.key);
  }

  // What a contender's round starts from, outside its time.
  void Prepare(int contender) {
    // The first save after the window opened the file: the one a user's OK makes.
    if (contender == SaveOurs)
      saves_.Open();
    else
      ok_ = PlainWrite(peer_[contender], bytes_) && ok_;
  }

  void Save(int contender) {
    switch (contender) {
    case SaveOurs:
      ok_ = saves_.Next() && ok_;
      break;
    case SaveGKeyFile:
      ok_ = GKeyFileSave(peer_[SaveGKeyFile], change_) && ok_;
      break;
    case SaveQSettings:
      ok_ = QSettingsSave(peer_[SaveQSettings], change_) && ok_;
      break;
    case SaveMinimal:
      ok_ = MinimalSafeReplace(peer_[SaveMinimal], bytes_) && ok_;
      break;
    default: { // the disk part of the window's save alone: the same bytes through its replace
      struct stat old {};
      ok_ = ::stat(peer_[SaveReplaceAlone].c_str(), &old) == 0 &&
            zarventa::ReplaceFile(peer_[SaveReplaceAlone], bytes_, &old) && ok_;
    }
    }
  }

  bool Ok() const { return ok_; }

private:
  WindowSaves saves_;
  std::string bytes_; // both values give files of one size: one copy serves every round
  ChangedKey change_;
  const std::string peer_[5] = {
      "", (Folder() / "paired-gkeyfile.ini").string(), (Folder() / "paired-qsettings.ini").string(),
      (Folder() / "paired-minimal.ini").string(), (Folder() / "paired-replace.ini").string()};
  bool ok_ = false;
};

void BM_SaveOneChangeAgainstPeers(benchmark::State &state) {
  SaveContenders contenders(static_cast<int>(state.range(0)));
  if (!contenders.Ok()) {
    state.SkipWithError("save refused");
    return;
  }
  // The processor time beside the time: a save's own work, which the disk's flush hides.
  zarventa::bench::Rounds rounds(5), cpu(5);
  for (auto _ : state) {
    rounds.Run([&](int contender) {
      contenders.Prepare(contender);
      const double start = ThreadCpuSeconds();
      const double seconds = Seconds([&] { contenders.Save(contender); });
      cpu.Add(contender, ThreadCpuSeconds() - start);
      return seconds;
    });
    state.SetIterationTime(rounds.Last(SaveOurs));
  }
  if (!contenders.Ok())
    state.SkipWithError("a save or a write failed");
  rounds.ReportRatio(state, SaveOurs, SaveGKeyFile, "gkeyfile_");
  rounds.ReportRatio(state, SaveOurs, SaveQSettings, "qsettings_");
  rounds.ReportRatio(state, SaveOurs, SaveMinimal, "minimal_");
  rounds.ReportRatio(state, SaveOurs, SaveReplaceAlone, "replace_");
  cpu.ReportRatio(state, SaveOurs, SaveGKeyFile, "cpu_gkeyfile_", "cpu_");
  cpu.ReportRatio(state, SaveOurs, SaveQSettings, "cpu_qsettings_", "cpu_");
}

// Fewer rounds for the larger files, whose rounds last longer.
BENCHMARK(BM_FullLoadAgainstInih)
    ->Arg(100000)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneChangeAgainstPeers)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(41)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneChangeAgainstPeers)
    ->Arg(100000)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
