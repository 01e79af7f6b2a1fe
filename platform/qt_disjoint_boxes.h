#pragma once
// A set of pixels kept as a short list of rectangles that never overlap, so
// that a drawing call carried out once in each of them touches every pixel
// of the set once. For the few boxes a frame changes, a plain list costs
// far less than QRegion's banded one: no allocation once its vectors have
// grown, and no merging of bands.

#include <QRect>
#include <vector>

class DisjointBoxes {
 public:
  // Adds the pixels of `box` that are not in the set yet.
  void add(QRect box) {
    if (box.isEmpty()) return;
    pieces_.assign(1, box);
    for (const QRect& kept : boxes_) {
      spare_.clear();
      for (const QRect& piece : pieces_) cut(piece, kept, spare_);
      pieces_.swap(spare_);
      if (pieces_.empty()) return;
    }
    boxes_.insert(boxes_.end(), pieces_.begin(), pieces_.end());
  }
  // Takes the pixels of `hole` out of the set.
  void subtract(QRect hole) {
    spare_.clear();
    for (const QRect& box : boxes_) cut(box, hole, spare_);
    boxes_.swap(spare_);
  }
  void clear() { boxes_.clear(); }
  bool empty() const { return boxes_.empty(); }
  size_t size() const { return boxes_.size(); }
  auto begin() const { return boxes_.begin(); }
  auto end() const { return boxes_.end(); }

  bool intersects(QRect box) const {
    for (const QRect& b : boxes_) {
      if (b.intersects(box)) return true;
    }
    return false;
  }
  // Whether every pixel of `box` is in the set.
  bool covers(QRect box) const {
    long long inside = 0;
    for (const QRect& b : boxes_) {
      const QRect both = b & box;
      inside += static_cast<long long>(both.width()) * both.height();
    }
    return inside == static_cast<long long>(box.width()) * box.height();
  }

 private:
  // The parts of `piece` outside `hole`: the bands above and below it, and
  // those left and right of it between them.
  static void cut(QRect piece, QRect hole, std::vector<QRect>& out) {
    const QRect both = piece & hole;
    if (both.isEmpty()) {
      out.push_back(piece);
      return;
    }
    if (piece.top() < both.top()) out.push_back(QRect(piece.left(), piece.top(), piece.width(), both.top() - piece.top()));
    if (both.bottom() < piece.bottom()) {
      out.push_back(QRect(piece.left(), both.bottom() + 1, piece.width(), piece.bottom() - both.bottom()));
    }
    if (piece.left() < both.left()) out.push_back(QRect(piece.left(), both.top(), both.left() - piece.left(), both.height()));
    if (both.right() < piece.right()) {
      out.push_back(QRect(both.right() + 1, both.top(), piece.right() - both.right(), both.height()));
    }
  }

  std::vector<QRect> boxes_;
  std::vector<QRect> pieces_;  // of the box being added, outside those kept
  std::vector<QRect> spare_;
};
