// Where the replay files' dialogs start: the folder last chosen while it
// still is one, else the documents folder, else home.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "replays/qt_replay_file_dialog.h"

namespace {

TEST(ReplayFileDialog, StartsInTheFirstFolderThatExists) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString last = root.filePath("last"), documents = root.filePath("Documents"), home = root.filePath("home");
  const QString gone = root.filePath("gone"), file = root.filePath("a-file");
  for (const QString& dir : {last, documents, home}) ASSERT_TRUE(QDir().mkpath(dir));
  QFile(file).open(QIODevice::WriteOnly);
  struct Case {
    const char* what;
    QString last, documents, expected;
  };
  const Case cases[] = {
      {"the last folder", last, documents, last},
      {"nothing chosen yet", "", documents, documents},
      {"the last folder removed since", gone, documents, documents},
      {"the last choice not a folder", file, documents, documents},
      {"no documents folder", "", gone, home},
  };
  for (const Case& c : cases) EXPECT_EQ(replayDialogFolder(c.last, c.documents, home), c.expected) << c.what;
}

}  // namespace
