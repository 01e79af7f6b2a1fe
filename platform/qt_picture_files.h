#pragma once
// The picture sources read from a game folder's assets: the piece sheets,
// the faces, the title picture and the nuisance piece's sheet. Reading can
// run on a thread of its own, so that decoding the files overlaps the rest
// of start-up.

#include <QImage>
#include <QString>
#include <array>
#include <future>

#include "core/canvas.h"

struct PictureFiles {
  std::array<QImage, kPictureCount> pictures;  // RGB32, in PictureId order
  QString error;  // empty when every file was read, else what was wrong
  QImage icon;    // the window icon; none if it could not be read
};

// Reads <gameDir>/assets/. The error names the first picture source that is
// missing, unreadable or of the wrong size.
PictureFiles readPictureFiles(const QString& gameDir);

// The same, started at once on a thread of its own.
std::future<PictureFiles> startReadingPictureFiles(const QString& gameDir);
