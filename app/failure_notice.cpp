#include "app/failure_notice.h"

#include "launch/platform.h"
#include "session/launch_log.h"
#include "ui_common/RunFailures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>

namespace zarventa {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// Each of the two calls: together about a second, whatever the bus does.
constexpr int kCallTimeoutMs = 500;

QDBusMessage Call(QDBusConnection &bus, const QString &method, const QVariantList &arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message.setArguments(arguments);
  return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

bool OffersActions(QDBusConnection &bus) {
  const QDBusMessage reply = Call(bus, QStringLiteral("GetCapabilities"), {});
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().constFirst().toStringList().contains(QStringLiteral("actions"));
}

// The notice's id, or 0 when the service did not take it.
uint Notify(QDBusConnection &bus, int tried, const std::vector<VisitedItem> &failures,
            bool actions) {
  const QString openLog = QCoreApplication::translate("FailureNotice", "ログを開く");
  const QStringList actionList =
      actions ? QStringList{QStringLiteral("default"), openLog, QStringLiteral("open-log"), openLog}
              : QStringList{};
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.zarventa.Zarventa"));
  // The body may be read as markup: a title holding "<" or "&" must stay text.
  const QString body = FailureLines(failures).toHtmlEscaped();
  const QDBusMessage reply = Call(
      bus, QStringLiteral("Notify"),
      {QStringLiteral("Zarventa"), uint{0}, QStringLiteral("org.zarventa.Zarventa"),
       FailureSummary(static_cast<int>(failures.size()), tried), body, actionList, hints, int{-1}});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return 0;
  return reply.arguments().constFirst().toUInt();
}

// Waits for the user to act on notice `id` or close it.
class NoticeWait : public QObject {
  Q_OBJECT

public:
  NoticeWait(QDBusConnection &bus, uint id) : bus_(bus), id_(id) {
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(OnAction(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(OnClosed(uint, uint)));
  }

  // True when the user asked for the log.
  bool Run() {
    QTimer::singleShot(kNoticeActionWait, &loop_, &QEventLoop::quit);
    loop_.exec();
    return asked_;
  }

private slots:
  void OnAction(uint id, const QString &) {
    if (id != id_)
      return;
    asked_ = true;
    loop_.quit();
  }
  void OnClosed(uint id, uint) {
    if (id == id_)
      loop_.quit();
  }

private:
  QDBusConnection &bus_;
  uint id_;
  QEventLoop loop_;
  bool asked_ = false;
};

} // namespace

void ShowFailureNotice(int tried, const std::vector<VisitedItem> &failures, Platform &platform) {
  if (failures.empty())
    return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return;
  const bool actions = OffersActions(bus);
  const uint id = Notify(bus, tried, failures, actions);
  if (id == 0 || !actions)
    return;
  const std::string log = LaunchLogPath();
  if (NoticeWait(bus, id).Run() && !log.empty())
    platform.Open({log, "", ""});
}

} // namespace zarventa

#include "failure_notice.moc"
