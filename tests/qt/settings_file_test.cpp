// reppora.ini stays the file Qt's QSettings wrote before: SettingsFile reads
// every form QSettings gives a value in as QSettings reads it, and what it
// writes QSettings reads back unchanged, and the other way round.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <fstream>

#include "records/settings_file.h"

namespace {

class SettingsFileForm : public ::testing::Test {
 protected:
  // A file of its own for each case: QSettings keeps what it read of a path.
  std::string freshPath() { return dir.filePath(QString("s%1.ini").arg(++count)).toStdString(); }
  static QString qs(const std::string& s) { return QString::fromStdString(s); }

  QTemporaryDir dir;
  int count = 0;
};

TEST_F(SettingsFileForm, ValuesReadAsQSettingsReadsThem) {
  const char* files[] = {
      "[view]\nfit=aspect\n",
      "[view]\nfit = aspect \n",
      "[view]\nfit=\"aspect\"\n",
      "[view]\nfit=\" aspect, too \"\n",
      "[view]\nfit=a\\\"b\\\\c\\td\n",
      "[view]\nfit=asp\\x65ct\n",
      "[view]\nfit=aspect ; a comment\n",
      "; a comment\n# another\n[view]\nfit=aspect\n",
      "[view]\nfit=a, b\n",
      "[view]\r\nfit=aspect\r\n",
      "[view]\nfit=aspect\nfit=whole\n",
      "[view]\nfit=aspect\n[other]\nfit=no\n[view]\nfit=whole\n",
      "[ view ]\nfit=aspect\n",
      "[view]\nFit=aspect\n",
      "[view]\nfit\n",
      "[view]\nfit=a=b\n",
      "[view]\nfit=\n",
      "[view]\nfit=@@at\n",
      "[view]\nfit=@Invalid()\n",
      "[view]\nfit=れっぽら\n",
      "[%76iew]\nf%69t=aspect\n",
      "[other]\nfit=aspect\n",
  };
  for (const char* text : files) {
    const std::string path = freshPath();
    std::ofstream(path, std::ios::binary) << text;
    const QVariant theirs = QSettings(qs(path), QSettings::IniFormat).value("view/fit");
    const std::optional<std::string> ours = SettingsFile(path, {}).value("view", "fit");
    ASSERT_EQ(ours.has_value(), theirs.isValid()) << text;
    if (ours) {
      EXPECT_EQ(qs(*ours), theirs.toString()) << text;
    }
  }
}

TEST_F(SettingsFileForm, WhatOneWritesTheOtherReadsBack) {
  const std::string values[] = {"stretch", "Left Right", "", "a, b", " edge ", "x;y", "a=b", "q\"\\",
                                "tab\there", "two\nlines", "@at", "れっぽら", std::string("\x01" "1", 2)};
  for (const std::string& value : values) {
    const std::string ours = freshPath();
    SettingsFile(ours, {}).set("controls", {{"leftKeys", value}});
    EXPECT_EQ(QSettings(qs(ours), QSettings::IniFormat).value("controls/leftKeys").toString(), qs(value)) << value;

    const std::string theirs = freshPath();
    {
      QSettings ini(qs(theirs), QSettings::IniFormat);
      ini.setValue("controls/leftKeys", qs(value));
    }
    EXPECT_EQ(SettingsFile(theirs, {}).value("controls", "leftKeys"), value) << value;
  }
}

}  // namespace
