/*
 * Lays out a framed message box as a grid of cells centred on the screen, and records its buttons'
 * positions so a screen click maps back to an answer. The width is set by the widest of the
 * wrapped text, the padded title and the button row, capped at the maximum inner width. The frame
 * and body are filled first, then the title, text and buttons are written over them.
 */
#include "console/render/message_box_layout.h"

#include <algorithm>
#include <cstring>

namespace console {
namespace {

constexpr colour_byte body_colour = make_colour(0, 7, false);
constexpr colour_byte title_colour = make_colour(15, 1, false);
constexpr colour_byte button_colour = make_colour(15, 1, false);

// CP437 double-line frame.
constexpr unsigned char top_left = 201, top_right = 187, bottom_left = 200, bottom_right = 188;
constexpr unsigned char horizontal = 205, vertical = 186;

constexpr int margin = 2;  // blank columns between the frame and the text

struct ButtonLabel {
  BoxAnswer answer;
  const char* text;
};
constexpr ButtonLabel yes_no_labels[] = {{BoxAnswer::yes, " Yes "}, {BoxAnswer::no, " No "}};
constexpr ButtonLabel ok_labels[] = {{BoxAnswer::yes, " OK "}};
constexpr int button_gap = 3;

// Splits `text` into rows of at most `width` characters, calling `row(start, length)` for each.
template <typename Row>
int wrap_rows(const char* text, int width, Row&& row) {
  // A newline starts a new row and long lines are cut every `width` characters; the do-while gives
  // an empty line one row, so "ab\n\ncd" yields three rows.
  int rows = 0;
  const char* p = text;
  while (true) {
    const char* end = std::strchr(p, '\n');
    const int length = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    int done = 0;
    do {
      const int piece = std::min(width, length - done);
      row(p + done, piece);
      ++rows;
      done += piece;
    } while (done < length);
    if (!end) return rows;
    p = end + 1;
  }
}

void put_text(MessageBoxCells& box, int row, int column, const char* text, int length,
              colour_byte colour) {
  // Writing stops before the last column so text never overwrites the right edge of the frame.
  for (int i = 0; i < length && column + i < box.columns - 1; ++i) {
    box.cells[row][column + i] = {static_cast<std::uint8_t>(text[i]), colour};
  }
}

}  // namespace

BoxAnswer MessageBoxCells::button_at(int screen_row, int screen_column) const {
  for (int i = 0; i < button_count; ++i) {
    const BoxButton& b = buttons[i];
    // Buttons are stored relative to the box, so the box's top and left are added before comparing
    // with screen coordinates.
    if (screen_row == top + b.row && screen_column >= left + b.column &&
        screen_column < left + b.column + b.width) {
      return b.answer;
    }
  }
  return BoxAnswer::none;
}

void lay_out_message_box(const char* title, const char* text, BoxButtons buttons,
                         MessageBoxCells& box) {
  const ButtonLabel* labels = buttons == BoxButtons::yes_no ? yes_no_labels : ok_labels;
  const int label_count = buttons == BoxButtons::yes_no ? 2 : 1;
  // Starting at minus one gap leaves n - 1 gaps for n buttons; Yes and No give -3 + 7 + 3 + 6 + 3
  // = 16 columns.
  int buttons_width = -button_gap;
  for (int i = 0; i < label_count; ++i) {
    buttons_width += static_cast<int>(std::strlen(labels[i].text)) + 2 + button_gap;
  }

  const int max_inner = box_max_columns - 2 - 2 * margin;
  int longest = 0;
  wrap_rows(text, max_inner, [&](const char*, int length) { longest = std::max(longest, length); });
  const int title_length = std::min(static_cast<int>(std::strlen(title)), max_inner);
  const int inner = std::clamp(std::max({longest, title_length + 2, buttons_width}), 0, max_inner);

  const int max_text_rows = box_max_rows - 6;
  // Counting again at the final inner width, which may be narrower than max_inner, can give more
  // rows.
  const int text_rows = std::min(max_text_rows, wrap_rows(text, inner, [](const char*, int) {}));
  box.columns = inner + 2 + 2 * margin;
  box.rows = text_rows + 6;  // frame, blank, text, two blanks, buttons, frame
  // Integer halving centres the box and leans left when the spare space is odd: a 31-column box
  // leaves 49 columns spare and starts at column 24.
  box.top = (screen_rows - box.rows) / 2;
  box.left = (screen_columns - box.columns) / 2;

  for (int r = 0; r < box.rows; ++r) {
    for (int c = 0; c < box.columns; ++c) {
      const bool top = r == 0, bottom = r == box.rows - 1;
      const bool side = c == 0 || c == box.columns - 1;
      unsigned char ch = ' ';
      if (top || bottom) {
        ch = c == 0                 ? (top ? top_left : bottom_left)
             : c == box.columns - 1 ? (top ? top_right : bottom_right)
                                    : horizontal;
      } else if (side) {
        ch = vertical;
      }
      box.cells[r][c] = {ch, body_colour};
    }
  }

  // The title is centred on the top frame line with a title-coloured space on each side.
  const int title_column = (box.columns - title_length - 2) / 2;
  box.cells[0][title_column] = {' ', title_colour};
  put_text(box, 0, title_column + 1, title, title_length, title_colour);
  box.cells[0][title_column + 1 + title_length] = {' ', title_colour};

  int row = 2;
  wrap_rows(text, inner, [&](const char* start, int length) {
    // Rows past text_rows are still counted but not written, so long text is cut off.
    if (row < 2 + text_rows) put_text(box, row, 1 + margin, start, length, body_colour);
    ++row;
  });

  const int button_row = box.rows - 2;
  // The buttons are centred as a group; each label is bracketed in body colour, and its stored
  // width includes the brackets.
  int column = (box.columns - buttons_width) / 2;
  box.button_count = label_count;
  for (int i = 0; i < label_count; ++i) {
    const int width = static_cast<int>(std::strlen(labels[i].text)) + 2;
    put_text(box, button_row, column, "[", 1, body_colour);
    put_text(box, button_row, column + 1, labels[i].text, width - 2, button_colour);
    put_text(box, button_row, column + width - 1, "]", 1, body_colour);
    box.buttons[i] = {labels[i].answer, button_row, column, width};
    column += width + button_gap;
  }
}

}  // namespace console
