/*
 * Sets two properties on the window over Qt's own xcb connection: a list of window types and the
 * Motif hints. Names are first turned into atoms, each by a round trip to the X server, and the
 * requests are flushed at the end.
 */
#include "platform/qt_window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode,
// status.
constexpr uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
constexpr uint32_t kMotifFunctionMove = 4;
constexpr uint32_t kMotifDecorBorder = 2, kMotifDecorTitle = 8;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // The 0 asks the server to create the atom if it does not exist yet; the length leaves out the
  // terminating zero.
  xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  // xcb hands over replies allocated with malloc, so std::free releases them.
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                     &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

void hintTitleBarOnly(QWidget& window) {
  // Other platforms (the offscreen one among them) may offer an X11
  // interface without an xcb connection of their own.
  if (QGuiApplication::platformName() != "xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());

  const xcb_atom_t types[] = {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);

  // Five 32-bit words, in order: flags 1 | 2 = 3, functions 4, decorations 2 | 8 = 10, then two
  // unused zeros.
  const uint32_t motif[5] = {kMotifFunctions | kMotifDecorations, kMotifFunctionMove,
                             kMotifDecorBorder | kMotifDecorTitle, 0, 0};
  const xcb_atom_t motifAtom = atom(c, "_MOTIF_WM_HINTS");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32, 5, motif);
  // xcb only queues requests, so without the flush the last one could wait in the buffer.
  xcb_flush(c);
}
