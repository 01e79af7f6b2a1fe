/*
 * Filters the application's native X11 events and calls back when the frame extents of one window
 * change. The constructor looks the atom up once and installs the filter only if there is one; the
 * destructor removes it under the same test. The filter narrows each event by type, atom and
 * window, then queues the callback.
 */
#include "platform/qt_frame_extents_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_atom_t frameExtentsAtom() {
  if (QGuiApplication::platformName() != "xcb") return XCB_ATOM_NONE;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return XCB_ATOM_NONE;
  const char* name = "_NET_FRAME_EXTENTS";
  // The 0 has the server create the atom if nobody has named it yet, so a window manager started
  // later shares it.
  xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                     &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QWidget& window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)), atom_(frameExtentsAtom()) {
  if (atom_ != XCB_ATOM_NONE) QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
  if (atom_ != XCB_ATOM_NONE) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The filter sees the event before Qt does; the call is queued so that Qt
// has marked its frame margins as changed when it runs.
bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks events sent by another client, so it is masked off.
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
  // internalWinId() is 0 before the native window exists and, unlike winId(), does not create it.
  if (property->atom != atom_ || window_.internalWinId() == 0 || property->window != window_.internalWinId())
    return false;
  // With this as context, a call still queued when the watch is destroyed is dropped.
  QMetaObject::invokeMethod(this, [this] { changed_(); }, Qt::QueuedConnection);
  return false;
}
