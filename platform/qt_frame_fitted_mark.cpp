/*
 * Interns the property name, then writes the client size to the window's X11 window; with no X
 * connection, native window or reply it returns without a mark.
 */
#include "platform/qt_frame_fitted_mark.h"

#include <QGuiApplication>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

void markFrameFitted(QWidget& window, QSize client) {
  if (QGuiApplication::platformName() != "xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c || window.internalWinId() == 0) return;
  const char* name = "_REPPORA_FRAME_FITTED";
  xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                     &std::free);
  if (!reply) return;
  const uint32_t size[2] = {static_cast<uint32_t>(client.width()), static_cast<uint32_t>(client.height())};
  // Format 32 with a count of 2 sends both numbers as 32-bit items, and replace mode lets a later
  // call overwrite the earlier size.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.internalWinId()), reply->atom,
                      XCB_ATOM_CARDINAL, 32, 2, size);
  // xcb buffers requests, so without the flush the mark could wait unsent.
  xcb_flush(c);
}
