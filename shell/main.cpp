// Reppora: pairs of pieces fall into the well; a resting piece that touches
// one of its own colour vanishes with it.

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <optional>

#include "core/version.h"
#include "harness/harness.h"
#include "harness/options.h"
#include "harness/scratch_data_folder.h"
#include "menus/qt_view_settings.h"
#include "platform/qt_display_check.h"
#include "platform/qt_fonts.h"
#include "platform/qt_language.h"
#include "platform/qt_picture_files.h"
#include "platform/qt_single_instance.h"
#include "records/game_folders.h"
#include "records/settings_file.h"
#include "replays/match_replay_file.h"
#include "shell/qt_form1.h"
#include "shell/qt_versus_timedemo.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

GameFolders gameFolders(const Options& options) {
  FolderEnvironment env;
  env.executableDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  env.dirOption = options.dir;
  env.xdgDataHome = environment("XDG_DATA_HOME");
  env.home = environment("HOME");
  env.writable = folderWritable;
  return findGameFolders(env);
}

QString qtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A demo never reads the player's settings, so that it plays the same
// everywhere; a fault of the file is told by the window that keeps it.
Language startLanguage(const Options& options) {
  if (options.language) return *options.language;
  if (!options.demoFile().empty()) return Language::Japanese;
  return loadLanguage(SettingsFile(userSettingsPath(), [](const std::string&) {}));
}

void useStartLanguage(const Options& options, const GameFolders& folders) {
  const QString missing = useLanguage(startLanguage(options), qtPath(folders.resources));
  if (!missing.isEmpty()) std::fprintf(stderr, "reppora: cannot load %s\n", qPrintable(missing));
}

// A later start of the game shows the window that runs, as it was before
// it was minimised, in front of the others.
void bringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

// The folder's lock is held, and no copy of the game of this user answered:
// something else holds it, or a copy that does not respond. Under a demo the
// box is answered at once, as every box is.
int reportFolderInUse(int& argc, char** argv, const Options& options, const GameFolders& folders,
                      const std::string& holder) {
  const std::filesystem::path& folder = folders.data;
  const std::string who = holder.empty() ? "another process" : holder;
  const std::string why = folder.string() + " is in use by " + who + ", which did not answer";
  std::fprintf(stderr, "reppora: %s\n", why.c_str());
  if (!options.demoFile().empty()) return 1;
  QApplication app(argc, argv);
  useJapaneseUiFont();
  useStartLanguage(options, folders);
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("Form1", "れっぽら  ポルタン"),
                  QCoreApplication::translate("Main", "データのフォルダーがほかのプログラムに使われていて、はじめられません。") +
                      "\n" + QString::fromStdString(why),
                  QMessageBox::Ok);
  box.exec();
  return 1;
}

// Qt's shared-memory backing store waits for the X server before every
// paint that overlaps the last one sent, so that the server has read the
// memory before it is written again. The game repaints a small part of its
// window on nearly every tick, so that wait came once a frame; the plain
// backing store sends the changed pixels through the connection instead,
// at less CPU in the game and the server together at the default size. A
// player's own setting is kept.
void presentWithoutRoundTrips() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace

int main(int argc, char** argv) {
  // One malloc arena for every thread: the threads that decode the pictures
  // and load the sound font would each get one of their own otherwise, whose
  // freed space stays resident beside the main arena's.
  mallopt(M_ARENA_MAX, 1);
  std::vector<std::string> args(argv + 1, argv + argc);
  OptionsResult parsed = parseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "reppora: %s\n\n%s", parsed.error.c_str(), kUsage);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("reppora %s\n", kVersion);
    return 0;
  }

  const std::string noDisplay = missingDisplay();
  if (!noDisplay.empty()) {
    std::fprintf(stderr, "reppora: %s\n", noDisplay.c_str());
    return 1;
  }
  // The game makes its directory the current one; every path given is taken
  // as it was meant from where the game was started.
  std::error_code noCwd;
  const std::filesystem::path cwd = std::filesystem::current_path(noCwd);
  if (!noCwd) makePathsAbsolute(parsed.options, cwd.string());

  // A demo without --dir plays on a copy of the player's records, so that it
  // never changes them; the copy is its own, so no other copy can share it.
  GameFolders folders = gameFolders(parsed.options);
  ScratchDataFolder scratch;
  SingleInstance instance;
  // A match replay of two computers given to watch plays headless, as a
  // timedemo does; so does a damaged one, to say why. The window's matches
  // are watched in the window.
  std::optional<MatchReplayParse> matchLoad;
  if (!parsed.options.replay.empty() && isMatchReplayFile(parsed.options.replay))
    matchLoad = readMatchReplayFile(parsed.options.replay);
  const bool matchReplay = matchLoad && (!matchLoad->ok() || matchLoad->replay.mode == MatchMode::ComputerVsComputer);
  if ((!parsed.options.demoFile().empty() || matchReplay) && parsed.options.dir.empty()) {
    std::string scratchError = scratch.make(folders);
    if (!scratchError.empty()) {
      std::fprintf(stderr, "reppora: %s\n", scratchError.c_str());
      return 2;
    }
    folders.data = scratch.path();
  } else {
    // One copy runs per data folder; a second one ends before it shows
    // anything. The folder is made first, so that its key is the same on
    // the first start as on every later one.
    std::string folderError = prepareDataFolder(folders);
    if (!folderError.empty()) std::fprintf(stderr, "reppora: %s\n", folderError.c_str());
    if (!instance.acquire(qtPath(folders.data))) {
      // The holder as it was found, before it may end during the wait.
      const std::string holder = instance.holder();
      if (instance.askToRaise()) return 0;
      return reportFolderInUse(argc, argv, parsed.options, folders, holder);
    }
  }

  presentWithoutRoundTrips();
  QApplication app(argc, argv);
  useStartLanguage(parsed.options, folders);
  // The pictures are decoded while the window and its menus are made.
  std::future<PictureFiles> reading = startReadingPictureFiles(qtPath(folders.resources));
  QApplication::setApplicationName("reppora");
  QApplication::setApplicationVersion(kVersion);
  QApplication::setDesktopFileName("io.github.reppora.Reppora");
  installFontSubstitutions();
  useJapaneseUiFont();
  Harness harness(parsed.options);
  std::string error = harness.open();
  if (!error.empty()) {
    std::fprintf(stderr, "reppora: %s\n", error.c_str());
    return 2;
  }
  if (parsed.options.computers) return playVersusTimedemo(harness, qtPath(folders.resources));
  if (matchReplay) {
    if (!matchLoad->ok()) {
      std::fprintf(stderr, "reppora: %s: %s\n", parsed.options.replay.c_str(), matchLoad->error.c_str());
      return 2;
    }
    return playMatchReplay(harness, qtPath(folders.resources), matchLoad->replay);
  }

  Form1 form1(harness, qtPath(folders.resources), qtPath(folders.data));
  const PictureFiles pictures = reading.get();
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(pictures.icon)));
  if (!form1.start(pictures)) return 1;
  instance.listenForRaise(&form1, [&form1] { bringToFront(form1); });
  form1.show();
  return app.exec();
}
