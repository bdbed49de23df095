#include "app/network_probe.h"

#include "platform/network_state.h"

#include <QNetworkInformation>

namespace zarventa {

namespace {

using Reachability = QNetworkInformation::Reachability;

} // namespace

NetworkProbe::~NetworkProbe() {
  thread_.quit();
  thread_.wait();
}

void NetworkProbe::Watch() {
  thread_.setObjectName(QStringLiteral("network"));
  thread_.start();
  auto *context = new QObject;
  context->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, context, &QObject::deleteLater);
  // Loaded on the watching thread, so the service's signals arrive there and are handled
  // even while the thread that asks sleeps.
  QMetaObject::invokeMethod(
      context,
      [this] {
        // NetworkManager's own word only: the GLib backend, which loads wherever GIO is
        // installed, was seen to keep saying "disconnected" after a default route came.
        if (!QNetworkInformation::loadBackendByName(u"networkmanager") ||
            !QNetworkInformation::instance()->supports(QNetworkInformation::Feature::Reachability))
          return;
        QNetworkInformation *info = QNetworkInformation::instance();
        QObject::connect(
            info, &QNetworkInformation::reachabilityChanged, info,
            [this](Reachability now) { reachability_ = static_cast<int>(now); },
            Qt::DirectConnection);
        reachability_ = static_cast<int>(info->reachability());
      },
      Qt::BlockingQueuedConnection);
}

bool NetworkProbe::Online() {
  std::call_once(watching_, [this] { Watch(); });
  const int now = reachability_;
  // A service that does not know yet is no answer: the routing table is.
  if (now == kNoService || now == static_cast<int>(Reachability::Unknown))
    return HasDefaultRoute();
  return now == static_cast<int>(Reachability::Online);
}

} // namespace zarventa
