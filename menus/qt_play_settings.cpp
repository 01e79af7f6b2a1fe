/*
 * Turns controls and volumes into settings sections and back. Key conflicts between the players
 * are resolved while loading, in player one's favour, and volume text is checked before it is
 * used.
 */
#include "menus/qt_play_settings.h"

#include <charconv>

#include "records/settings_file.h"

namespace {

// Whole numbers from 0 to 100 only.
int percent(const SettingsFile& ini, const char* key, int fallback) {
  const std::string text = ini.value("volume", key).value_or("");
  int value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number followed by other characters is refused: for "70%" end stops at the "%", so the
  // fallback is returned. Missing text fails in from_chars, and "101" parses whole but fails the
  // range.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && value >= 0 && value <= 100 ? value : fallback;
}

}  // namespace

Controls loadControls(const SettingsFile& ini) { return controlsFromValues(ini.values("controls")); }

void saveControls(SettingsFile& ini, const Controls& controls) { ini.set("controls", controlsToValues(controls)); }

PlayersControls loadPlayersControls(const SettingsFile& ini) {
  PlayersControls c;
  // Player one comes first, because player two's keys are filtered against these.
  c.of(Player::One) = loadControls(ini);
  c.of(Player::Two) = withoutKeysOf(controlsFromValues(ini.values("controls2"), Player::Two), c.of(Player::One));
  return c;
}

void savePlayersControls(SettingsFile& ini, const PlayersControls& controls) {
  saveControls(ini, controls.of(Player::One));
  ini.set("controls2", controlsToValues(controls.of(Player::Two)));
}

Volume loadVolume(const SettingsFile& ini) {
  Volume v;
  v.music = percent(ini, "music", v.music);
  v.effects = percent(ini, "effects", v.effects);
  return v;
}

void saveVolume(SettingsFile& ini, const Volume& volume) {
  ini.set("volume", {{"music", std::to_string(volume.music)}, {"effects", std::to_string(volume.effects)}});
}
