#pragma once
// Qt's own texts (the standard buttons, the file dialogs, the context menus
// of text fields) in Japanese, as every text of the game is, whatever the
// user's locale: Qt's Japanese translation from its translations folder
// (Debian's qt6-translations-l10n), and Japanese as the default locale.
// Returns false when the translation is not installed; Qt then speaks
// English.

class QCoreApplication;

bool useJapaneseQtTexts(QCoreApplication& app);
