#pragma once
// The window's size and state as they were at one moment: what the data file
// gets while the window is fullscreen, so that the next start opens the
// window it had before, not one the size of the screen.

#include "records/data_file.h"

class WindowSnapshot : public WindowGeometry {
 public:
  WindowSnapshot() = default;
  explicit WindowSnapshot(const WindowGeometry& from)
      : width_(from.width()), height_(from.height()), state_(from.state()) {}

  float width() const override { return width_; }
  void setWidth(float twips) override { width_ = twips; }
  float height() const override { return height_; }
  void setHeight(float twips) override { height_ = twips; }
  int16_t state() const override { return state_; }
  void setState(int16_t state) override { state_ = state; }

 private:
  float width_ = 0;
  float height_ = 0;
  int16_t state_ = kWindowNormal;
};
