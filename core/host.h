#pragma once
// What the game code asks of the world outside it besides its input
// (core/tick_input.h), as small ports of one job each: the menu's marks, the
// music timer, the name dialog, the sound, the screen, the calendar and the
// fatal-error box. A step of the game reaches only the ports it needs,
// through its Game. The game window answers them on Qt; a replay answers
// some itself and passes the rest on to the window's; tests answer them
// with plain fields, so that a whole game can be driven tick by tick.

#include <string>
#include <string_view>

// The menu item `pause`: its caption and whether it is shown; the check
// marks of the menu items `bgm` and `sound`.
class MenuMarks {
 public:
  virtual void setPauseItem(std::string_view caption, bool visible) = 0;
  virtual bool bgmChecked() const = 0;
  virtual void setBgmChecked(bool on) = 0;
  virtual bool soundChecked() const = 0;
  virtual void setSoundChecked(bool on) = 0;

 protected:
  ~MenuMarks() = default;
};

// The music-restart timer `Timer2`.
class MusicTimer {
 public:
  virtual void setTimer2Enabled(bool on) = 0;

 protected:
  ~MusicTimer() = default;
};

// The name dialog `Form2`: shows it with the rank message, an empty name
// field holding the focus.
class NameEntry {
 public:
  virtual void showNameEntry(std::string_view rankMessage) = 0;
  virtual bool nameEntryVisible() const = 0;
  virtual void hideNameEntry() = 0;

 protected:
  ~NameEntry() = default;
};

class SoundOutput {
 public:
  // mciSendString with a command text; the result is never looked at.
  virtual void sendMusicCommand(std::string_view command) = 0;
  // sndPlaySound with SND_ASYNC: a new sound cuts off the one playing.
  virtual void playSoundFile(std::string_view file) = 0;

 protected:
  ~SoundOutput() = default;
};

class Screen {
 public:
  // Shows the canvas's 300 x 240 frame region stretched over the client area.
  virtual void presentFrame() = 0;

 protected:
  ~Screen() = default;
};

class Calendar {
 public:
  // Today's local date as yy/mm/dd.
  virtual std::string shortDate() = 0;

 protected:
  ~Calendar() = default;
};

class FatalBox {
 public:
  // Shows a message box with an OK button and ends the process when it is
  // closed, without the orderly shutdown. Test hosts throw instead.
  [[noreturn]] virtual void fatal(std::string_view message) = 0;

 protected:
  ~FatalBox() = default;
};

// Every port at once, for what answers them all: the game window and the
// plain hosts of the tools and tests.
class Host : public MenuMarks, public MusicTimer, public NameEntry, public SoundOutput, public Screen, public Calendar,
             public FatalBox {
 public:
  virtual ~Host() = default;
};

// The ports one game works with.
struct Ports {
  MenuMarks& marks;
  MusicTimer& musicTimer;
  NameEntry& nameEntry;
  SoundOutput& sound;
  Screen& screen;
  Calendar& calendar;
  FatalBox& fatalBox;

  Ports(MenuMarks& m, MusicTimer& t, NameEntry& n, SoundOutput& o, Screen& sc, Calendar& c, FatalBox& f)
      : marks(m), musicTimer(t), nameEntry(n), sound(o), screen(sc), calendar(c), fatalBox(f) {}
  // Every port answered by one host.
  Ports(Host& h) : Ports(h, h, h, h, h, h, h) {}
};
