/*
 * Sends a window the WM_DELETE_WINDOW client message over a display connection opened for that one
 * call.
 */
#include "x11_window.hh"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace quenvale::testing {

void ask_window_to_close(const std::string& window_id) {
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw std::runtime_error("no X display");
  // Read as decimal: "0x1a" would give 0.
  Window window = std::stoul(window_id);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, the event goes to the client that created the window.
  XSendEvent(display.get(), window, False, NoEventMask, &event);
  XFlush(display.get());
}

}  // namespace quenvale::testing
