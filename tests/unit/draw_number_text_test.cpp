/*
 * Checks that numberText puts a blank where a minus sign would stand, up to both 16-bit limits.
 */
#include <gtest/gtest.h>

#include "draw/screens.h"

TEST(NumberText, LeadingBlankUnlessNegative) {
  struct Case {
    int value;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0"}, {7, " 7"}, {120, " 120"}, {32767, " 32767"}, {-1, "-1"}, {-250, "-250"}, {-32768, "-32768"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}
