/*
 * A label laid over the frame view, hidden at first; follow() works out its place and font from
 * the view's current size, so it has to be called again when that changes.
 */
#include "platform/qt_replay_mark.h"

#include <algorithm>

#include "platform/frame_fit.h"
#include "platform/qt_frame_view.h"
#include "platform/qt_language.h"

namespace {

// Where the mark sits on the 300 x 240 frame.
constexpr int kMarkX = 246, kMarkY = 226, kMarkW = 50, kMarkH = 13;

}  // namespace

ReplayMark::ReplayMark(QtFrameView& view) : QLabel(&view), view_(view) {
  onLanguageChange(*this, [this] { setText(tr("リプレイ")); });
  setAlignment(Qt::AlignCenter);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setStyleSheet("background: rgba(208, 32, 64, 200); color: white; font-weight: bold;");
  hide();
}

void ReplayMark::follow() {
  double ratio = view_.devicePixelRatioF();
  // The fit is made in device pixels; dividing by ratio below brings it back to the units of
  // widget geometry.
  QSize device = view_.size() * ratio;
  const FrameSize frame = view_.frameSize();
  FrameRect r = fitFrame(device.width(), device.height(), view_.fit(), frame);
  double sx = r.w / ratio / frame.w;
  double sy = r.h / ratio / frame.h;
  // A 300 x 240 frame fitted to 600 x 480 at ratio 1 has scale 2: the mark lies 492, 452 from the
  // fit's corner and measures 100 x 26.
  QRect place(static_cast<int>(r.x / ratio + kMarkX * sx), static_cast<int>(r.y / ratio + kMarkY * sy),
              static_cast<int>(kMarkW * sx + 0.5), static_cast<int>(kMarkH * sy + 0.5));
  if (place == geometry()) return;
  setGeometry(place);
  QFont font = this->font();
  font.setPixelSize(std::max(6, static_cast<int>(9 * sy)));
  setFont(font);
}
