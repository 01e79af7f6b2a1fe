#pragma once
// The calendar of a session: the one day it was started on, or the day a
// demo names, whatever the clock says later.

#include <string>

#include "core/host.h"

class FixedDate : public Calendar {
 public:
  std::string date;  // yy/mm/dd
  std::string shortDate() override { return date; }
};
