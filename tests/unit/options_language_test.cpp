// --language: ja or en, nothing else; without it the run's language is left
// to the window (a demo's is Japanese).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/options.h"

namespace {

struct Case {
  std::vector<std::string> args;
  std::optional<Language> language;
  std::string error;
};

TEST(OptionsLanguage, TakesJaOrEnOnly) {
  const Case cases[] = {
      {{"--timedemo", "a.demo"}, std::nullopt, ""},
      {{"--language", "ja", "--timedemo", "a.demo"}, Language::Japanese, ""},
      {{"--timedemo", "a.demo", "--language", "en"}, Language::English, ""},
      {{"--language", "fr"}, std::nullopt, "--language: expected ja or en"},
      {{"--language", "EN"}, std::nullopt, "--language: expected ja or en"},
      {{"--language"}, std::nullopt, "--language needs a value"},
  };
  for (const Case& c : cases) {
    const OptionsResult r = parseOptions(c.args);
    EXPECT_EQ(r.error, c.error) << c.args.back();
    if (!r.ok()) continue;
    EXPECT_EQ(r.options.language, c.language) << c.args.back();
  }
}

}  // namespace
