/*
 * Offers the play modes as one exclusive group of checkable items and remembers which is chosen. A
 * click goes through choose(), which checks the item, stores the mode's name and calls onChange;
 * restore() sets the mode at the start without storing it. The constructor calls neither, so
 * onChange can be set before restore().
 */
#include "menus/qt_game_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "platform/qt_language.h"
#include "records/settings_file.h"

namespace {

constexpr const char* kGroup = "game";
constexpr const char* kKey = "mode";

}  // namespace

GameMenu::GameMenu(QMenuBar& bar, SettingsFile* settings) : QObject(&bar), settings_(settings) {
  QMenu* menu = new QMenu(&bar);
  // On an empty bar the null action makes insertMenu append.
  QAction* first = bar.actions().isEmpty() ? nullptr : bar.actions().first();
  bar.insertMenu(first, menu);
  auto* group = new QActionGroup(this);
  auto add = [this, group](QMenu* into, PlayMode mode) {
    QAction* item = into->addAction(QString());
    item->setCheckable(true);
    group->addAction(item);
    // triggered comes from a user's click but not from setChecked, so checking an item in
    // restore() does not lead into choose() and a write.
    connect(item, &QAction::triggered, this, [this, mode] { choose(mode); });
    return item;
  };
  alone_ = add(menu, PlayMode{});
  QMenu* computer = menu->addMenu(QString());
  // The kind's number is its index in versus_, here and in itemOf().
  for (VersusKind kind : {VersusKind::ComputerEasy, VersusKind::ComputerNormal, VersusKind::ComputerHard})
    versus_[static_cast<size_t>(kind)] = add(computer, {kind});
  versus_[static_cast<size_t>(VersusKind::TwoPlayers)] = add(menu, {VersusKind::TwoPlayers});
  alone_->setChecked(true);
  onLanguageChange(*menu, [this, menu, computer] {
    menu->setTitle(tr("ゲーム(&G)"));
    alone_->setText(tr("ひとりで"));
    computer->setTitle(tr("コンピュータとたいせん"));
    versus_[static_cast<size_t>(VersusKind::ComputerEasy)]->setText(tr("よわい"));
    versus_[static_cast<size_t>(VersusKind::ComputerNormal)]->setText(tr("ふつう"));
    versus_[static_cast<size_t>(VersusKind::ComputerHard)]->setText(tr("つよい"));
    versus_[static_cast<size_t>(VersusKind::TwoPlayers)]->setText(tr("ふたりでたいせん"));
  });
}

void GameMenu::restore(std::optional<PlayMode> given) {
  // A given mode wins over the settings, and without either the game is played alone.
  mode_ = given ? *given : settings_ ? loadPlayMode(*settings_) : PlayMode{};
  itemOf(mode_)->setChecked(true);
  if (onChange) onChange(mode_);
}

void GameMenu::choose(PlayMode mode) {
  // Checked even when the mode is unchanged, so the mark agrees with mode_; the return below then
  // spares a write and a call of onChange.
  itemOf(mode)->setChecked(true);
  if (mode == mode_) return;
  mode_ = mode;
  if (settings_) settings_->set(kGroup, {{kKey, std::string(playModeName(mode))}});
  if (onChange) onChange(mode_);
}

QAction* GameMenu::itemOf(PlayMode mode) const {
  return mode.versus ? versus_[static_cast<size_t>(*mode.versus)] : alone_;
}

PlayMode loadPlayMode(const SettingsFile& ini) {
  const std::optional<std::string> name = ini.value(kGroup, kKey);
  // A name that playModeNamed does not know falls back to the game alone, like a missing one.
  return name ? playModeNamed(*name).value_or(PlayMode{}) : PlayMode{};
}
