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

#include <csignal>
#include <sys/time.h>
#include <unistd.h>

namespace zarventa {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// Each of the two calls: together about a second, whatever the bus does.
constexpr int kCallTimeoutMs = 500;
// The connection, both calls and all: a bus that takes the connection and never answers
// blocks inside the toolkit's connect, which no call timeout bounds.
constexpr long kNoticeDeadlineMs = 1500;

extern "C" void OnNoticeDeadline(int) {
  // The run is over and its log written: nothing is left to do but end.
  ::_exit(0);
}

// Ends the program once the deadline passes while it lives; gone, the notice runs free
// (waiting for the user's answer has a bound of its own).
class NoticeDeadline {
public:
  NoticeDeadline() {
    struct sigaction action {};
    action.sa_handler = OnNoticeDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previous_);
    Arm(kNoticeDeadlineMs);
  }
  ~NoticeDeadline() {
    Arm(0);
    ::sigaction(SIGALRM, &previous_, nullptr);
  }
  NoticeDeadline(const NoticeDeadline &) = delete;
  NoticeDeadline &operator=(const NoticeDeadline &) = delete;

private:
  static void Arm(long milliseconds) {
    itimerval timer{};
    timer.it_value.tv_sec = milliseconds / 1000;
    timer.it_value.tv_usec = milliseconds % 1000 * 1000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
  }

  struct sigaction previous_ {};
};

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
  uint id = 0;
  bool actions = false;
  QDBusConnection bus = [&] {
    const NoticeDeadline deadline;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
      actions = OffersActions(session);
      id = Notify(session, tried, failures, actions);
    }
    return session;
  }();
  if (id == 0 || !actions)
    return;
  const std::string log = LaunchLogPath();
  if (NoticeWait(bus, id).Run() && !log.empty())
    platform.Open({log, "", ""});
}

} // namespace zarventa

#include "failure_notice.moc"
