#pragma once
// The main window's outer size and state in the data file's terms: twips (15
// to a pixel) and 0 normal, 1 minimised, 2 maximised. A restored size is kept
// within the screen's available area, and the window is moved up and left
// from its first place as far as it needs to stay whole on the screen.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

#include "platform/qt_frame_extents_watch.h"
#include "records/data_file.h"

class QWidget;

class QtWindowGeometry : public QObject, public WindowGeometry {
 public:
  explicit QtWindowGeometry(QWidget& window);

  float width() const override;
  void setWidth(float twips) override;
  float height() const override;
  void setHeight(float twips) override;
  int16_t state() const override;
  void setState(int16_t state) override;

  // The first place of the window's top-left corner and its first outer
  // size in pixels, frame, caption and menu bar included.
  void place(QPoint topLeft, QSize outer);

 protected:
  // Looks at the frame again whenever the window is shown, moved, resized or
  // changes its state.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setOuterSize(QSize pixels);
  void adoptFrame();
  void adoptFrameLater();
  bool showsWanted() const;
  QSize realFrame() const;
  QSize outerSize() const;

  QWidget& window_;
  QPoint home_;
  // The outer size asked for, kept within the screen. The client is sized
  // for it with the frame the window manager is taken to draw: a usual
  // frame until it has drawn its own, then that one.
  QSize wanted_;
  QSize clientFrame_;
  // The client sizes given for the outer size asked for, the last one
  // first. The window system may still report an earlier one after a later
  // one was set; neither of them is a size the player chose.
  std::vector<QSize> givenClients_;
  FrameExtentsWatch frameWatch_;
  // The last client size the window was marked as fitted to its real frame.
  QSize markedClient_;
  // The twips read for the outer size asked for, saved unchanged as long as
  // the window shows that size: a run that changes nothing saves what it
  // read, also when the screen was too small for it.
  std::optional<float> readWidth_;
  std::optional<float> readHeight_;
};
