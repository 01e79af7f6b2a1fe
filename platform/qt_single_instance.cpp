#include "platform/qt_single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

bool SingleInstance::acquire(const QString& programDir) {
  QString canonical = QFileInfo(programDir).canonicalFilePath();
  if (canonical.isEmpty()) canonical = QDir::cleanPath(programDir);
  QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  lock_ = std::make_unique<QLockFile>(QDir::temp().filePath("reppora-" + QString::fromLatin1(key) + ".lock"));
  // Held for as long as the game runs, so never stale by age; a lock left by a
  // process that died is recognised by its process id.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}
