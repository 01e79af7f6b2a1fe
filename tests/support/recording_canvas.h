#pragma once
// A Canvas that draws nothing and keeps a list of what it was asked to do, for
// tests of the rules and the companion that need no pixels.

#include <string>
#include <vector>

#include "core/canvas.h"

class RecordingCanvas : public Canvas {
 public:
  struct Blit {
    int x, y, w, h;
    PictureId source;
    int srcX, srcY;
    RasterOp op;
  };
  struct Text {
    int x, y;
    std::string text;
    double size;
    Colour colour;
    std::string font;
  };
  struct Box {
    int x, y, w, h;
    Colour colour;
  };

  std::vector<Blit> blits;
  std::vector<Text> texts;
  std::vector<Box> boxes;
  int clears = 0;

  void reset() {
    blits.clear();
    texts.clear();
    boxes.clear();
    clears = 0;
  }

  void clear() override {
    ++clears;
    px_ = py_ = 0;
  }
  void fillBox(int x, int y, int w, int h, Colour colour) override { boxes.push_back({x, y, w, h, colour}); }
  void setFontName(std::string_view name) override { font_ = name; }
  void setFontSize(double points) override { size_ = points; }
  void setTextColour(Colour colour) override { colour_ = colour; }
  void setPrintPosition(int x, int y) override {
    px_ = x;
    py_ = y;
  }
  // Advances by a nominal 8 px a byte; tests look at texts, not widths.
  void print(std::string_view text, bool endLine) override {
    texts.push_back({px_, py_, std::string(text), size_, colour_, font_});
    if (endLine) {
      px_ = 0;
      py_ += 12;
    } else {
      px_ += 8 * static_cast<int>(text.size());
    }
  }
  void blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) override {
    blits.push_back({x, y, w, h, source, srcX, srcY, op});
  }

 private:
  int px_ = 0, py_ = 0;
  double size_ = 12;
  Colour colour_ = 0;
  std::string font_{kFontPop};
};
