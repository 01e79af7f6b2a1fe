#pragma once
// Lets only one copy of the game run per program directory: an advisory lock
// on a file in the temporary folder named after the directory. The kernel
// drops the lock when its holder ends, however it ends, so whatever a copy
// that died left in the file never keeps the next one out.

#include <QString>

class SingleInstance {
 public:
  SingleInstance() = default;
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process now holds the lock of the directory.
  bool acquire(const QString& programDir);

  // The lock file's path for a directory.
  static QString lockPath(const QString& programDir);

 private:
  int fd_ = -1;
};
