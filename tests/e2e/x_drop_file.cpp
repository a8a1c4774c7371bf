// Test tool of the end-to-end scripts: drops one file on an X window as a file manager does,
// through the XDND protocol (enter, position, drop; the target then asks for the selection as
// text/uri-list and says when it has finished). Ends with status 0 once the target accepted and
// finished the drop, 1 otherwise (within 10 seconds).
// Usage: x_drop_file WINDOW_ID PATH
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr long xdnd_version = 5;

struct Atoms {
  Atom aware, enter, position, status, drop, finished, selection, action_copy, uri_list;
};

Atoms intern(Display* display) {
  auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
  return {atom("XdndAware"),     atom("XdndEnter"),      atom("XdndPosition"),
          atom("XdndStatus"),    atom("XdndDrop"),       atom("XdndFinished"),
          atom("XdndSelection"), atom("XdndActionCopy"), atom("text/uri-list")};
}

// The file's URI: every byte outside the unreserved characters and '/' written as %XX.
std::string file_uri(const std::string& path) {
  std::string uri = "file://";
  for (const unsigned char c : std::filesystem::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "\r\n";
}

void send(Display* display, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = l0;
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  XSendEvent(display, target, False, NoEventMask, &event);
  XFlush(display);
}

// Gives the target the file as text/uri-list, as it asked.
void answer(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms,
            const std::string& uri) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  reply.xselection.property = None;
  if (request.target == atoms.uri_list && request.property != None) {
    XChangeProperty(display, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(uri.data()),
                    static_cast<int>(uri.size()));
    reply.xselection.property = request.property;
  }
  XSendEvent(display, request.requestor, False, NoEventMask, &reply);
  XFlush(display);
}

// The next event, or false once the deadline has passed.
bool next_event(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
  XNextEvent(display, &event);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: x_drop_file WINDOW_ID PATH\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_drop_file: cannot open the display\n");
    return 1;
  }
  const Window target = std::strtoul(argv[1], nullptr, 0);
  const std::string uri = file_uri(argv[2]);
  const Atoms atoms = intern(display);
  const Window source =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, atoms.selection, source, CurrentTime);

  // The middle of the target, in root coordinates.
  XWindowAttributes attributes;
  XGetWindowAttributes(display, target, &attributes);
  int root_x = 0, root_y = 0;
  Window child;
  XTranslateCoordinates(display, target, DefaultRootWindow(display), attributes.width / 2,
                        attributes.height / 2, &root_x, &root_y, &child);

  const long from = static_cast<long>(source);
  send(display, target, atoms.enter, from, xdnd_version << 24, static_cast<long>(atoms.uri_list),
       None, None);
  send(display, target, atoms.position, from, 0, (long{root_x} << 16) | root_y, CurrentTime,
       static_cast<long>(atoms.action_copy));

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool dropped = false;
  XEvent event;
  while (next_event(display, event, deadline)) {
    if (event.type == SelectionRequest) {
      answer(display, event.xselectionrequest, atoms, uri);
    } else if (event.type == ClientMessage && event.xclient.message_type == atoms.status &&
               !dropped) {
      if ((event.xclient.data.l[1] & 1) == 0) {
        std::fprintf(stderr, "x_drop_file: the window does not accept the file\n");
        return 1;
      }
      send(display, target, atoms.drop, from, 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (event.type == ClientMessage && event.xclient.message_type == atoms.finished) {
      XCloseDisplay(display);
      return 0;
    }
  }
  std::fprintf(stderr, "x_drop_file: no answer from the window\n");
  return 1;
}
