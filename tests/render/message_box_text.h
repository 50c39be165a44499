#pragma once
// A laid-out message box read back as text, a row at a time, for the tests.

#include <string>

#include "console/render/message_box_layout.h"

namespace console::testing {

inline std::string box_row(const MessageBoxCells& box, int row) {
  std::string text;
  for (int c = 0; c < box.columns; ++c) text += static_cast<char>(box.cells[row][c].character);
  return text;
}

}  // namespace console::testing
