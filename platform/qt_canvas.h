#pragma once
// The canvas on Qt: a hidden RGB32 image with persistent contents that every
// frame is composed on, and the nineteen picture sources it copies from.

#include <QImage>
#include <QString>
#include <array>

#include "core/canvas.h"

inline constexpr int kFrameWidth = 300;
inline constexpr int kFrameHeight = 240;

class QtCanvas : public Canvas {
 public:
  // A white canvas of the given size in pixels.
  QtCanvas(int width, int height);

  // Gives the canvas a new size; the contents become white.
  void resize(int width, int height);

  // Loads the piece sheets, the faces and the title picture from
  // <gameDir>/assets/. Returns an empty text when all of them loaded, else a
  // message that names the first file that is missing, unreadable or of the
  // wrong size.
  [[nodiscard]] QString loadPictures(const QString& gameDir);
  // Replaces one picture source (converted to RGB32).
  void setPicture(PictureId id, const QImage& picture);

  // A copy of the region (0, 0) to (300, 240): what a frame shows.
  QImage frame() const;
  // The colour of one canvas pixel as &HBBGGRR.
  Colour pixel(int x, int y) const;
  int width() const { return surface_.width(); }
  int height() const { return surface_.height(); }

  void clear() override;
  // Paints exactly w x h pixels: x .. x + w - 1 and y .. y + h - 1. The far
  // column x + w and the far row y + h are left alone.
  void fillBox(int x, int y, int w, int h, Colour colour) override;

  void setFontName(std::string_view name) override;
  void setFontSize(double points) override;
  void setTextColour(Colour colour) override;
  void setPrintPosition(int x, int y) override;
  void print(std::string_view text, bool endLine) override;

  void blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) override;

 private:
  QImage surface_;
  std::array<QImage, kPictureCount> pictures_;
  QString fontName_;
  double fontPoints_ = 12;
  Colour textColour_ = 0;
  int printX_ = 0;
  int printY_ = 0;
};
