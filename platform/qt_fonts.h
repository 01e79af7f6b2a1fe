#pragma once
// Maps the game's three font names onto installed Japanese fonts: the rounded
// MotoyaLMaru first, then VL PGothic.
void installFontSubstitutions();

// Gives the menus and dialogs the Japanese user-interface font.
void useJapaneseUiFont();
