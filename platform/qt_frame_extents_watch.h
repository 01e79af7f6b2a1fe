#pragma once
// Tells when the X11 window manager changes the frame extents of a window
// (_NET_FRAME_EXTENTS), which Qt takes in without an event of its own. The
// call comes after Qt has seen the change, so the window's frame margins
// are the new ones by then. Nothing is watched on other platforms.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsWatch(QWidget& window, std::function<void()> changed);
  ~FrameExtentsWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::function<void()> changed_;
  uint32_t atom_ = 0;
};
