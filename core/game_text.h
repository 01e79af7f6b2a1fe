#pragma once
// The player's language, and the texts of the game that are shown in it.
//
// Every text a player reads is written in Japanese, the game's own language,
// and marked as a game text: GameText::tr("…"). The mark changes nothing in
// the code; it tells the translation tools (lupdate reads tr's context,
// "GameText") which texts to collect, and it keeps a game text apart from
// what is never translated, such as a name in the top ten. In Japanese a
// game text is shown as written; in another language, its translation.
// A game text is a literal: what shows it may keep the translation by the
// text's address.

#include <cstdint>
#include <optional>
#include <string_view>

enum class Language : uint8_t { Japanese, English };

// The words that the settings file and --language name a language by.
constexpr std::string_view languageWord(Language language) { return language == Language::English ? "en" : "ja"; }
constexpr std::optional<Language> languageNamed(std::string_view word) {
  if (word == "ja") return Language::Japanese;
  if (word == "en") return Language::English;
  return std::nullopt;
}

// Lets lupdate see that GameText has tr functions; it adds nothing to the code.
#define GAME_TEXT_CONTEXT(name)

struct GameText {
  GAME_TEXT_CONTEXT(GameText)
  const char* japanese;

  static constexpr GameText tr(const char* japanese) { return {japanese}; }
};
