// Whether the system is online: as NetworkManager says on the system bus, kept current by
// its signal, else by the kernel's routing table, for a desktop whose network service
// cannot be asked.
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

namespace zarventa {

// True when a default route (IPv4 or IPv6) of our network namespace goes through an
// interface that is up and has its carrier.
bool HasDefaultRoute();

// NetworkManager's overall state (NMState) as an answer: online with global connectivity
// only; nothing for "unknown" or a state it does not document, which leaves it to the
// routing table.
std::optional<bool> OnlineInState(std::uint32_t state);

// Lives on the thread that runs the event loop, where the service's signal arrives (a
// run's pauses keep that loop running).
class NetworkState : public QObject {
  Q_OBJECT

public:
  NetworkState() = default;

  // The service is asked on the first call only, so a group without a network wait never
  // touches the bus; later calls take its signal's word.
  bool Online();

private slots:
  void StateChanged(uint state);

private:
  void AskTheService();

  bool asked_ = false;
  std::optional<bool> online_; // the service's last word
};

} // namespace zarventa
