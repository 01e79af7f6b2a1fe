#include "platform/qt_display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>

// Only the X platform, Qt's default here, needs a display; any other
// platform a user picks (offscreen, a VNC server), and a Wayland session,
// where Qt may choose Wayland itself, are Qt's to check.
std::string missingDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return "";
  if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return "";
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return "no X display: DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return "cannot open the X display " + display.toStdString();
  return "";
}
