#pragma once
// Tells a held key's repeats from new presses, for keys taken as shortcuts.
// X sends each repeat as a release and a press with the same time stamp; Qt
// marks the press as a repeat only when both have reached it together, which
// a busy machine does not always give it. Here the time stamps decide.

#include <QList>
#include <QObject>
#include <map>

class QtHeldKeys : public QObject {
 public:
  // Watches the application's key events for `keys` (Qt::Key values).
  QtHeldKeys(const QList<int>& keys, QObject* parent);

  // Whether the latest press of the key repeated it while it was held.
  bool repeated(int key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Held {
    unsigned long long releasedAt = ~0ULL;
    bool repeat = false;
  };
  std::map<int, Held> keys_;
};
