/*
 * Adds a submenu with two checkable language items and keeps its title and check marks in step
 * with the language in use. A click goes to choose(), which loads the language if it differs from
 * the current one, marks the items afresh and stores the choice if there is a settings file.
 */
#include "menus/qt_language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <cstdio>

#include "platform/qt_language.h"
#include "menus/qt_view_settings.h"

// Each language is named in its own words, so that a player who reads only
// one of them finds it either way.
LanguageMenu::LanguageMenu(QMenu& menu, QString gameDir, SettingsFile* settings)
    : QObject(&menu), gameDir_(std::move(gameDir)), settings_(settings) {
  menu.addSeparator();
  menu_ = menu.addMenu(QString());
  japanese_ = menu_->addAction(QStringLiteral("日本語"));
  english_ = menu_->addAction(QStringLiteral("English"));
  auto* group = new QActionGroup(this);
  for (QAction* item : {japanese_, english_}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  connect(japanese_, &QAction::triggered, this, [this] { choose(Language::Japanese); });
  connect(english_, &QAction::triggered, this, [this] { choose(Language::English); });
  onLanguageChange(*this, [this] {
    menu_->setTitle(tr("言語 (Language)(&L)"));
    showChoice();
  });
}

void LanguageMenu::choose(Language language) {
  if (language != currentLanguage()) {
    const QString missing = useLanguage(language, gameDir_);
    if (!missing.isEmpty()) std::fprintf(stderr, "reppora: cannot load %s\n", qPrintable(missing));
  }
  // Qt has already moved the mark to the clicked item by now, so it is set again from
  // currentLanguage(), which alone decides the mark shown.
  showChoice();
  if (settings_) saveLanguage(*settings_, language);
}

void LanguageMenu::showChoice() {
  japanese_->setChecked(currentLanguage() == Language::Japanese);
  english_->setChecked(currentLanguage() == Language::English);
}
