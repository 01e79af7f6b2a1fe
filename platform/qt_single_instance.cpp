#include "platform/qt_single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

QString SingleInstance::lockPath(const QString& programDir) {
  QString canonical = QFileInfo(programDir).canonicalFilePath();
  if (canonical.isEmpty()) canonical = QDir::cleanPath(QFileInfo(programDir).absoluteFilePath());
  QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QDir::temp().filePath("reppora-" + QString::fromLatin1(key) + ".lock");
}

// The file's contents mean nothing: only the lock on it counts, and a lock
// needs no write access, so a file another user made serves as well. When
// the file cannot be opened at all (a temporary folder that cannot be
// written) no other copy can be known to run, so the game starts rather
// than never starting.
bool SingleInstance::acquire(const QString& programDir) {
  const QByteArray path = QFile::encodeName(lockPath(programDir));
  fd_ = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) return true;
  int result = 0;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return true;
  const bool heldElsewhere = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
  return !heldElsewhere;
}
