#pragma once
// The whole program in the player's language: Qt's own texts (the standard
// buttons, the file dialogs, the context menus of text fields, from Debian's
// qt6-translations-l10n), the game's texts and the default locale.
//
// Japanese is the game's own language: its texts are shown as written, and
// Qt's are its Japanese translation. In English the game's texts come from
// translations/reppora_en.qm in the game's folder (made by the build from
// translations/reppora_en.ts) and Qt's are its own English. A change sends
// every widget QEvent::LanguageChange, and calls what onLanguageChange set.

#include <QString>
#include <functional>
#include <string_view>

#include "core/game_text.h"

class QObject;

// Puts the program in `language`. Returns an empty text when its
// translations loaded, else names the one that did not; what could not be
// translated is then shown in the source language (Qt's English, the game's
// Japanese).
QString useLanguage(Language language, const QString& gameDir);
Language currentLanguage();

// The text of a game text in the current language, kept until the language
// changes.
std::string_view shownText(GameText text);
// The same for a game text that reaches the window as a string: the pause
// item's caption, a rank message, a fatal error.
QString shownGameText(std::string_view japanese);

// Calls `apply` at once and again after every change of language, for as
// long as `owner` lives: where a widget's texts are set, so that they follow
// the language without a restart.
void onLanguageChange(QObject& owner, std::function<void()> apply);
