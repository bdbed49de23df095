/*
 * Wraps a Platform for the lifetime of one object: each Platform call goes straight to the wrapped
 * one, while the object, installed as an event filter on the application, swallows user input. The
 * constructor starts both the filter and the wait cursor and the destructor ends both, so the
 * object's life is the blocked period. An event meets eventFilter first, which asks IsUserInput
 * whether to drop it; other events go on to their receivers.
 */
#include "ui_common/LivePause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace zarventa {

namespace {

bool IsUserInput(const QObject *watched, const QEvent &event) {
  switch (event.type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  // Accepting this one keeps Qt from firing the shortcut; the key press that follows instead is
  // dropped too.
  case QEvent::ShortcutOverride:
  case QEvent::ContextMenu:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TouchEnd:
  case QEvent::TabletPress:
  case QEvent::TabletRelease:
  case QEvent::DragEnter:
  case QEvent::DragMove:
  case QEvent::Drop:
    return true;
  case QEvent::Close: {
    // The close box; a close the program asks for itself is not spontaneous.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // A close sent to an object that is no widget, or to a child widget, passes through.
    return event.spontaneous() && widget != nullptr && widget->isWindow();
  }
  default:
    return false;
  }
}

} // namespace

// Only a reference is kept, so inner must outlive this object; the application object must already
// exist.
LivePause::LivePause(Platform &inner) : inner_(inner) {
  QCoreApplication::instance()->installEventFilter(this);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

LivePause::~LivePause() {
  // Override cursors form a stack, so this pop has to match the constructor's single push.
  QGuiApplication::restoreOverrideCursor();
  QCoreApplication::instance()->removeEventFilter(this);
}

OpenOutcome LivePause::Open(const LaunchRequest &request) {
  return inner_.Open(request);
}

void LivePause::Sleep(std::uint32_t milliseconds) {
  inner_.Sleep(milliseconds);
}

LocalTime LivePause::Now() {
  return inner_.Now();
}

bool LivePause::FileExists(const std::string &path) {
  return inner_.FileExists(path);
}

bool LivePause::Online() {
  return inner_.Online();
}

bool LivePause::AlreadyRunning(const LaunchRequest &request) {
  return inner_.AlreadyRunning(request);
}

bool LivePause::ConfigPathExists(const std::string &path) {
  return inner_.ConfigPathExists(path);
}

std::uint64_t LivePause::SteadyMilliseconds() {
  return inner_.SteadyMilliseconds();
}

std::vector<ProgramEnd> LivePause::EndedPrograms() {
  return inner_.EndedPrograms();
}

void LivePause::WaitForProgramEnd(std::uint32_t milliseconds) {
  inner_.WaitForProgramEnd(milliseconds);
}

std::uint64_t LivePause::ProcessAgeMilliseconds() {
  return inner_.ProcessAgeMilliseconds();
}

bool LivePause::eventFilter(QObject *watched, QEvent *event) {
  if (!IsUserInput(watched, *event))
    return QObject::eventFilter(watched, event);
  // Accepted input travels no further up to the parents; a close or a drag must be
  // refused instead, or the window would close, or the drag look welcome, all the same.
  switch (event->type()) {
  case QEvent::Close:
  case QEvent::DragEnter:
  case QEvent::DragMove:
  case QEvent::Drop:
    event->ignore();
    break;
  default:
    event->accept();
  }
  // True ends delivery here: the receiver's own handler does not see the event.
  return true;
}

} // namespace zarventa
