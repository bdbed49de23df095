// Whether the system is online, as NetworkManager reports it when it runs, else by the
// kernel's routing table. The service is watched on a thread
// of its own, so the answer stays current while a run blocks the main thread in a pause.
#pragma once

#include <QThread>

#include <atomic>
#include <mutex>

namespace zarventa {

class NetworkProbe {
public:
  NetworkProbe() = default;
  ~NetworkProbe();
  NetworkProbe(const NetworkProbe &) = delete;
  NetworkProbe &operator=(const NetworkProbe &) = delete;

  // Safe from any thread but the probe's own; the service is looked for on the first call,
  // so a group without a network wait never loads it.
  bool Online();

private:
  void Watch();

  std::once_flag watching_;
  QThread thread_;
  // The service's last reachability (QNetworkInformation::Reachability), or kNoService.
  static constexpr int kNoService = -1;
  std::atomic<int> reachability_{kNoService};
};

} // namespace zarventa
