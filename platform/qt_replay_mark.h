#pragma once
// The リプレイ mark shown over the picture while a replay is watched: bottom
// right on the 300 x 240 frame, beside the next box, following the picture
// wherever the view places it.

#include <QLabel>

class QtFrameView;

class ReplayMark : public QLabel {
  Q_OBJECT

 public:
  explicit ReplayMark(QtFrameView& view);

  // Puts the mark where the picture is now; nothing when it has not moved.
  void follow();

 private:
  QtFrameView& view_;
};
