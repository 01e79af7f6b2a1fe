#pragma once
// Lets only one copy of the game run per program directory: a lock file in
// the temporary folder named after the directory, held for the life of the
// process and taken over when its holder died.

#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
 public:
  // True when this process now holds the lock of the directory.
  bool acquire(const QString& programDir);

 private:
  std::unique_ptr<QLockFile> lock_;
};
