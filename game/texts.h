#pragma once
// Every text the game shows, as fixed lines. The logic that prints them lives elsewhere.

#include <array>
#include <span>
#include <string_view>

namespace game::texts {

using Lines = std::span<const std::string_view>;

// --- Introduction ---------------------------------------------------------------------------
extern const Lines introduction_page_1;  // 19 lines, rows 1 to 19
extern const Lines introduction_page_2;  // 15 lines, rows 1 to 15

// --- Main screen ------------------------------------------------------------------------------
extern const Lines title_box;  // rows 4 to 10
extern const std::string_view hint_line;
extern const std::string_view prompt;

// --- Locations ------------------------------------------------------------------------------
// Index 1 to 22; entry 0 is unused.
extern const std::array<Lines, 23> location_descriptions;
// The item line of a location where an item lies ("" elsewhere).
extern const std::array<std::string_view, 23> item_lines;

// --- Pages of the fixed commands ----------------------------------------------------------------
extern const Lines help_page;  // heading, empty line, the eleven help lines
extern const std::string_view inventory_heading;
extern const std::string_view inventory_whiskey, inventory_cheese, inventory_shovel,
    inventory_poster;

// --- Items ----------------------------------------------------------------------------------
extern const std::string_view take_whiskey, take_cheese, take_shovel, take_poster;
extern const Lines examine_whiskey, drink_whiskey, examine_cheese, eat_cheese, examine_shovel,
    examine_poster;

// --- Conversations ---------------------------------------------------------------------------
extern const Lines examine_slim, talk_to_slim;
extern const Lines examine_bartender, talk_to_bartender, how_was_the_deputy, anyone_hate_him;
extern const Lines examine_emily, talk_to_emily, why_do_you_say_that,
    where_were_you_during_the_murder;
extern const Lines examine_pastor, talk_to_pastor, sign_from_god;
extern const Lines examine_sheriff, talk_to_sheriff;
extern const Lines examine_doc, talk_to_doc;
extern const Lines examine_outlaw, talk_to_outlaw, examine_deputy;
extern const Lines examine_jesse_at_station, talk_to_jesse_at_station;
extern const Lines examine_jesse_at_office, talk_to_jesse_at_office, console_her, kiss_her;

// --- Endings ----------------------------------------------------------------------------------
extern const Lines confession;            // 18 lines
extern const Lines closing_announcement;  // 3 lines
extern const Lines timeout_lines;         // 2 lines

}  // namespace game::texts
