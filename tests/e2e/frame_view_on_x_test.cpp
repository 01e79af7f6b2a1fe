// The view's tests read the window's pixels back from the window system; on
// Qt's offscreen platform that is Qt's own copy. Here they run on an X server
// of their own, large enough for each of their windows (the test binary
// picks the offscreen platform unless told another on its command line), so
// that what they read is what the server shows: through
// the plain backing store, which the game uses, and through the shared-memory
// one, Qt's default.

#include <gtest/gtest.h>

#include <string>

#include "support/x_session.h"

#ifdef QT_TESTS_EXE

namespace {

class FrameViewOnX : public ::testing::TestWithParam<const char*> {};

TEST_P(FrameViewOnX, TheViewsTestsPassOnARealScreen) {
  XSession x(WindowManager::None, ScreenSize{1600, 1000});  // room for the tests' largest window
  ASSERT_EQ(x.error(), "");
  const std::string out = x.run(std::string("env -u QT_XCB_NO_MITSHM QT_QPA_PLATFORM=xcb ") + GetParam() + " timeout " +
                                std::to_string(TEST_TIMEOUT_SECONDS) + " " + QT_TESTS_EXE +
                                " -platform xcb --gtest_filter='FrameViewWidget.*' 2>&1; echo \"exit $?\"");
  EXPECT_NE(out.find("[  PASSED  ]"), std::string::npos) << out;
  EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
  EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
}

// Set, whatever its value, Qt uses the plain backing store.
INSTANTIATE_TEST_SUITE_P(BackingStores, FrameViewOnX, ::testing::Values("QT_XCB_NO_MITSHM=1", "QT_XCB_SHM_DEFAULT=1"));

}  // namespace

#endif
