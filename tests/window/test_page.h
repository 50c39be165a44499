#pragma once
// The page the window test program shows: every glyph in many colour pairs, and a line of text.

#include "console/core/console.h"

namespace console::testing {

// Draws the page with the console's own operations, shows it at once, then goes back to
// automatic refresh.
void present_test_page(Console& con);

// The same page, cell by cell.
TextPage expected_test_page();

}  // namespace console::testing
