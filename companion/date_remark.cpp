#include <string_view>

#include "companion/message_tables.h"
#include "core/random.h"

namespace {

// `count` characters from the 1-based position `start`, as far as the text
// reaches; empty when it starts past the end.
std::string_view mid(std::string_view text, size_t start, size_t count) {
  if (start > text.size()) return {};
  return text.substr(start - 1, count);
}

// The row of the month's other days; with an extra draw, the one it picks.
const Message* otherDayMessage(std::string_view month, Random& rnd) {
  int16_t drawn = -1;
  for (const DateRow& row : kDateMessages) {
    if (row.month != month || row.day != nullptr) continue;
    if (row.draw == 0) return &row.message;
    if (drawn < 0) drawn = rnd.pick(row.draw);
    if (row.drawn == drawn) return &row.message;
  }
  return nullptr;
}

}  // namespace

const Message* dateMessage(std::string_view date, Random& rnd) {
  std::string_view month = mid(date, 4, 2);
  std::string_view day = mid(date, 7, 2);
  // Rows with a day of their own come first in each month, in the order
  // their days are compared.
  for (const DateRow& row : kDateMessages) {
    if (row.month == month && row.day != nullptr && row.day == day) return &row.message;
  }
  return otherDayMessage(month, rnd);
}
