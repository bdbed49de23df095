// The platform a run started from a window goes through: everything, pauses included, is
// the inner platform's, whose pauses keep the event loop turning (windows paint, signals
// arrive); meanwhile user input to any window is dropped, so nothing ends or re-enters
// the run.
#pragma once

#include "launch/platform.h"

#include <QObject>

namespace zarventa {

class LivePause : public QObject, public Platform {
public:
  // Drops input and shows the wait cursor until destroyed; make one per run.
  explicit LivePause(Platform &inner);
  ~LivePause() override;
  LivePause(const LivePause &) = delete;
  LivePause &operator=(const LivePause &) = delete;

  OpenOutcome Open(const LaunchRequest &request) override;
  void Sleep(std::uint32_t milliseconds) override;
  LocalTime Now() override;
  bool FileExists(const std::string &path) override;
  bool Online() override;
  bool AlreadyRunning(const LaunchRequest &request) override;
  bool ConfigPathExists(const std::string &path) override;
  std::uint64_t SteadyMilliseconds() override;
  std::vector<ProgramEnd> EndedPrograms() override;
  void WaitForProgramEnd(std::uint32_t milliseconds) override;
  std::uint64_t ProcessAgeMilliseconds() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  Platform &inner_;
};

} // namespace zarventa
