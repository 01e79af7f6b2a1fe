#pragma once
// Everything the game code asks of the world outside it besides its input
// (core/tick_input.h): the window's menu items and timers, multimedia calls, the calendar date and the
// fatal-error box. The game window implements it on Qt; tests implement it
// with plain fields so that a whole game can be driven tick by tick.

#include <string>
#include <string_view>

class Host {
 public:
  virtual ~Host() = default;

  // Menu item `pause`: its caption and whether it is shown.
  virtual void setPauseItem(std::string_view caption, bool visible) = 0;
  // Check marks of the menu items `bgm` and `sound`.
  virtual bool bgmChecked() const = 0;
  virtual void setBgmChecked(bool on) = 0;
  virtual bool soundChecked() const = 0;
  virtual void setSoundChecked(bool on) = 0;

  // The music-restart timer `Timer2`.
  virtual void setTimer2Enabled(bool on) = 0;
  // The name dialog `Form2`: shows it with the rank message, an empty name
  // field holding the focus.
  virtual void showNameEntry(std::string_view rankMessage) = 0;
  virtual bool nameEntryVisible() const = 0;
  virtual void hideNameEntry() = 0;

  // mciSendString with a command text; the result is never looked at.
  virtual void sendMusicCommand(std::string_view command) = 0;
  // sndPlaySound with SND_ASYNC: a new sound cuts off the one playing.
  virtual void playSoundFile(std::string_view file) = 0;

  // Shows the canvas's 300 x 240 frame region stretched over the client area.
  virtual void presentFrame() = 0;

  // Today's local date as yy/mm/dd.
  virtual std::string shortDate() = 0;

  // Shows a message box with an OK button and ends the process when it is
  // closed, without the orderly shutdown. Test hosts throw instead.
  [[noreturn]] virtual void fatal(std::string_view message) = 0;
};
