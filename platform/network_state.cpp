#include "platform/network_state.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace zarventa {

namespace {

constexpr unsigned long kRouteUp = 0x1; // RTF_UP

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kInterface = QStringLiteral("org.freedesktop.NetworkManager");
// A service that hangs delays the first network wait by this much, once.
constexpr int kCallTimeoutMs = 500;

// NetworkManager's NMState.
enum : std::uint32_t {
  kAsleep = 10,
  kDisconnected = 20,
  kDisconnecting = 30,
  kConnecting = 40,
  kConnectedLocal = 50,
  kConnectedSite = 60,
  kConnectedGlobal = 70,
};

// Asked of the kernel rather than read from /sys, which shows another network namespace's
// interfaces when it was mounted outside ours.
bool InterfaceIsUp(const std::string &name) {
  ifreq request{};
  if (name.empty() || name.size() >= sizeof request.ifr_name)
    return false;
  std::memcpy(request.ifr_name, name.data(), name.size());
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const bool asked = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  ::close(fd);
  // Up, and with its carrier: a cable pulled leaves the route in the table.
  return asked && (request.ifr_flags & IFF_UP) != 0 && (request.ifr_flags & IFF_RUNNING) != 0;
}

std::vector<std::string> Fields(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;)
    fields.push_back(field);
  return fields;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line names them.
bool DefaultRouteV4() {
  std::ifstream in("/proc/net/route");
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const auto f = Fields(line);
    if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000" &&
        (std::strtoul(f[3].c_str(), nullptr, 16) & kRouteUp) != 0 && InterfaceIsUp(f[0]))
      return true;
  }
  return false;
}

// Destination, its prefix length, source, its length, next hop, metric, use, refcount,
// flags, interface; no header line.
bool DefaultRouteV6() {
  std::ifstream in("/proc/net/ipv6_route");
  for (std::string line; std::getline(in, line);) {
    const auto f = Fields(line);
    if (f.size() >= 10 && f[0] == std::string(32, '0') && f[1] == "00" && f[9] != "lo" &&
        (std::strtoul(f[8].c_str(), nullptr, 16) & kRouteUp) != 0 && InterfaceIsUp(f[9]))
      return true;
  }
  return false;
}

} // namespace

bool HasDefaultRoute() {
  return DefaultRouteV4() || DefaultRouteV6();
}

std::optional<bool> OnlineInState(std::uint32_t state) {
  switch (state) {
  // The service knows, and it is not online; "connecting" comes before any route.
  case kAsleep:
  case kDisconnected:
  case kDisconnecting:
  case kConnecting:
  case kConnectedLocal:
  case kConnectedSite:
    return false;
  case kConnectedGlobal:
    return true;
  default: // 0, "unknown", and any state not documented
    return std::nullopt;
  }
}

bool NetworkState::Online() {
  if (!asked_) {
    asked_ = true;
    AskTheService();
  }
  return online_ ? *online_ : HasDefaultRoute();
}

void NetworkState::AskTheService() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected())
    return;
  // Listened to before the state is read, so that no change falls between the two; a
  // signal queued during the call comes after its answer, as it happened.
  bus.connect(kService, kPath, kInterface, QStringLiteral("StateChanged"), this,
              SLOT(StateChanged(uint)));
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << kInterface << QStringLiteral("State");
  // A launcher does not start the network service by asking it.
  get.setAutoStartService(false);
  const QDBusMessage reply = bus.call(get, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
    return;
  const QVariant state = reply.arguments().constFirst().value<QDBusVariant>().variant();
  if (state.metaType() == QMetaType::fromType<uint>())
    online_ = OnlineInState(state.toUInt());
}

void NetworkState::StateChanged(uint state) {
  online_ = OnlineInState(state);
}

} // namespace zarventa
