#include "platform/startup_notice.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

#define SN_API_NOT_YET_FROZEN 1
#include <libsn/sn.h>
#include <xcb/xcb.h>

namespace zarventa {

namespace {

bool Named(const char *variable) {
  const char *value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// An X11 session of its own: under Wayland its compositor, not the X server of its
// X11 programs, is the one to tell.
bool X11Session() {
  return Named("DISPLAY") && !Named("WAYLAND_DISPLAY");
}

// A file name as a word of the id, which programs pass on and parse: no blanks, quotes or
// slashes in it.
std::string IdWord(std::string name) {
  for (char &c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
      c = '_';
  return name;
}

SnLauncherContext *ContextOf(void *context) {
  return static_cast<SnLauncherContext *>(context);
}

} // namespace

bool WantsStartupNotice(const StartupSubject &subject, bool testRun) {
  switch (subject.kind) {
  case StartupSubject::Kind::HandOver:
    return false;
  case StartupSubject::Kind::Entry:
    return subject.notify.value_or(testRun);
  case StartupSubject::Kind::Program:
    return testRun;
  }
  return false;
}

std::vector<std::string> EnvironmentWith(const char *const *environment, std::string_view name,
                                         std::string_view value) {
  std::vector<std::string> out;
  for (const char *const *entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    if (variable.size() > name.size() && variable.starts_with(name) && variable[name.size()] == '=')
      continue;
    out.emplace_back(variable);
  }
  std::string setting(name);
  setting += '=';
  setting += value;
  out.push_back(std::move(setting));
  return out;
}

std::string StartupDescription(const StartupSubject &subject) {
  if (!subject.document.empty())
    return "Opening " + subject.document;
  return "Starting " + subject.name;
}

// Our own connection: the toolkit's is not ours to use from here, and a failure on this
// one (the server gone) costs only the notification.
struct StartupNotices::X11 {
  xcb_connection_t *connection = nullptr;
  SnDisplay *display = nullptr;
  int screen = 0;
  xcb_window_t clock = XCB_NONE; // a window whose property changes tell the server's time

  ~X11() {
    if (display != nullptr)
      sn_display_unref(display);
    xcb_disconnect(connection);
  }

  bool Broken() const { return xcb_connection_has_error(connection) != 0; }

  // The server's time now, which orders the launch after the user's last input: a window
  // manager that prevents focus stealing lets the program come to the front.
  xcb_timestamp_t Now() const {
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, clock, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
      const bool ours = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                        reinterpret_cast<xcb_property_notify_event_t *>(event)->window == clock;
      const xcb_timestamp_t time =
          ours ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : XCB_CURRENT_TIME;
      std::free(event);
      if (ours)
        return time;
    }
    return XCB_CURRENT_TIME;
  }

  static std::unique_ptr<X11> Connect() {
    if (!X11Session())
      return nullptr;
    auto x11 = std::make_unique<X11>();
    x11->connection = xcb_connect(nullptr, &x11->screen);
    if (x11->Broken())
      return nullptr;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x11->connection));
    for (int i = 0; i < x11->screen && it.rem > 0; ++i)
      xcb_screen_next(&it);
    if (it.rem == 0)
      return nullptr;
    x11->clock = xcb_generate_id(x11->connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x11->connection, XCB_COPY_FROM_PARENT, x11->clock, it.data->root, 0, 0, 1, 1,
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // No error traps: an error on an xcb connection is a reply we never wait for.
    x11->display = sn_xcb_display_new(x11->connection, nullptr, nullptr);
    return x11;
  }
};

StartupNotices::StartupNotices() : timers_(std::make_unique<QObject>()) {}

StartupNotices::~StartupNotices() {
  // Sequences still open are left to the window manager's timeout: their programs may
  // still be starting after we end, as after a start run.
  for (auto &[id, sequence] : sequences_)
    sn_launcher_context_unref(ContextOf(sequence.context));
  sequences_.clear();
  if (x11_ && !x11_->Broken())
    xcb_flush(x11_->connection);
}

std::string StartupNotices::Begin(const StartupSubject &subject) {
  if (!std::exchange(tried_, true))
    x11_ = X11::Connect();
  if (!x11_ || x11_->Broken())
    return {};
  SnLauncherContext *context = sn_launcher_context_new(x11_->display, x11_->screen);
  sn_launcher_context_set_name(context, subject.name.c_str());
  sn_launcher_context_set_description(context, StartupDescription(subject).c_str());
  sn_launcher_context_set_binary_name(context, subject.binary.c_str());
  if (!subject.icon.empty())
    sn_launcher_context_set_icon_name(context, subject.icon.c_str());
  const xcb_timestamp_t now = x11_->Now();
  if (x11_->Broken()) {
    sn_launcher_context_unref(context);
    return {};
  }
  sn_launcher_context_initiate(context, "Zarventa", IdWord(subject.binary).c_str(), now);
  xcb_flush(x11_->connection);
  std::string id = sn_launcher_context_get_startup_id(context);
  sequences_[id].context = context;
  if (QCoreApplication::instance() != nullptr)
    QTimer::singleShot(std::chrono::milliseconds(kStartupTimeoutMilliseconds), timers_.get(),
                       [this, id] { End(id); });
  return id;
}

void StartupNotices::Started(const std::string &id, int pid) {
  if (const auto found = sequences_.find(id); found != sequences_.end())
    found->second.pid = pid;
}

void StartupNotices::End(const std::string &id) {
  const auto found = sequences_.find(id);
  if (found == sequences_.end())
    return;
  SnLauncherContext *context = ContextOf(found->second.context);
  sequences_.erase(found);
  if (!x11_->Broken()) {
    sn_launcher_context_complete(context);
    xcb_flush(x11_->connection);
  }
  sn_launcher_context_unref(context);
}

void StartupNotices::Ended(int pid, bool failed) {
  const auto found =
      std::find_if(sequences_.begin(), sequences_.end(),
                   [pid](const auto &sequence) { return sequence.second.pid == pid; });
  if (found == sequences_.end())
    return;
  if (failed)
    End(std::string(found->first));
  else
    found->second.pid = 0; // the system may give its id to a later program
}

} // namespace zarventa
