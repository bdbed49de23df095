// A Platform for tests: records every launch and pause in one ordered journal, answers
// the clock, the file test, the network and the running programs from what the test set.
// Its steady clock moves only with its pauses and waits; its programs end as the test set.
#pragma once

#include "launch/platform.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarventa::testing {

struct FakeEvent {
  enum Kind { Launch, Pause, Wait } kind = Launch; // Wait: for a program's end
  // Launch
  std::string file, parameters, directory;
  // Pause, Wait (as asked)
  std::uint32_t milliseconds = 0;
  // Launch: asked by a test run
  bool testRun = false;
};

// How a launched program ends, counted from its launch.
struct FakeEnd {
  std::uint32_t afterMilliseconds = 0;
  bool signalled = false;
  int status = 0;
};

class FakePlatform : public Platform {
public:
  // Every launch starts, with the journal's length as its process id, but for a file in
  // `failing`.
  OpenOutcome Open(const LaunchRequest &request) override {
    FakeEvent e;
    e.kind = FakeEvent::Launch;
    e.file = request.file;
    e.parameters = request.parameters;
    e.directory = request.directory;
    e.testRun = request.testRun;
    journal.push_back(e);
    OpenOutcome outcome;
    if (failing.count(request.file) != 0) {
      outcome.failure = OpenFailure::NoSuchFile;
      return outcome;
    }
    outcome.kind = OpenOutcome::Kind::Started;
    outcome.pid = static_cast<int>(journal.size());
    outcome.program = request.file;
    outcome.argv = {request.file};
    if (keepRunning.count(request.file) == 0) {
      const auto found = endings.find(request.file);
      const FakeEnd end = found != endings.end() ? found->second : FakeEnd{};
      ends_.push_back(
          {outcome.pid, end.signalled, end.status, steadyMilliseconds + end.afterMilliseconds});
    }
    return outcome;
  }
  void Sleep(std::uint32_t milliseconds) override {
    FakeEvent e;
    e.kind = FakeEvent::Pause;
    e.milliseconds = milliseconds;
    journal.push_back(e);
    steadyMilliseconds += milliseconds;
  }
  LocalTime Now() override { return now; }
  bool FileExists(const std::string &path) override {
    if (useRealFileSystem) {
      std::error_code ec;
      return std::filesystem::is_regular_file(path, ec);
    }
    return existing.count(path) != 0;
  }
  bool Online() override {
    ++onlineAsks;
    if (offlineAnswers < 0)
      return false;
    if (offlineAnswers == 0)
      return true;
    --offlineAnswers;
    return false;
  }
  bool AlreadyRunning(const LaunchRequest &request) override {
    return running.count(request.file) != 0;
  }
  bool ConfigPathExists(const std::string &path) override {
    if (useRealFileSystem) {
      std::error_code ec;
      return std::filesystem::exists(path.starts_with('/') ? path : configHome + "/" + path, ec);
    }
    return existingInConfig.count(path) != 0;
  }

  std::uint64_t SteadyMilliseconds() override { return steadyMilliseconds; }
  std::vector<ProgramEnd> EndedPrograms() override {
    std::vector<ProgramEnd> ended, later;
    for (const ProgramEnd &end : ends_)
      (end.atMilliseconds <= steadyMilliseconds ? ended : later).push_back(end);
    ends_ = std::move(later);
    std::stable_sort(ended.begin(), ended.end(), [](const ProgramEnd &a, const ProgramEnd &b) {
      return a.atMilliseconds < b.atMilliseconds;
    });
    return ended;
  }
  void WaitForProgramEnd(std::uint32_t milliseconds) override {
    FakeEvent e;
    e.kind = FakeEvent::Wait;
    e.milliseconds = milliseconds;
    journal.push_back(e);
    std::uint64_t until = steadyMilliseconds + milliseconds;
    for (const ProgramEnd &end : ends_)
      until = std::min(until, std::max(end.atMilliseconds, steadyMilliseconds));
    steadyMilliseconds = until;
  }

  std::uint64_t ProcessAgeMilliseconds() override { return processAgeMilliseconds; }

  std::vector<std::string> LaunchedFiles() const {
    std::vector<std::string> files;
    for (const auto &e : journal)
      if (e.kind == FakeEvent::Launch)
        files.push_back(e.file);
    return files;
  }

  std::vector<FakeEvent> journal;
  LocalTime now{12, 0, 0}; // a Monday noon
  std::set<std::string> existing;
  std::set<std::string> failing;
  // Online() answers false this many times, then true; negative: never online.
  int offlineAnswers = 0;
  int onlineAsks = 0;
  std::set<std::string> running; // files whose program already runs
  // Answer the file test from the disk instead of `existing` (tests on a temp folder).
  bool useRealFileSystem = false;
  // What ConfigPathExists finds, as asked; with useRealFileSystem, a relative path is taken
  // in configHome.
  std::set<std::string> existingInConfig;
  std::string configHome;
  std::uint64_t steadyMilliseconds = 0;
  std::uint64_t processAgeMilliseconds = 0;
  // How the program of a launched file ends; one not named ends at its launch with status
  // 0 (handed over to a running instance), one in `keepRunning` never.
  std::map<std::string, FakeEnd> endings;
  std::set<std::string> keepRunning;

private:
  std::vector<ProgramEnd> ends_; // of launched programs, not yet told
};

} // namespace zarventa::testing
