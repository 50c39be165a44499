/*
 * Reads one row of a page as a string, one character byte per cell, left to right.
 */
#include "console/core/text_page.h"

namespace console {

std::string TextPage::row_text(int row) const {
  std::string text(screen_columns, ' ');
  for (int column = 1; column <= screen_columns; ++column) {
    text[column - 1] = static_cast<char>(at(row, column).character);
  }
  return text;
}

}  // namespace console
