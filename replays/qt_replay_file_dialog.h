#pragma once
// The file dialogs of リプレイを保存 and リプレイファイルを見る…: both start in
// the folder last chosen in either of them while the game runs, else in the
// player's documents folder (XDG_DOCUMENTS_DIR), else in the home folder.

#include <QString>

class QWidget;

// The first of these that is a folder: last, documents, home.
QString replayDialogFolder(const QString& last, const QString& documents, const QString& home);

// The file chosen, or empty when the dialog was cancelled.
QString askReplayFileToOpen(QWidget* parent);
QString askReplayFileToSave(QWidget* parent, const QString& fileName);
