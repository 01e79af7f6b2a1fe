#include "platform/qt_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// One language for the whole program, as Qt's translators are.
struct Translations {
  Language language = Language::Japanese;
  QTranslator* qt = nullptr;    // Qt's Japanese texts
  QTranslator* game = nullptr;  // the game's English texts
  // Keyed by the text's address: a game text is a literal that lives as
  // long as the program.
  std::unordered_map<const char*, std::string> shown;
};

Translations& translations() {
  static Translations t;
  return t;
}

void drop(QTranslator*& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

// Installs the file's translator in `slot`; false when it did not load.
bool install(QTranslator*& slot, const QLocale& locale, const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, file, "_", folder)) {
    delete translator;
    return false;
  }
  slot = translator;
  return QCoreApplication::installTranslator(translator);
}

// What onLanguageChange set for one owner; goes with it.
class LanguageWatch : public QObject {
 public:
  LanguageWatch(QObject& owner, std::function<void()> apply) : QObject(&owner), apply_(std::move(apply)) {}
  void apply() const { apply_(); }

 private:
  std::function<void()> apply_;
};

// Every watch hears of a change through this one filter on the application:
// the application's filters see every event of the program, each timer's
// and each X event's among them, so one filter for all the texts that
// follow the language rather than one each.
class LanguageWatches : public QObject {
 public:
  explicit LanguageWatches(QCoreApplication& app) : QObject(&app) { app.installEventFilter(this); }

  // The one of the running application.
  static LanguageWatches& current() {
    static QPointer<LanguageWatches> watches;
    QCoreApplication* app = QCoreApplication::instance();
    if (!watches || watches->parent() != app) watches = new LanguageWatches(*app);
    return *watches;
  }

  void add(LanguageWatch* watch) {
    std::erase_if(watches_, [](const QPointer<LanguageWatch>& w) { return w.isNull(); });
    watches_.emplace_back(watch);
  }

 protected:
  // Newest first, as the filters each watch had of its own were called.
  // The list is copied: a text set may end other watches or begin new ones.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != QCoreApplication::instance() || event->type() != QEvent::LanguageChange) return false;
    const std::vector<QPointer<LanguageWatch>> now = watches_;
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
      if (*it) (*it)->apply();
    }
    return false;
  }

 private:
  std::vector<QPointer<LanguageWatch>> watches_;
};

}  // namespace

QString useLanguage(Language language, const QString& gameDir) {
  Translations& t = translations();
  t.language = language;
  t.shown.clear();
  drop(t.qt);
  drop(t.game);
  if (language == Language::English) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(english);
    const QString folder = gameDir + "/translations";
    if (!install(t.game, english, "reppora", folder)) return folder + "/reppora_en.qm";
    return {};
  }
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!install(t.qt, japanese, "qtbase", folder)) return folder + "/qtbase_ja.qm";
  return {};
}

Language currentLanguage() { return translations().language; }

std::string_view shownText(GameText text) {
  Translations& t = translations();
  if (t.language == Language::Japanese) return text.japanese;
  auto [at, added] = t.shown.try_emplace(text.japanese);
  if (added) at->second = QCoreApplication::translate("GameText", text.japanese).toStdString();
  return at->second;
}

QString shownGameText(std::string_view japanese) {
  return QCoreApplication::translate("GameText", std::string(japanese).c_str());
}

void onLanguageChange(QObject& owner, std::function<void()> apply) {
  apply();
  LanguageWatches::current().add(new LanguageWatch(owner, std::move(apply)));
}
