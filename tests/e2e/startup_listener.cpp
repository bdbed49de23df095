// Prints each startup-notification message broadcast to the X display's root window, one
// line each once it is whole, so that an end-to-end case can wait for what a launch told
// the desktop. Its first line, "listening", says that the root window is watched.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

int main() {
  Display *display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_listener: cannot open the display\n");
    return 1;
  }
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  // The messages go to the root window with PropertyChangeMask.
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask | StructureNotifyMask);
  XSync(display, False);
  std::printf("listening\n");
  std::fflush(stdout);
  // A message comes in pieces of 20 bytes, each marked with its sender's window; the
  // piece with the ending nul completes it.
  std::map<Window, std::string> partial;
  while (true) {
    XEvent event;
    XNextEvent(display, &event);
    const XClientMessageEvent &message = event.xclient;
    if (event.type != ClientMessage || message.format != 8 ||
        (message.message_type != begin && message.message_type != more))
      continue;
    if (message.message_type == begin)
      partial[message.window].clear();
    else if (partial.count(message.window) == 0)
      continue; // the rest of a message begun before we listened
    const std::size_t length = strnlen(message.data.b, sizeof message.data.b);
    partial[message.window].append(message.data.b, length);
    if (length < sizeof message.data.b) {
      std::printf("%s\n", partial[message.window].c_str());
      std::fflush(stdout);
      partial.erase(message.window);
    }
  }
}
