// The menu ゲーム: first on the bar, one choice checked, the choice read from
// and written to the settings file; a choice given for the run is shown but
// not written, and without a file (a demo) nothing is. Its texts follow the
// language.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <fstream>

#include "menus/qt_game_menu.h"
#include "platform/qt_language.h"
#include "support/settings_files.h"

namespace {

// Builds a game menu on a bar that already holds another one, over a settings file in a temporary
// directory. The tests reach its items by the text shown and gather what it reports in told.
class GameMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // The order of these members matters: the path is taken from dir, and files is built from the
  // path.
  std::string ini = dir.filePath("reppora.ini").toStdString();
  SettingsFiles files{ini};
  QMenuBar bar;

  // With a menu already on the bar, finding the game menu at actions().first() shows that it was
  // put in front.
  void SetUp() override { bar.addMenu("おんがく(&M)"); }

  // onChange is set before restore, so the mode restored is itself the first entry in told.
  GameMenu& menu(SettingsFile* settings, std::optional<PlayMode> given = std::nullopt) {
    auto* m = new GameMenu(bar, settings);
    m->onChange = [this](PlayMode mode) { told.push_back(mode); };
    m->restore(given);
    return *m;
  }
  // The items by their text, the submenu's among them.
  QAction* item(const QString& text) const {
    // Looks through the first menu on the bar and one level of submenus; a text that no item shows
    // gives null, which the language test relies on.
    QMenu* game = bar.actions().first()->menu();
    for (QAction* a : game->actions()) {
      if (a->text() == text) return a;
      if (a->menu())
        for (QAction* b : a->menu()->actions())
          if (b->text() == text) return b;
    }
    return nullptr;
  }
  // Lists the checked items in the order of the texts below, not of the menu. The texts are
  // Japanese and item's result is used unchecked, so call it only while the menu is in Japanese.
  std::vector<QString> checked() const {
    std::vector<QString> out;
    for (const char* text : {"ひとりで", "よわい", "ふつう", "つよい", "ふたりでたいせん"})
      if (item(text)->isChecked()) out.emplace_back(text);
    return out;
  }
  std::vector<PlayMode> told;
};

TEST_F(GameMenuTest, TheChoiceIsReadFromTheSettingsAndAnUnknownOneIsTheGameAlone) {
  const struct {
    const char* file;
    PlayMode mode;
    const char* checked;
  } cases[] = {
      {"", PlayMode{}, "ひとりで"},
      {"[game]\nmode=computer-hard\n", {VersusKind::ComputerHard}, "つよい"},
      {"[game]\nmode=two\n", {VersusKind::TwoPlayers}, "ふたりでたいせん"},
      {"[game]\nmode=computer\n", PlayMode{}, "ひとりで"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the menu reads it.
    std::ofstream(ini) << c.file;
    // Takes the previous case's menu off the bar, or first() could still find that one.
    bar.clear();
    told.clear();
    GameMenu& m = menu(&files.fresh());
    EXPECT_EQ(bar.actions().first()->text(), "ゲーム(&G)");
    EXPECT_EQ(m.mode(), c.mode) << c.file;
    EXPECT_EQ(checked(), std::vector<QString>{c.checked}) << c.file;
    EXPECT_EQ(told, std::vector<PlayMode>{c.mode}) << c.file;
  }
}

TEST_F(GameMenuTest, AChoiceIsWrittenAndKeptForTheNextStart) {
  GameMenu& m = menu(&files.fresh());
  item("ふつう")->trigger();
  EXPECT_EQ(m.mode(), PlayMode{VersusKind::ComputerNormal});
  EXPECT_EQ(checked(), std::vector<QString>{"ふつう"});
  EXPECT_EQ(loadPlayMode(files.fresh()), PlayMode{VersusKind::ComputerNormal});
  item("ひとりで")->trigger();
  EXPECT_EQ(loadPlayMode(files.fresh()), PlayMode{});
  // One report from restore, where no file exists yet and the mode is the game alone, then one for
  // each trigger.
  EXPECT_EQ(told, (std::vector<PlayMode>{PlayMode{}, {VersusKind::ComputerNormal}, PlayMode{}}));
}

TEST_F(GameMenuTest, AGivenChoiceOrOneWithoutAFileIsNotWritten) {
  std::ofstream(ini) << "[game]\nmode=computer-easy\n";
  GameMenu& given = menu(&files.fresh(), PlayMode{VersusKind::TwoPlayers});
  EXPECT_EQ(given.mode(), PlayMode{VersusKind::TwoPlayers});
  EXPECT_EQ(checked(), std::vector<QString>{"ふたりでたいせん"});
  EXPECT_EQ(loadPlayMode(files.fresh()), PlayMode{VersusKind::ComputerEasy});

  bar.clear();
  // The file still says computer-easy, yet without settings the menu starts with the game alone.
  GameMenu& none = menu(nullptr);
  EXPECT_EQ(none.mode(), PlayMode{});
  item("つよい")->trigger();
  EXPECT_EQ(none.mode(), PlayMode{VersusKind::ComputerHard});
  EXPECT_EQ(loadPlayMode(files.fresh()), PlayMode{VersusKind::ComputerEasy});
}

// The menu follows the language at once, its title, submenu and every item,
// and the check mark stays where it was.
TEST_F(GameMenuTest, ItsTextsFollowTheLanguage) {
  // Chosen before the language changes, so that the check mark has to outlast both switches.
  menu(&files.fresh()).choose({VersusKind::ComputerHard});
  QMenu* game = bar.actions().first()->menu();
  ASSERT_EQ(useLanguage(Language::English, GAME_DIR), "");
  EXPECT_EQ(game->title(), "&Game");
  EXPECT_EQ(item("ひとりで"), nullptr);
  for (const char* text : {"On your own", "Easy", "Normal", "Hard", "Two players"})
    EXPECT_NE(item(text), nullptr) << text;
  EXPECT_TRUE(item("Hard")->isChecked());
  EXPECT_EQ(game->actions()[1]->menu()->title(), "Against the computer");
  // Goes back to Japanese, which checked() needs for its texts.
  useLanguage(Language::Japanese, GAME_DIR);
  EXPECT_EQ(game->title(), "ゲーム(&G)");
  EXPECT_EQ(checked(), std::vector<QString>{"つよい"});
}

}  // namespace
