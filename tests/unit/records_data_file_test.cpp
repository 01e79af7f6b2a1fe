/*
 * Checks the top-ten data file by saving and loading real files in a throwaway folder. A file is
 * 24 lines ended by CR LF: a header, ten names, ten scores, then the window's width, height and
 * state. Most tests change the fixture's state or the raw bytes, run a save or a load, and compare
 * bytes, values or the reported fault and line. A save or load returns nothing when it succeeds,
 * so ASSERT_FALSE on it demands success. Cases that lower a process limit or change user run in a
 * forked child, which reports through its exit status.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "records/data_file.h"
#include "support/first_window.h"
#include "records/top_ten.h"

namespace {

namespace fs = std::filesystem;

// Shift_JIS bytes of the texts the tests write by hand.
const std::string kHeaderSjis = "\x8f\x87\x88\xca\x95\x5c";  // 順位表
// The name that defaultRanking gives all ten places; finding it in a file that held other names
// shows that the save replaced them.
const std::string kDayonSjis = "\x82\xbe\x82\xe6\x82\xf1";   // だよん
const std::string kCrLf = "\r\n";

// The window as the file sees it; starts with the window's initial values.
struct FakeWindow : WindowGeometry {
  float w = 5145;
  float h = 5070;
  int16_t st = kWindowNormal;
  // Setter names in call order, so a test can tell a window that was left alone from one that was
  // set to the values it already had.
  std::vector<std::string> calls;

  float width() const override { return w; }
  void setWidth(float twips) override {
    w = twips;
    calls.push_back("width");
  }
  float height() const override { return h; }
  void setHeight(float twips) override {
    h = twips;
    calls.push_back("height");
  }
  int16_t state() const override { return st; }
  void setState(int16_t state) override {
    st = state;
    calls.push_back("state");
  }
};

// Each test gets a folder of its own, so the tests that count directory entries see only what the
// test and the save put there. GoogleTest builds a new fixture object for each test, which also
// makes the state and the window start afresh.
class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "reppora-data-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so the pattern must be a
    // modifiable string and the folder's path is read from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = dir / kDataFileName;
    defaultRanking(s);
  }
  void TearDown() override {
    // An ordinary user cannot remove files from a folder without its write bit, so the owner's
    // bits are put back first.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }

  // A valid file whose every value differs from the defaults and the
  // window's initial values, as raw lines without their ends.
  static std::vector<std::string> fileLines() {
    std::vector<std::string> lines = {kHeaderSjis};
    for (int i = 0; i < kRanks; ++i) lines.push_back("name" + std::to_string(i));
    for (int i = 0; i < kRanks; ++i) lines.push_back(" " + std::to_string(1000 - i) + " ");
    lines.insert(lines.end(), {" 6000 ", " 4000 ", " 1 "});
    return lines;
  }
  // The end follows the last line too; tests that want a file without it cut the final two bytes
  // off.
  static std::string joined(const std::vector<std::string>& lines, const std::string& end = kCrLf) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  }

  // Binary mode keeps the bytes as given, and the unnamed stream closes at the end of the
  // statement, so the file is complete before a load or save follows.
  void write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  void writeLines(const std::vector<std::string>& lines) { write(joined(lines)); }
  std::string fileBytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Line n (1-based) of the saved file, split at CR LF.
  std::string savedLine(int n) const {
    // Steps over n - 1 line ends and returns the text up to the next one. The results of find are
    // not checked, so n must be a line that the file has and that ends in CR LF.
    std::string bytes = fileBytes();
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = bytes.find(kCrLf, start) + 2;
    return bytes.substr(start, bytes.find(kCrLf, start) - start);
  }

  std::optional<DataFileError> load() { return loadData(path, s, window); }
  std::optional<DataFileError> save() { return saveData(path, s, window); }

  void expectError(const std::optional<DataFileError>& error, DataFileFault fault, int line) {
    // Guards the dereferences below. A failed ASSERT leaves only this helper, and the calling test
    // runs on.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, fault) << error->message;
    EXPECT_EQ(error->line, line) << error->message;
    EXPECT_FALSE(error->message.empty());
  }

  fs::path dir;
  fs::path path;
  GameState s;
  FakeWindow window;
};

// ---- Saving ---------------------------------------------------------------

using DataFileSave = DataFileTest;

TEST_F(DataFileSave, DefaultsGiveTheExactBytes) {
  ASSERT_FALSE(save());
  std::string expected = kHeaderSjis + kCrLf;
  for (int i = 0; i < kRanks; ++i) expected += kDayonSjis + kCrLf;
  // Ten scores from 300 down in steps of 20, each with a space where a minus sign would stand and
  // another behind it.
  for (const char* score : {" 300 ", " 280 ", " 260 ", " 240 ", " 220 ", " 200 ", " 180 ", " 160 ", " 140 ", " 120 "})
    expected += score + kCrLf;
  expected += " 5145 \r\n 5070 \r\n 0 \r\n";
  EXPECT_EQ(fileBytes(), expected);
}

// A number that is not negative starts with a space, a negative one with its minus sign, and both
// end in a space: 0 gives " 0 " and -5 gives "-5 ". Negative zero loses its sign. A float is
// written with just enough digits to mean the same float, so 0.1f is " 0.1 " and not a longer
// expansion.
TEST_F(DataFileSave, NumberForm) {
  struct Case {
    int16_t score;
    float size;
    const char* scoreLine;
    const char* sizeLine;
  };
  const Case cases[] = {
      {0, 0.0f, " 0 ", " 0 "},
      {-5, -0.0f, "-5 ", " 0 "},
      {32767, 5145.5f, " 32767 ", " 5145.5 "},
      {-32768, -120.25f, "-32768 ", "-120.25 "},
      {7, 0.1f, " 7 ", " 0.1 "},
      {1, 1234.567f, " 1 ", " 1234.567 "},
      {2, 16777216.0f, " 2 ", " 16777216 "},
  };
  for (const Case& c : cases) {
    s.hiScore[0] = c.score;
    window.w = c.size;
    window.st = kWindowMaximised;
    ASSERT_FALSE(save());
    EXPECT_EQ(savedLine(12), c.scoreLine);
    EXPECT_EQ(savedLine(22), c.sizeLine);
    EXPECT_EQ(savedLine(24), " 2 ");
  }
}

// Converters disagree on which of two similar Unicode characters the bytes 81 60 stand for, and
// one that chose the other would fail to store this name. The test pins the bytes.
TEST_F(DataFileSave, WaveDashIsTheCp932Byte) {
  s.hiName[0] = "くぬ～";
  ASSERT_FALSE(save());
  EXPECT_EQ(savedLine(2), "\x82\xad\x82\xca\x81\x60");
}

TEST_F(DataFileSave, CharactersOutsideShiftJisBecomeQuestionMarks) {
  struct Case {
    const char* name;
    const char* stored;
  };
  const Case cases[] = {
      {"ポ😀ン", "ポ？ン"},
      {"😀😀", "？？"},
      {"a\rb", "a？b"},            // a CR would split the line
      {"か\xe3\x82\x99", "か？"},  // combining voiced mark
  };
  // The cases take the first four places. The fifth keeps its default name, which shows below that
  // a replaced character does not disturb the lines after it.
  for (int i = 0; i < 4; ++i) s.hiName[i] = cases[i].name;
  ASSERT_FALSE(save());
  // Two bytes for each character: the one that cannot be stored has become the full-width question
  // mark, 81 48, between its untouched neighbours.
  EXPECT_EQ(savedLine(2), "\x83\x7c\x81\x48\x83\x93");
  GameState reread;
  ASSERT_FALSE(loadData(path, reread, window));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reread.hiName[i], cases[i].stored) << i;
  EXPECT_EQ(reread.hiName[4], "だよん");
}

TEST_F(DataFileSave, ReplacesALongerFile) {
  std::vector<std::string> lines = fileLines();
  // A 25th line makes the old contents longer than a save, so any tail that was not cut off would
  // show up.
  lines.push_back("line 25");
  writeLines(lines);
  ASSERT_FALSE(save());
  std::string bytes = fileBytes();
  EXPECT_EQ(bytes.find("line 25"), std::string::npos);
  EXPECT_EQ(savedLine(24), " 0 ");
  // Nothing may follow the last CR LF, so its position plus two is the whole size.
  EXPECT_EQ(bytes.size(), bytes.rfind(kCrLf) + 2);
}

TEST_F(DataFileSave, MissingDirectoryIsReported) {
  path = dir / "missing" / kDataFileName;
  expectError(save(), DataFileFault::Write, 0);
}

// A disk that fills up mid-write: the save fails, the old file stays whole
// and no temporary file is left.
TEST_F(DataFileSave, FailedWriteKeepsTheOldFile) {
  writeLines(fileLines());
  std::string before = fileBytes();
  // The size limit would hold for the whole test process, and an ordinary user cannot raise a
  // lowered hard limit again, so only a child takes it on.
  pid_t child = fork();
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which kills the process by default. With the signal
    // ignored the write fails with an error instead, and the save has to handle that.
    std::signal(SIGXFSZ, SIG_IGN);
    // The default file is 8 bytes of header, 80 of names, 70 of scores and 21 for the window, 179
    // in all, so a limit of 100 bytes stops the write among the scores.
    rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The status is turned round: 0 means that the save reported an error, as it should. _exit
    // leaves without running the test program's own exit handlers in the child.
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save was reported as done";
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Whatever a killed save or anyone else left at the temporary file's name,
// the save goes through and writes nothing but the data file.
TEST_F(DataFileSave, ALeftoverOfAnyKindNeverBlocksASave) {
  // += extends the file name of a copy, so the result lies beside the data file and path itself
  // stays as it was.
  const fs::path temp = fs::path(path) += ".tmp";
  // The link case points here. A save that opened the temporary name through the link would
  // overwrite this file, and "keep me" would be gone.
  const fs::path outside = dir / "outside.txt";
  const struct {
    const char* what;
    std::function<void()> leave;
  } cases[] = {
      {"a file", [&] { std::ofstream(temp) << "half a save"; }},
      {"a folder", [&] { fs::create_directories(temp / "inside"); }},
      {"a FIFO", [&] { ::mkfifo(temp.c_str(), 0600); }},
      {"a link", [&] { fs::create_symlink(outside, temp); }},
  };
  for (const auto& c : cases) {
    // Clears what the case before left; for a link this removes the link and not the file it
    // points to.
    fs::remove_all(temp);
    std::ofstream(outside) << "keep me";
    writeLines(fileLines());
    c.leave();
    EXPECT_FALSE(save()) << c.what;
    EXPECT_EQ(savedLine(2), kDayonSjis) << c.what;
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me") << c.what;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename();
      // Only a folder may still stand at the temporary name after the save; a file, FIFO or link
      // left there must be gone.
      EXPECT_TRUE(name == kDataFileName || name == "outside.txt" || (e.is_directory() && e.path() == temp))
          << c.what << ": " << name;
    }
  }
}

// A data file that is a link is saved where it points, in that folder; the
// link stays a link.
TEST_F(DataFileSave, ALinkedFileIsSavedThroughTheLink) {
  fs::create_directory(dir / "elsewhere");
  const fs::path target = dir / "elsewhere" / "top ten.dat";
  std::ofstream(target) << "old contents\r\n";
  ::chmod(target.c_str(), 0640);
  // The link's text is relative, so it counts from the folder that holds the link and not from the
  // directory the tests run in.
  fs::create_symlink(fs::path("elsewhere") / "top ten.dat", path);
  ASSERT_FALSE(save());
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::read_symlink(path), fs::path("elsewhere") / "top ten.dat");
  EXPECT_EQ(savedLine(2), kDayonSjis);
  // The new contents must carry the old target's mode, 0640, and not whatever a newly created file
  // would get.
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  // One entry there, the target, and two in the outer folder, the link and "elsewhere": no
  // temporary file is left in either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "elsewhere"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Whoever runs the game, root too, a file without write bits stays as it is.
TEST_F(DataFileSave, AReadOnlyFileStaysForEveryUser) {
  write("old contents\r\n");
  ::chmod(path.c_str(), 0444);
  // Mode bits do not stop root from opening a file, and a rename asks only for write permission on
  // the folder, so the refusal has to come from looking at the file's own mode.
  expectError(save(), DataFileFault::Write, 0);
  EXPECT_EQ(fileBytes(), "old contents\r\n");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
}

TEST_F(DataFileSave, FailedRenameLeavesNoTemporaryFile) {
  // A file cannot be renamed over a directory, so this save cannot complete. The single entry
  // counted below is the directory itself.
  fs::create_directory(path);  // a directory where the file should be
  expectError(save(), DataFileFault::Write, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// ---- Saving under the player's permissions ------------------------------

// A save as the player makes it: the tests may run as root, whom no mode
// stops, so each case runs in a child that is an ordinary user then. The
// folder and the file get their modes before the save; the child reports
// what the save did.
struct PermissionCase {
  const char* what;
  mode_t folderMode;
  std::optional<mode_t> fileMode;  // nullopt: no file yet
  // Puts a half-written file at the temporary name before the save, as if an earlier one had been
  // killed.
  bool leftoverTemp;
  bool saved;                 // saveData succeeded
  bool newContents;           // the file then holds the new text
  // The file's mode once the save is over; nullopt means there must still be no file.
  std::optional<mode_t> modeAfter;
};

class DataFilePermissions : public DataFileTest {
 protected:
  // Runs the save as the player; returns "ok" or the fault, the file's
  // bytes and its mode after it, and whether the temporary file remained.
  struct Outcome {
    bool saved = false;
    std::string bytes;
    std::optional<mode_t> mode;
    bool tempLeft = false;
  };
  // The order matters: the files are written while the folder is still writable, then handed to
  // the player, then given their modes, and the child narrows the folder last, just before it
  // saves. The parent opens the folder up again after the wait so that it can look inside and the
  // next case can clear it.
  Outcome saveAsPlayer(const PermissionCase& c) {
    const fs::path temp = fs::path(path) += ".tmp";
    if (c.fileMode) write("old contents\r\n");
    if (c.leftoverTemp) std::ofstream(temp, std::ios::binary) << "half a save";
    // Only root may give files away. In an ordinary run the current user already owns them and
    // plays the player.
    if (geteuid() == 0) {
      ::chown(dir.c_str(), 65534, 65534);
      if (c.fileMode) ::chown(path.c_str(), 65534, 65534);
      if (c.leftoverTemp) ::chown(temp.c_str(), 65534, 65534);
    }
    if (c.fileMode) ::chmod(path.c_str(), *c.fileMode);
    pid_t child = fork();
    if (child == 0) {
      // The player may not pass the folders above this one (a private
      // TMPDIR): the child works from inside it.
      if (::chdir(dir.c_str()) != 0) _exit(3);
      // The group goes first, because once the user id is given up the process may no longer
      // change its group. Status 3 keeps a failed set-up apart from the save's own 0 and 1.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
      ::chmod(".", c.folderMode);
      // The child now stands inside the folder, so the bare file name is enough and no folder
      // above it has to be passed.
      _exit(saveData(path.filename(), s, window) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ::chmod(dir.c_str(), 0700);
    Outcome o;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << c.what << ": the child could not become the player";
    o.saved = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    struct stat st {};
    // The mask drops the file type and keeps the permission bits: 0100644 becomes 0644. When there
    // is no file, mode stays nullopt.
    if (::stat(path.c_str(), &st) == 0) o.mode = st.st_mode & 07777;
    o.bytes = fileBytes();
    o.tempLeft = fs::exists(temp);
    return o;
  }
};

TEST_F(DataFilePermissions, EachFolderAndFileAPlayerCanHave) {
  const PermissionCase cases[] = {
      {"a writable folder and file", 0755, 0644, false, true, true, 0644},
      {"the file's own mode is kept", 0755, 0600, false, true, true, 0600},
      {"a read-only file in a writable folder stays as it is", 0755, 0444, false, false, false, 0444},
      {"a writable file in a read-only folder is written in place", 0555, 0644, false, true, true, 0644},
      {"a read-only file in a read-only folder", 0555, 0444, false, false, false, 0444},
      {"no file in a read-only folder", 0555, std::nullopt, false, false, false, std::nullopt},
      {"a killed save's leftover is removed", 0755, 0644, true, true, true, 0644},
  };
  // A save under ordinary conditions supplies the bytes that mark new contents in the cases below.
  ASSERT_FALSE(save());
  const std::string fresh = fileBytes();
  for (const PermissionCase& c : cases) {
    // The folder is built anew for each case, so no mode, owner or leftover carries over.
    fs::remove_all(dir);
    fs::create_directory(dir);
    Outcome o = saveAsPlayer(c);
    EXPECT_EQ(o.saved, c.saved) << c.what;
    EXPECT_EQ(o.bytes == fresh, c.newContents) << c.what;
    if (c.fileMode && !c.newContents) {
      EXPECT_EQ(o.bytes, "old contents\r\n") << c.what;
    }
    EXPECT_EQ(o.mode, c.modeAfter) << c.what;
    // 0200 is the owner's write bit. In a 0555 folder the player can neither create nor remove
    // entries, so the check for a temporary file is made only for the 0755 cases.
    if (c.folderMode & 0200) {
      EXPECT_FALSE(o.tempLeft) << c.what;
    }
  }
}

// ---- Round trips --------------------------------------------------------

using DataFileRoundTrip = DataFileTest;

TEST_F(DataFileRoundTrip, DefaultsComeBack) {
  ASSERT_FALSE(save());
  GameState reread;
  FakeWindow other;
  // Starts from values unlike the saved ones, so that a load which left the window alone could not
  // pass.
  other.w = other.h = 1;
  other.st = kWindowMinimised;
  ASSERT_FALSE(loadData(path, reread, other));
  for (int i = 0; i < kRanks; ++i) {
    EXPECT_EQ(reread.hiName[i], s.hiName[i]);
    EXPECT_EQ(reread.hiScore[i], s.hiScore[i]);
  }
  EXPECT_EQ(other.w, 5145);
  EXPECT_EQ(other.h, 5070);
  EXPECT_EQ(other.st, kWindowNormal);
}

TEST_F(DataFileRoundTrip, NamesScoresAndWindowComeBackUnchanged) {
  // Empty names, names of nothing but spaces and names with LF must come back exactly: neither
  // direction may trim, and only CR counts as a line end.
  const std::string names[kRanks] = {
      "",      " だよん ",  "  ",     "くぬ～", "１２３４５６７８９０",
      "ﾎﾟﾙﾀﾝ", "髙①Ⅰ￢∥－", "a\nb\n", "\n",     "ポルタン！８番いい線いってる～！",
  };
  // Both ends of the int16_t range, and out of descending order, so a save or load that sorted the
  // ranking or refused negative scores would fail.
  const int16_t scores[kRanks] = {32767, 0, -1, -32768, 5, 4, 3, 2, 1, 0};
  for (int i = 0; i < kRanks; ++i) {
    s.hiName[i] = names[i];
    s.hiScore[i] = scores[i];
  }
  // Compared for exact equality after the trip through text, including the largest float and a
  // negative size, neither of which is refused.
  const float sizes[][2] = {{5145.5f, 0.1f}, {1234.567f, 3.4028235e38f}, {-15.0f, 1e-7f}};
  for (const auto& size : sizes) {
    window.w = size[0];
    window.h = size[1];
    window.st = kWindowMinimised;
    ASSERT_FALSE(save());
    GameState reread;
    FakeWindow other;
    ASSERT_FALSE(loadData(path, reread, other));
    for (int i = 0; i < kRanks; ++i) {
      EXPECT_EQ(reread.hiName[i], names[i]) << i;
      EXPECT_EQ(reread.hiScore[i], scores[i]) << i;
    }
    EXPECT_EQ(other.w, size[0]);
    EXPECT_EQ(other.h, size[1]);
    EXPECT_EQ(other.st, kWindowMinimised);
  }
}

// ---- Loading ------------------------------------------------------------

using DataFileLoad = DataFileTest;

TEST_F(DataFileLoad, ValidFileSetsEverythingInOrder) {
  std::vector<std::string> lines = fileLines();
  lines[0] = "";  // any header will do
  lines[1] = "  spaced  ";
  lines[2] = kDayonSjis + "\x81\x60";
  lines[3] = "";
  writeLines(lines);
  ASSERT_FALSE(load());
  EXPECT_EQ(s.hiName[0], "  spaced  ");
  EXPECT_EQ(s.hiName[1], "だよん～");
  EXPECT_EQ(s.hiName[2], "");
  EXPECT_EQ(s.hiName[9], "name9");
  for (int i = 0; i < kRanks; ++i) EXPECT_EQ(s.hiScore[i], 1000 - i);
  EXPECT_EQ(window.w, 6000);
  EXPECT_EQ(window.h, 4000);
  EXPECT_EQ(window.st, kWindowMinimised);
  // The setters must be called in the order of the file's lines.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"width", "height", "state"}));
}

// Spaces, tabs and LF are skipped even inside a number, so "1 2\t3" is 123; reading stops at the
// first character that cannot continue it, and a line with no number is 0. Halves round to the
// even neighbour: 2.5 gives 2, 3.5 gives 4. The range is checked after rounding, so 32767.4 is
// accepted as 32767 while 32767.5 becomes 32768 and is an error.
TEST_F(DataFileLoad, ScoresReadLeniently) {
  struct Case {
    const char* line;
    std::optional<int16_t> score;  // none: the line is an error
  };
  const Case cases[] = {
      {" 2.5", 2},        {"3.5 word", 4},
      {"abc", 0},         {"", 0},
      {"-1.5", -2},       {"0.5", 0},
      {".5", 0},          {"1.5", 2},
      {"-2.5", -2},       {"1 2\t3", 123},
      {" - 7", -7},       {"+12", 12},
      {"\n5\n", 5},       {"1e3", 1000},
      {"1 e 2", 100},     {"2E-1", 0},
      {"1e", 1},          {"1.5e1x", 15},
      {"7-3", 7},         {"1.2.3", 1},
      {"-", 0},           {"e5", 0},
      {"\x82\x54", 0},    {"12\x82\x54", 12},
      {"32767.4", 32767}, {"-32768.5", -32768},
      {"1e-400", 0},      {"32767.5", {}},
      {"32768", {}},      {"-32769", {}},
      {"1e999", {}},      {"99999999999999999999", {}},
  };
  for (const Case& c : cases) {
    defaultRanking(s);
    std::vector<std::string> lines = fileLines();
    lines[11] = c.line;
    writeLines(lines);
    std::optional<DataFileError> error = load();
    if (c.score) {
      EXPECT_FALSE(error) << '"' << c.line << "\": " << error->message;
      EXPECT_EQ(s.hiScore[0], *c.score) << '"' << c.line << '"';
    } else {
      expectError(error, DataFileFault::OutOfRange, 12);
      // A refused line leaves the score as it stood; 300 is the first default, restored at the
      // start of each case.
      EXPECT_EQ(s.hiScore[0], 300) << '"' << c.line << '"';
    }
  }
}

// Unlike a score, a size must be one complete number with nothing but spaces around it; a tab, an
// LF or a trailing letter is NotANumber. A value too small for a float becomes 0, and one too
// large, such as 3.5e38, is OutOfRange.
TEST_F(DataFileLoad, SizesReadStrictly) {
  struct Case {
    const char* line;
    std::optional<float> size;
    DataFileFault fault;  // when the line is an error
  };
  const Case cases[] = {
      {" 5145 ", 5145.0f, {}},
      {"5145", 5145.0f, {}},
      {"   6000.25   ", 6000.25f, {}},
      {"+5.5e2", 550.0f, {}},
      {"-100", -100.0f, {}},
      {"12.", 12.0f, {}},
      {".5E+1", 5.0f, {}},
      {"3.4028235e38", 3.4028235e38f, {}},
      {"1e-50", 0.0f, {}},
      {"", {}, DataFileFault::NotANumber},
      {"   ", {}, DataFileFault::NotANumber},
      {"abc", {}, DataFileFault::NotANumber},
      {"5145x", {}, DataFileFault::NotANumber},
      {"51 45", {}, DataFileFault::NotANumber},
      {"\t5145", {}, DataFileFault::NotANumber},
      {"5145\n", {}, DataFileFault::NotANumber},
      {"1e", {}, DataFileFault::NotANumber},
      {"+", {}, DataFileFault::NotANumber},
      {".", {}, DataFileFault::NotANumber},
      {"0x10", {}, DataFileFault::NotANumber},
      {"inf", {}, DataFileFault::NotANumber},
      {"5,5", {}, DataFileFault::NotANumber},
      {"\x82\x54", {}, DataFileFault::NotANumber},
      {"3.5e38", {}, DataFileFault::OutOfRange},
      {"-1e39", {}, DataFileFault::OutOfRange},
  };
  for (const Case& c : cases) {
    // Width and height follow the same rules, so each case is tried in both lines.
    for (int line : {22, 23}) {
      window = FakeWindow{};
      std::vector<std::string> lines = fileLines();
      lines[line - 1] = c.line;
      writeLines(lines);
      std::optional<DataFileError> error = load();
      float read = line == 22 ? window.w : window.h;
      if (c.size) {
        EXPECT_FALSE(error) << '"' << c.line << "\": " << error->message;
        EXPECT_EQ(read, *c.size) << '"' << c.line << '"';
      } else {
        expectError(error, c.fault, line);
        EXPECT_EQ(read, line == 22 ? 5145 : 5070) << '"' << c.line << '"';
      }
    }
  }
}

// The line must be a complete number, as for the sizes; it is then rounded with halves to even and
// must be 0, 1 or 2. So 2.5 becomes 2 and is accepted, while 2.6 becomes 3 and is BadState. 40000
// does not fit int16_t and is OutOfRange before its meaning as a state is considered.
TEST_F(DataFileLoad, StateReadStrictly) {
  struct Case {
    const char* line;
    std::optional<int16_t> state;
    DataFileFault fault;
  };
  const Case cases[] = {
      {" 2 ", kWindowMaximised, {}},
      {"1", kWindowMinimised, {}},
      {"0", kWindowNormal, {}},
      {"2.5", kWindowMaximised, {}},
      {"0.5", kWindowNormal, {}},
      {"1.5", kWindowMaximised, {}},
      {"-0.4", kWindowNormal, {}},
      {"2e0", kWindowMaximised, {}},
      {"3", {}, DataFileFault::BadState},
      {"-1", {}, DataFileFault::BadState},
      {"2.6", {}, DataFileFault::BadState},
      {"40000", {}, DataFileFault::OutOfRange},
      {"x", {}, DataFileFault::NotANumber},
      {"", {}, DataFileFault::NotANumber},
      {"2 x", {}, DataFileFault::NotANumber},
  };
  for (const Case& c : cases) {
    window = FakeWindow{};
    std::vector<std::string> lines = fileLines();
    lines[23] = c.line;
    writeLines(lines);
    std::optional<DataFileError> error = load();
    // A bad state line does not undo the width and height, which have been applied by then.
    EXPECT_EQ(window.w, 6000) << '"' << c.line << '"';
    EXPECT_EQ(window.h, 4000) << '"' << c.line << '"';
    if (c.state) {
      EXPECT_FALSE(error) << '"' << c.line << "\": " << error->message;
      EXPECT_EQ(window.st, *c.state) << '"' << c.line << '"';
    } else {
      expectError(error, c.fault, 24);
      EXPECT_EQ(window.calls, (std::vector<std::string>{"width", "height"})) << '"' << c.line << '"';
    }
  }
}

TEST_F(DataFileLoad, LettersInAScoreLineReadAsZero) {
  std::vector<std::string> lines = fileLines();
  // Index 16 is the sixth score. It reads as 0 without an error, and the next line still gives its
  // own 994.
  lines[16] = "letters";
  writeLines(lines);
  ASSERT_FALSE(load());
  EXPECT_EQ(s.hiScore[5], 0);
  EXPECT_EQ(s.hiScore[6], 994);
}

TEST_F(DataFileLoad, LettersInTheWidthLineKeepWhatWasReadAndTheWindowAsItWas) {
  std::vector<std::string> lines = fileLines();
  lines[21] = "letters";
  writeLines(lines);
  expectError(load(), DataFileFault::NotANumber, 22);
  EXPECT_EQ(s.hiName[9], "name9");
  EXPECT_EQ(s.hiScore[9], 991);
  EXPECT_TRUE(window.calls.empty());

  // The failure path rewrites the file from what stands now.
  ASSERT_FALSE(save());
  // The file now mixes both sources: names and scores as loaded, window lines as the window itself
  // has them.
  EXPECT_EQ(savedLine(11), "name9");
  EXPECT_EQ(savedLine(21), " 991 ");
  EXPECT_EQ(savedLine(22), " 5145 ");
  EXPECT_EQ(savedLine(23), " 5070 ");
  EXPECT_EQ(savedLine(24), " 0 ");
}

TEST_F(DataFileLoad, FileEndingAfterLine15KeepsTheLaterDefaults) {
  std::vector<std::string> lines = fileLines();
  lines.resize(15);
  for (const std::string& bytes : {joined(lines), joined(lines).substr(0, joined(lines).size() - 2)}) {
    defaultRanking(s);
    write(bytes);
    expectError(load(), DataFileFault::EndsEarly, 16);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.hiScore[i], 1000 - i);
    const int16_t defaults[] = {220, 200, 180, 160, 140, 120};
    for (int i = 4; i < kRanks; ++i) EXPECT_EQ(s.hiScore[i], defaults[i - 4]) << i;
    EXPECT_TRUE(window.calls.empty());
  }
}

TEST_F(DataFileLoad, LineEnds) {
  std::vector<std::string> lines = fileLines();
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string mixed;
  // Lines at odd indexes end in CR alone, the others in CR LF, so the reader has to decide afresh
  // at each end.
  for (size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + (i % 2 ? "\r" : "\r\n");
  const Case cases[] = {
      {"CR alone", joined(lines, "\r")},
      {"CR and CR LF mixed", mixed},
      {"no end after the last line", joined(lines).substr(0, joined(lines).size() - 2)},
      {"lines after line 24", joined(lines) + "line 25\r\nline 26"},
  };
  for (const Case& c : cases) {
    defaultRanking(s);
    window = FakeWindow{};
    write(c.bytes);
    std::optional<DataFileError> error = load();
    EXPECT_FALSE(error) << c.what << ": " << error->message;
    EXPECT_EQ(s.hiName[4], "name4") << c.what;
    EXPECT_EQ(s.hiScore[9], 991) << c.what;
    EXPECT_EQ(window.st, kWindowMinimised) << c.what;
  }
}

// In a name the LF is kept as part of the text, while in a score it is skipped like a space.
TEST_F(DataFileLoad, LfIsAnOrdinaryCharacter) {
  std::vector<std::string> lines = fileLines();
  lines[1] = "a\nb";
  lines[11] = "\n\n 12\n";
  writeLines(lines);
  ASSERT_FALSE(load());
  EXPECT_EQ(s.hiName[0], "a\nb");
  EXPECT_EQ(s.hiScore[0], 12);
}

TEST_F(DataFileLoad, LfOnlyFileIsOneLine) {
  write(joined(fileLines(), "\n"));
  // Without any CR the whole file is the header line, so the first missing line is 2 and nothing
  // has been set.
  expectError(load(), DataFileFault::EndsEarly, 2);
  EXPECT_EQ(s.hiName[0], "だよん");
  EXPECT_EQ(s.hiScore[0], 300);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(DataFileLoad, BadShiftJisBytesReadAsQuestionMarks) {
  std::vector<std::string> lines = fileLines();
  // Such a pair becomes one question mark, not two, and the letter after it survives.
  lines[1] = "a\x85\x40z";  // a well-formed pair without a character
  lines[2] = "\x80z";
  // The lead byte must not take the line end as its second half, or the lines after it would
  // shift.
  lines[3] = "z\x82";  // a lead byte at the end of the line
  writeLines(lines);
  ASSERT_FALSE(load());
  EXPECT_EQ(s.hiName[0], "a？z");
  EXPECT_EQ(s.hiName[1], "？z");
  EXPECT_EQ(s.hiName[2], "z？");
}

// Only a regular file of a data file's size is read; a FIFO or device is
// refused without waiting on it.
TEST_F(DataFileLoad, WhatIsNoDataFileIsRefusedAtOnce) {
  // Opening a FIFO to read waits for a writer, and /dev/zero never ends, so a plain open-and-read
  // would hang on either. The huge file starts with 24 valid lines, so only its size can be the
  // reason to refuse it.
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a FIFO", [&] { ::mkfifo(path.c_str(), 0600); }},
      {"a device", [&] { fs::create_symlink("/dev/zero", path); }},
      {"a huge file", [&] { writeLines(fileLines()); fs::resize_file(path, 2 << 20); }},
  };
  for (const auto& c : cases) {
    fs::remove(path);
    c.make();
    expectError(load(), DataFileFault::Open, 0);
    EXPECT_EQ(s.hiName[0], "だよん") << c.what;
  }
}

// A file of 1 MiB, its 24 lines and whatever follows them, is still read;
// one byte more and it is no data file.
TEST_F(DataFileLoad, TheSizeLimitIsOneMebibyte) {
  writeLines(fileLines());
  fs::resize_file(path, 1 << 20);
  ASSERT_FALSE(load());
  EXPECT_EQ(s.hiName[0], "name0");
  EXPECT_EQ(window.st, kWindowMinimised);

  // Puts the default names back, so that finding one below shows the second load set nothing.
  defaultRanking(s);
  fs::resize_file(path, (1 << 20) + 1);
  std::optional<DataFileError> error = load();
  ASSERT_TRUE(error.has_value()) << "a file one byte over the limit was read";
  expectError(error, DataFileFault::Open, 0);
  EXPECT_EQ(error->message, path.string() + ": larger than 1048576 bytes");
  EXPECT_EQ(s.hiName[0], "だよん");
}

TEST_F(DataFileLoad, MissingOrEmptyFile) {
  expectError(load(), DataFileFault::Open, 0);
  write("");
  expectError(load(), DataFileFault::EndsEarly, 1);
  EXPECT_EQ(s.hiName[0], "だよん");
  EXPECT_EQ(window.w, 5145);
}

}  // namespace

namespace {

// The build puts assets/ポルタン.dat into a fresh game folder; it must be what
// the game itself writes for the default top ten and the first window size.
TEST(DataFileShipped, IsTheDefaultFileTheGameWrites) {
  FirstWindow window;
  GameState s;
  defaultRanking(s);
  std::string folder = (std::filesystem::temp_directory_path() / "reppora-shipped-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::filesystem::path written = std::filesystem::path(folder) / kDataFileName;
  ASSERT_FALSE(saveData(written, s, window).has_value());
  // A shipped file that cannot be opened gives an empty text, which differs from what was written,
  // so the comparison fails then too.
  std::ifstream a(written, std::ios::binary), b(std::string(SOURCE_DIR) + "/assets/ポルタン.dat", std::ios::binary);
  std::stringstream wrote, shipped;
  wrote << a.rdbuf();
  shipped << b.rdbuf();
  // Both texts are in memory by now, so the folder can go before the comparison, whatever its
  // result.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(wrote.str(), shipped.str());
}

}  // namespace
