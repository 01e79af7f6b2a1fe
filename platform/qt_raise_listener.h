#pragma once
// The running copy's end of the channel through which a later copy asks it
// to raise its window: a local stream socket, listened to from the event
// loop. A connection that sends "raise\n" has raise called and is answered
// "raised\n"; every connection is closed after the first thing it sends.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

inline constexpr char kRaiseRequest[] = "raise\n";
inline constexpr char kRaiseAnswer[] = "raised\n";

// A later copy connects, writes one line and is done: a few connections at a
// time are room enough, and one that says nothing is let go soon, so idle
// connections hold neither the game's files nor its time.
struct RaiseConnections {
  int most = 4;
  int idleMs = 2000;
};

class RaiseListener : public QObject {
 public:
  // Listens at `path`, only for this user, in place of whatever is there;
  // null when it cannot. The listener is a child of `parent`.
  static RaiseListener* listen(const std::string& path, QObject* parent, std::function<void()> raise,
                               RaiseConnections limits);
  // Stops listening and removes the socket.
  ~RaiseListener() override;

 private:
  RaiseListener(int fd, std::string path, QObject* parent, std::function<void()> raise, RaiseConnections limits);
  void takeConnections();
  void serve(int fd);

  int fd_;
  std::string path_;
  std::function<void()> raise_;
  RaiseConnections limits_;
  std::shared_ptr<int> open_ = std::make_shared<int>(0);  // connections held; outlives the listener
  QSocketNotifier* incoming_;
};
