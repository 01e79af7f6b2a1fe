#pragma once
// The drawing calls a canvas records, in the order they were made, with
// their arguments. The texts of all of them are kept in one buffer, so that
// a frame recorded anew into a list reused from frame to frame allocates
// nothing once its vectors have grown.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CanvasCall {
  enum class Kind : uint8_t { Clear, Fill, FontName, FontSize, TextColour, Position, Print, Blit };
  Kind kind = Kind::Clear;
  std::array<int, 8> args{};
  double points = 0;
  // A print's text, in its list's texts.
  uint32_t textAt = 0;
  uint32_t textSize = 0;
};

class CanvasCalls {
 public:
  void add(const CanvasCall& call) { calls_.push_back(call); }
  void add(CanvasCall call, std::string_view text) {
    call.textAt = static_cast<uint32_t>(texts_.size());
    call.textSize = static_cast<uint32_t>(text.size());
    texts_.append(text);
    calls_.push_back(call);
  }
  void append(const CanvasCalls& more) {
    const auto offset = static_cast<uint32_t>(texts_.size());
    for (CanvasCall call : more.calls_) {
      call.textAt += offset;
      calls_.push_back(call);
    }
    texts_.append(more.texts_);
  }
  void clear() {
    calls_.clear();
    texts_.clear();
  }

  std::string_view text(const CanvasCall& call) const { return {texts_.data() + call.textAt, call.textSize}; }
  // Whether call `i` of this list is call `j` of `other`, texts and all.
  bool same(size_t i, const CanvasCalls& other, size_t j) const {
    const CanvasCall& a = calls_[i];
    const CanvasCall& b = other.calls_[j];
    return a.kind == b.kind && a.args == b.args && a.points == b.points && text(a) == other.text(b);
  }
  bool operator==(const CanvasCalls& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i) {
      if (!same(i, other, i)) return false;
    }
    return true;
  }

  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }
  const CanvasCall& operator[](size_t i) const { return calls_[i]; }
  const CanvasCall& front() const { return calls_.front(); }
  auto begin() const { return calls_.begin(); }
  auto end() const { return calls_.end(); }

 private:
  std::vector<CanvasCall> calls_;
  std::string texts_;
};
