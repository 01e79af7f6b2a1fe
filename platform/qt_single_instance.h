#pragma once
// Lets only one copy of the game run per data folder: an advisory lock on
// the folder itself, held for the life of the process. The kernel keys the
// lock by the folder, not by the path it was reached through, drops it when
// its holder ends however it ends, and grants it on a folder that cannot be
// written; nothing is left behind anywhere.
//
// A later copy asks the running one to bring its window to the front over a
// local socket in the user's private runtime folder, named after the data
// folder's device and inode, and the running one says when it has.

#include <sys/types.h>

#include <QString>
#include <functional>
#include <string>

#include "platform/qt_raise_listener.h"

class QObject;

class SingleInstance {
 public:
  SingleInstance() = default;
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process now holds the lock of the folder, or when the
  // folder cannot be opened at all, so that no other copy can be known to run.
  bool acquire(const QString& dataDir);

  // For a copy that did not get the lock: asks the running one to raise its
  // window, and waits at most kAnswerLimit for it to say it did (it may
  // still be starting). False when no copy of this user answered.
  bool askToRaise() const;

  // Who holds the lock, as the system tells it ("process 12 (reppora) of
  // uid 1000"); "" when it does not say.
  std::string holder() const;

  // For the copy that holds the lock: calls raise whenever a later copy asks.
  // The listener lives as long as parent; it holds at most `limits.most`
  // connections, each for at most `limits.idleMs`.
  void listenForRaise(QObject* parent, std::function<void()> raise, RaiseConnections limits = {}) const;

  // The socket through which copies of the folder's game talk; empty when
  // the user has no private runtime folder.
  const std::string& channel() const { return channel_; }

 private:
  int fd_ = -1;
  std::string channel_;
  dev_t folderDevice_ = 0;
  ino_t folderInode_ = 0;
};
