// A Platform for tests: records every launch and pause in one ordered journal, answers
// the clock, the file test, the network and the running programs from what the test set.
#pragma once

#include "launch/platform.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zarventa::testing {

struct FakeEvent {
  enum Kind { Launch, Pause } kind = Launch;
  // Launch
  std::string file, parameters, directory;
  // Pause
  std::uint32_t milliseconds = 0;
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
    return outcome;
  }
  void Sleep(std::uint32_t milliseconds) override {
    FakeEvent e;
    e.kind = FakeEvent::Pause;
    e.milliseconds = milliseconds;
    journal.push_back(e);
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
};

} // namespace zarventa::testing
