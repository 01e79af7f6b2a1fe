// The demo harness's side of the main window: ticks driven by a demo or by
// the timer, the events applied before their tick, recording, dumps, and the
// end of a run.

#include <QCoreApplication>
#include <QMenuBar>
#include <cstdio>

#include "platform/qt_frame_view.h"
#include "records/qt_form2.h"
#include "shell/qt_form1.h"
#include "harness/state_dump.h"
#include "rules/tick.h"
#include "sound/sound.h"

// A harness output that cannot be written, or a broken invariant, ends the
// run at once.
void Form1::timer1Tick() {
  if (ending_) return;
  if (!harness_.playsDemo()) gamepad_.poll();
  runOneTick();
  if (harness_.finishedAfter(ticks_) || !harness_.failure().empty()) endDemo();
}

// Under a demo, Timer2 is counted in ticks rather than read from the clock,
// so that a replay sends its music commands at the same ticks every time.
void Form1::runOneTick() {
  const long tick = ticks_ + 1;
  currentTick_ = tick;
  if (harness_.playsDemo()) {
    advanceDemoTimer2();
    for (const DemoEvent& e : harness_.eventsBefore(tick)) {
      applyEvent(e);
      if (ending_) return;
    }
  }
  ticks_ = tick;
  // The output opens once the window is up, before the game can make a
  // sound, rather than inside the first music command.
  if (tick == 1) audio_.ready();
  runGameTick();
  harness_.checkAfterTick(tick, activeGame().s);
  if (harness_.wantsDump(tick)) harness_.writeDump(dumpState(activeGame().s, tick, activeDraws(), windowView()));
  if (replay_ && replay_->finished()) finishReplay();
  currentTick_ = tick + 1;
}

void Form1::advanceDemoTimer2() {
  if (!timer2On_) return;
  demoTimer2Ms_ += kTickMs;
  if (demoTimer2Ms_ < kMusicRestartMs) return;
  demoTimer2Ms_ -= kMusicRestartMs;
  restartMusicTick(activeGame());
}

void Form1::runTimedemo() {
  timedClock_.start();
  while (!ending_) {
    runOneTick();
    QCoreApplication::processEvents();
    if (harness_.finishedAfter(ticks_) || !harness_.failure().empty()) endDemo();
  }
}

// The end of a run, by the demo's end or by closing the window: the final
// dump, the timedemo's figures, and the event loop's exit, with 2 when the
// harness failed.
void Form1::endDemo() {
  if (ending_) return;
  ending_ = true;
  timer1_.stop();
  if (harness_.wantsFinalDump()) harness_.writeDump(dumpState(activeGame().s, ticks_, activeDraws(), windowView()));
  if (harness_.timed()) {
    double seconds = static_cast<double>(timedClock_.nsecsElapsed()) / 1e9;
    double rate = seconds > 0 ? ticks_ / seconds : 0;
    std::printf("%ld ticks in %.3f s (%.0f ticks/s)\n", ticks_, seconds, rate);
    std::fflush(stdout);
  }
  const std::string& error = harness_.failure();
  if (!error.empty()) std::fprintf(stderr, "reppora: %s\n", error.c_str());
  QCoreApplication::exit(error.empty() ? 0 : 2);
}

void Form1::applyEvent(const DemoEvent& e) {
  switch (e.kind) {
    case DemoEvent::Down:
      // While a replay runs the space bar ends it and the other keys do nothing.
      if (!replay_) keys_.press(e.key);
      else if (e.key == Key::Space) endReplay();
      break;
    case DemoEvent::Up: keys_.release(e.key); break;
    case DemoEvent::Menu: clickMenu(e.text); break;
    case DemoEvent::Name:
      if (nameEntryVisible()) {
        form2_->typeAndConfirm(QString::fromStdString(e.text));
      } else {
        std::fprintf(stderr, "demo: tick %ld: no name dialog to type into\n", e.tick);
      }
      break;
    case DemoEvent::Resize: resize(e.width, e.height + menuBar()->height()); break;
    case DemoEvent::Close: close(); break;
    case DemoEvent::End: break;
  }
}

void Form1::recordEvent(DemoEvent::Kind kind, Key key, std::string text) {
  if (harness_.playsDemo()) return;
  DemoEvent e;
  e.tick = currentTick_;
  e.kind = kind;
  e.key = key;
  e.text = std::move(text);
  if (kind == DemoEvent::Resize) {
    e.width = view_->width();
    e.height = view_->height();
  }
  harness_.record(e);
}

WindowView Form1::windowView() const {
  WindowView w;
  w.pauseCaption = pause_->text().toStdString();
  w.pauseVisible = pause_->isVisible();
  w.bgmChecked = bgm_->isChecked();
  w.soundChecked = sound_->isChecked();
  w.timer2Enabled = timer2On_;
  w.form2Visible = nameEntryVisible();
  w.label1Caption = (form2_ ? form2_->label1Caption() : Form2::firstCaption()).toStdString();
  return w;
}
