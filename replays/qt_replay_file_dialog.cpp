/*
 * Asks the player for a replay file to open or save and remembers the folder of the choice for the
 * next dialog, whichever of the two it is.
 */
#include "replays/qt_replay_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Empty until a file is first chosen. Returned by reference, so remember() can assign to it.
QString& lastFolder() {
  static QString folder;
  return folder;
}

QString startFolder() {
  return replayDialogFolder(lastFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                            QDir::homePath());
}

// A cancelled dialog gives an empty name, which leaves the remembered folder as it was. The name
// itself is passed through unchanged.
QString remember(const QString& file) {
  if (!file.isEmpty()) lastFolder() = QFileInfo(file).absolutePath();
  return file;
}

}  // namespace

QString replayDialogFolder(const QString& last, const QString& documents, const QString& home) {
  // The folder is looked up anew for each dialog, so a remembered one that has since been deleted
  // gives way to documents.
  for (const QString& folder : {last, documents}) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return home;
}

QString askReplayFileToOpen(QWidget* parent) {
  return remember(QFileDialog::getOpenFileName(parent, QCoreApplication::translate("ReplayFileDialog", "リプレイファイルを見る"), startFolder()));
}

QString askReplayFileToSave(QWidget* parent, const QString& fileName) {
  return remember(QFileDialog::getSaveFileName(parent, QCoreApplication::translate("ReplayFileDialog", "リプレイを保存"),
                                              QDir(startFolder()).filePath(fileName)));
}
