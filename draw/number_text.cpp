/*
 * Keeps a place for the sign, so 7 becomes " 7" while -7 stays "-7".
 */
#include <string>

#include "draw/screens.h"

std::string numberText(int value) {
  std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}
