// Every page the game shows keeps its fixed layout: line count, each line's length, opening
// words, names in capitals only where the page allows them, and the fixed texts letter for letter.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/texts.h"

namespace {

namespace texts = game::texts;
using texts::Lines;

// A text bound to one line of a page; lines count from 1, as on the screen.
struct OnLine {
  // Counts from 1, so entry.line - 1 indexes Lines.
  std::size_t line;
  std::string_view text;
};

// The expected shape of one page; layout_problems checks a page against it and returns the ways it
// departs.
struct PageLayout {
  std::string_view page;
  Lines lines;
  // Sets the expected line count as well as each line's length.
  std::vector<std::size_t> lengths;  // 0 is an empty line
  std::string_view opening;          // how the first non-empty line begins
  // Upper-case names: each must stand on its line, and they are the only runs of two or more
  // capitals a line may hold, except in a fixed line.
  std::vector<OnLine> capitals = {};
  // A fixed line is exempt from the stray-capitals check, which is how upper-case commands such as
  // "KISS HER" can stand in a page.
  std::vector<OnLine> fixed = {};  // lines that must read exactly so (hints, quoted texts)
  std::vector<OnLine> shows = {};  // texts a line must contain (mixed-case names, sign names)
  std::vector<OnLine> starts = {};
  std::vector<OnLine> ends = {};
  // When set, no character is named on a line unless `shows` lists the name for that line.
  bool names_in_full = false;
  // 0 means no line at all, since lines count from 1.
  std::size_t trailing_space_line = 0;  // the one line allowed to end in a single space
};

// The words that names_in_full looks for; they are matched whole and with their case, so the
// capitals "JESSE" do not count as a name.
constexpr std::array<std::string_view, 10> kCharacterNames = {
    "Jesse",   "Emily", "Slim",   "Bartender", "Pastor",
    "Sheriff", "Doc",   "Outlaw", "Deputy",    "Detective"};

// A linear search; ten names make anything more unneeded.
bool is_character_name(std::string_view word) {
  for (std::string_view name : kCharacterNames) {
    if (word == name) return true;
  }
  return false;
}

// Plain ASCII ranges only; any other byte is neither upper case nor a letter.
bool is_upper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool is_letter(char c) {
  return is_upper(c) || (c >= 'a' && c <= 'z');
}

// Maximal runs of characters that satisfy `keep`, at least `min_length` long.
template <typename Keep>
std::vector<std::string_view> runs(std::string_view text, Keep keep, std::size_t min_length) {
  // For example, runs("He met SAM, JESSE.", is_upper, 2) gives "SAM" and "JESSE": "H" is a run of
  // one and is dropped.
  std::vector<std::string_view> found;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!keep(text[i])) {
      ++i;
      continue;
    }
    // The inner loop reaches the end of the run; i then jumps there, so each character is looked
    // at once.
    std::size_t end = i;
    while (end < text.size() && keep(text[end])) ++end;
    if (end - i >= min_length) found.push_back(text.substr(i, end - i));
    i = end;
  }
  return found;
}

bool listed_on(const std::vector<OnLine>& list, std::size_t line, std::string_view text) {
  for (const OnLine& entry : list) {
    if (entry.line == line && entry.text == text) return true;
  }
  return false;
}

bool contains(const std::vector<std::string_view>& list, std::string_view text) {
  for (std::string_view entry : list) {
    if (entry == text) return true;
  }
  return false;
}

// Every way the page departs from its layout, each as "<page> line <n>: <what>".
std::vector<std::string> layout_problems(const PageLayout& layout) {
  // Problems are collected rather than asserted, so one page can report every fault it has, and
  // the planted-fault test can check their order.
  std::vector<std::string> problems;
  // Every per-line problem starts "<page> line <n>: ", the form the planted-fault test matches
  // with starts_with.
  auto report = [&](std::size_t line, const std::string& what) {
    problems.push_back(std::string(layout.page) + " line " + std::to_string(line) + ": " + what);
  };
  auto quoted = [](std::string_view text) { return std::string("\"").append(text).append("\""); };

  // A count mismatch has no line number and does not stop the checks; the lines present are still
  // checked one by one.
  if (layout.lines.size() != layout.lengths.size()) {
    problems.push_back(std::string(layout.page) + ": " + std::to_string(layout.lines.size()) +
                       " lines, expected " + std::to_string(layout.lengths.size()));
  }
  // A line past the end reads as empty.
  auto line_text = [&](std::size_t line) {
    return line <= layout.lines.size() ? layout.lines[line - 1] : std::string_view{};
  };
  // Reports each entry whose line is past the end of the page or whose text fails `holds`, quoting
  // both the entry and the line it was checked against.
  auto check_bound = [&](const std::vector<OnLine>& list, const char* kind, auto holds) {
    for (const OnLine& entry : list) {
      if (entry.line > layout.lines.size() || !holds(line_text(entry.line), entry.text)) {
        report(entry.line, std::string(kind) + " " + quoted(entry.text) + " in " +
                               quoted(line_text(entry.line)));
      }
    }
  };

  // The per-line checks run before any bound list, so in the planted-fault cases a line's own
  // faults are reported before the "needs" or "must read" ones.
  for (std::size_t n = 1; n <= layout.lines.size(); ++n) {
    const std::string_view text = layout.lines[n - 1];
    // Only lines with an expected length are measured; lines past the end of `lengths` have
    // already shown up in the count mismatch.
    if (n <= layout.lengths.size() && text.size() != layout.lengths[n - 1]) {
      report(n, std::to_string(text.size()) + " characters, expected " +
                    std::to_string(layout.lengths[n - 1]) + ": " + quoted(text));
    }
    for (char c : text) {
      // Cast to unsigned first, so that bytes above 127 compare as large numbers rather than
      // negative ones; a tab, for example, is reported as character 9.
      const auto code = static_cast<unsigned char>(c);
      if (code < 0x20 || code > 0x7e) {
        report(n, "character " + std::to_string(code) + " is not printable ASCII");
      }
    }
    if (text.starts_with(' ')) report(n, "begins with a space: " + quoted(text));
    // The one allowed line must end in exactly one space: "- " passes, while "-" and "-  " are
    // both reported.
    if (n == layout.trailing_space_line) {
      if (!text.ends_with(' ') || text.ends_with("  ")) {
        report(n, "must end in exactly one space: " + quoted(text));
      }
    } else if (text.ends_with(' ')) {
      report(n, "ends with a space: " + quoted(text));
    }
    // A line counts as fixed by its number alone; whether its text matches is checked later by the
    // "must read" pass.
    const bool is_fixed = [&] {
      for (const OnLine& entry : layout.fixed) {
        if (entry.line == n) return true;
      }
      return false;
    }();
    if (!is_fixed) {
      // Only runs of two or more capitals are checked, so single capitals at the start of
      // sentences and names pass; in "He met SAM, JESSE." with only SAM listed, JESSE is reported
      // as stray.
      const auto capital_runs = runs(text, is_upper, 2);
      for (std::string_view run : capital_runs) {
        if (!listed_on(layout.capitals, n, run)) report(n, "stray capitals " + quoted(run));
      }
    }
    // Every maximal run of letters is a word here, so "Jesse's" yields "Jesse" and "s", and the
    // first counts as a name.
    if (layout.names_in_full) {
      for (std::string_view word : runs(text, is_letter, 1)) {
        if (is_character_name(word) && !listed_on(layout.shows, n, word)) {
          report(n, "names " + quoted(word) + ", which the page does not show there");
        }
      }
    }
  }

  check_bound(layout.fixed, "must read",
              [](std::string_view t, std::string_view e) { return t == e; });
  // The listed capitals must form a whole run on their line, so "SAM" inside "SAMUEL" would not
  // satisfy the entry.
  check_bound(layout.capitals, "needs the capitals", [](std::string_view t, std::string_view e) {
    return contains(runs(t, is_upper, 2), e);
  });
  // A plain substring test, which lets `shows` hold text that is not a single word, such as "-Old
  // Hawk Saloon-".
  check_bound(layout.shows, "needs", [](std::string_view t, std::string_view e) {
    return t.find(e) != std::string_view::npos;
  });
  check_bound(layout.starts, "must begin with",
              [](std::string_view t, std::string_view e) { return t.starts_with(e); });
  check_bound(layout.ends, "must end with",
              [](std::string_view t, std::string_view e) { return t.ends_with(e); });

  // Finds the first non-empty line; a page with no non-empty line reports at one past its last
  // line.
  std::size_t first = 1;
  while (first <= layout.lines.size() && line_text(first).empty()) ++first;
  if (first > layout.lines.size() || !line_text(first).starts_with(layout.opening)) {
    report(first, "must open with " + quoted(layout.opening));
  }
  return problems;
}

// Location descriptions are indexed by location number, starting at 1.
Lines location(std::size_t k) {
  return texts::location_descriptions[k];
}

// One row per page, in the order the game's command chain reaches them.
std::vector<PageLayout> all_pages() {
  // Each entry's lengths, openings and bound texts are checked against the texts by the test
  // below, one failure per problem found.
  return {
      {.page = "introduction page 1",
       .lines = texts::introduction_page_1,
       .lengths = {0, 0, 71, 70, 73, 75, 74, 73, 61, 0, 72, 74, 32, 0, 39, 0, 58, 0, 31},
       .opening = "It's a nice summer day",
       .shows = {{5, "Jesse"}, {15, "Jesse"}},
       .starts = {{15, "-"}, {17, "-"}, {19, "-"}},
       .ends = {{17, "- "}, {19, "-."}},
       .trailing_space_line = 17},
      {.page = "introduction page 2",
       .lines = texts::introduction_page_2,
       .lengths = {0, 65, 64, 64, 65, 67, 66, 69, 68, 42, 0, 26, 0, 0, 28},
       .opening = "As the crowd gives a",
       .fixed = {{12, "Now the Adventure begin's."}, {15, "Press any key to Continue..."}},
       .shows = {{5, "Deputy"}, {9, "Jesse"}}},

      {.page = "location 1",
       .lines = location(1),
       .lengths = {62, 62, 25},
       .opening = "The loud whistle of the",
       .capitals = {{2, "JESEE"}},
       .ends = {{2, " JESEE"}}},
      {.page = "location 2",
       .lines = location(2),
       .lengths = {66, 7},
       .opening = "The two of you are"},
      {.page = "location 3",
       .lines = location(3),
       .lengths = {65, 22},
       .opening = "The warm sun shines over"},
      {.page = "location 4",
       .lines = location(4),
       .lengths = {42},
       .opening = "A sea of people wandering"},
      {.page = "location 5",
       .lines = location(5),
       .lengths = {67, 7},
       .opening = "You enter the General Store"},
      {.page = "location 6",
       .lines = location(6),
       .lengths = {57},
       .opening = "You walk up to the",
       .capitals = {{1, "SLIM"}}},
      {.page = "location 7",
       .lines = location(7),
       .lengths = {66, 15},
       .opening = "A carved out path created"},
      {.page = "location 8",
       .lines = location(8),
       .lengths = {55},
       .opening = "You see riding past you,"},
      {.page = "location 9",
       .lines = location(9),
       .lengths = {66, 38},
       .opening = "You hear the faint sound"},
      {.page = "location 10",
       .lines = location(10),
       .lengths = {51},
       .opening = "You are standing in front",
       .shows = {{1, "-Old Hawk Saloon-"}}},
      {.page = "location 11",
       .lines = location(11),
       .lengths = {69, 18},
       .opening = "You enter the Saloon and",
       .capitals = {{1, "BARTENDER"}}},
      {.page = "location 12",
       .lines = location(12),
       .lengths = {71, 68, 6},
       .opening = "You are standing on the",
       .fixed = {{3, "EMILY."}}},
      {.page = "location 13",
       .lines = location(13),
       .lengths = {68},
       .opening = "You see the same group"},
      {.page = "location 14", .lines = location(14), .lengths = {28}, .opening = "A warm breeze"},
      {.page = "location 15",
       .lines = location(15),
       .lengths = {49},
       .opening = "You wander down the boardwalk",
       .capitals = {{1, "PASTOR"}}},
      {.page = "location 16",
       .lines = location(16),
       .lengths = {65},
       .opening = "In the distance you hear"},
      {.page = "location 17",
       .lines = location(17),
       .lengths = {45},
       .opening = "You are standing before the"},
      {.page = "location 18",
       .lines = location(18),
       .lengths = {65, 15},
       .opening = "You stand in the air",
       .capitals = {{2, "SHERIFF"}}},
      {.page = "location 19",
       .lines = location(19),
       .lengths = {66, 4},
       .opening = "You are standing in a",
       .fixed = {{2, "DOC."}}},
      {.page = "location 20",
       .lines = location(20),
       .lengths = {67, 61},
       .opening = "You are standing before the",
       .capitals = {{1, "JESSE"}}},
      {.page = "location 21",
       .lines = location(21),
       .lengths = {70, 45},
       .opening = "A wall of portable washrooms"},
      {.page = "location 22",
       .lines = location(22),
       .lengths = {63, 16},
       .opening = "You see the crime scene",
       .capitals = {{1, "OUTLAW"}, {2, "DEPUTY"}}},

      {.page = "examine whiskey",
       .lines = texts::examine_whiskey,
       .lengths = {52, 0, 13},
       .opening = "An unopened bottle",
       .fixed = {{1, "An unopened bottle of Whiskey. It makes you thirsty."},
                 {3, "DRINK WHISKEY"}}},
      {.page = "drink whiskey",
       .lines = texts::drink_whiskey,
       .lengths = {20},
       .opening = "It's real",
       .fixed = {{1, "It's real Whiskey..."}}},
      {.page = "examine cheese",
       .lines = texts::examine_cheese,
       .lengths = {18, 0, 10},
       .opening = "A brick",
       .fixed = {{1, "A brick of Cheese."}, {3, "EAT CHEESE"}}},
      {.page = "eat cheese",
       .lines = texts::eat_cheese,
       .lengths = {5},
       .opening = "Nope",
       .fixed = {{1, "Nope."}}},
      {.page = "examine shovel",
       .lines = texts::examine_shovel,
       .lengths = {25},
       .opening = "A run of the mill",
       .fixed = {{1, "A run of the mill shovel."}}},
      {.page = "examine poster",
       .lines = texts::examine_poster,
       .lengths = {64},
       .opening = "A run of the mill",
       .fixed = {{1, "A run of the mill Wanter Poster, drawn up after the Outlaw Gang."}}},

      {.page = "examine slim",
       .lines = texts::examine_slim,
       .lengths = {65, 52},
       .opening = "You see Slim, an older"},
      {.page = "talk to slim",
       .lines = texts::talk_to_slim,
       .lengths = {66, 68, 39},
       .opening = "Nice day we're having"},
      {.page = "examine bartender",
       .lines = texts::examine_bartender,
       .lengths = {67, 33},
       .opening = "He fits the part perfectly."},
      {.page = "talk to bartender",
       .lines = texts::talk_to_bartender,
       .lengths = {29, 0, 18, 15},
       .opening = "Howdy, what can I do",
       .fixed = {{3, "HOW WAS THE DEPUTY"}, {4, "ANYONE HATE HIM"}}},
      {.page = "how was the deputy",
       .lines = texts::how_was_the_deputy,
       .lengths = {64, 56, 0, 15},
       .opening = "He was alright, some people",
       .fixed = {{4, "ANYONE HATE HIM"}}},
      {.page = "anyone hate him",
       .lines = texts::anyone_hate_him,
       .lengths = {67},
       .opening = "I wouldn't say hate, but"},
      {.page = "examine emily",
       .lines = texts::examine_emily,
       .lengths = {63, 65, 25},
       .opening = "She looks as if she"},
      {.page = "talk to emily",
       .lines = texts::talk_to_emily,
       .lengths = {52, 0, 19},
       .opening = "I know what this is",
       .fixed = {{3, "WHY DO YOU SAY THAT"}}},
      {.page = "why do you say that",
       .lines = texts::why_do_you_say_that,
       .lengths = {64, 62, 11, 0, 32},
       .opening = "He was a creepy, he",
       .fixed = {{5, "WHERE WERE YOU DURING THE MURDER"}},
       .shows = {{2, "Pastor"}}},
      {.page = "where were you during the murder",
       .lines = texts::where_were_you_during_the_murder,
       .lengths = {62, 60, 46},
       .opening = "I was in class, showing"},
      {.page = "examine pastor",
       .lines = texts::examine_pastor,
       .lengths = {63, 66, 38},
       .opening = "The Pastor looks as if"},
      {.page = "talk to pastor",
       .lines = texts::talk_to_pastor,
       .lengths = {64, 27, 0, 13},
       .opening = "What happened today was a",
       .fixed = {{4, "SIGN FROM GOD"}}},
      {.page = "sign from god",
       .lines = texts::sign_from_god,
       .lengths = {69},
       .opening = "He's pissed at how we've"},

      {.page = "examine sheriff",
       .lines = texts::examine_sheriff,
       .lengths = {65, 64, 7},
       .opening = "He's something straight out of",
       .names_in_full = true},
      {.page = "talk to sheriff",
       .lines = texts::talk_to_sheriff,
       .lengths = {67, 66, 65, 64, 26},
       .opening = "Howdy, now the Deputy and",
       .shows = {{1, "Deputy"}},
       .names_in_full = true},
      {.page = "examine doc",
       .lines = texts::examine_doc,
       .lengths = {66, 67, 5},
       .opening = "The Doc, is wearing black",
       .shows = {{1, "Doc"}},
       .names_in_full = true},
      {.page = "talk to doc",
       .lines = texts::talk_to_doc,
       .lengths = {67, 68, 32},
       .opening = "I have only one thing",
       .shows = {{1, "Deputy"}, {3, "Outlaw"}},
       .names_in_full = true},
      {.page = "examine outlaw",
       .lines = texts::examine_outlaw,
       .lengths = {62, 63},
       .opening = "He's dressed in the standard",
       .names_in_full = true},
      {.page = "talk to outlaw",
       .lines = texts::talk_to_outlaw,
       .lengths = {64, 64, 65, 20},
       .opening = "He had a",
       .shows = {{2, "Emily"}},
       .names_in_full = true},
      {.page = "examine deputy",
       .lines = texts::examine_deputy,
       .lengths = {66, 29},
       .opening = "He's been shoot in the",
       .names_in_full = true},
      {.page = "examine jesse at the station",
       .lines = texts::examine_jesse_at_station,
       .lengths = {63, 65, 49, 0, 13},
       .opening = "You look over to Jesse",
       .fixed = {{5, "TALK TO JESSE"}},
       .shows = {{1, "Jesse"}},
       .names_in_full = true},
      {.page = "talk to jesse at the station",
       .lines = texts::talk_to_jesse_at_station,
       .lengths = {32},
       .opening = "This is going to be",
       .names_in_full = true},
      {.page = "examine jesse at the office",
       .lines = texts::examine_jesse_at_office,
       .lengths = {62, 67, 66, 0, 13},
       .opening = "A gentle breeze begin's to",
       .fixed = {{5, "TALK TO JESSE"}},
       .names_in_full = true},
      {.page = "talk to jesse at the office",
       .lines = texts::talk_to_jesse_at_office,
       .lengths = {64, 43, 0, 11, 8},
       .opening = "Why is it on your",
       .fixed = {{4, "CONSOLE HER"}, {5, "KISS HER"}},
       .names_in_full = true},
      {.page = "console her",
       .lines = texts::console_her,
       .lengths = {67, 64, 26, 0, 8},
       .opening = "You slowly hold her hand",
       .fixed = {{5, "KISS HER"}},
       .names_in_full = true},
      {.page = "kiss her",
       .lines = texts::kiss_her,
       .lengths = {66, 9},
       .opening = "Not wanting to wait another",
       .shows = {{1, "Jesse"}},
       .names_in_full = true},

      {.page = "confession",
       .lines = texts::confession,
       .lengths = {77, 50, 0, 39, 0, 69, 68, 69, 69, 69, 0, 68, 41, 0, 72, 73, 73, 6},
       .opening = "You enter the Saloon with",
       .shows =
           {{1, "Jesse"}, {2, "Emily"}, {4, "Emily"}, {12, "Detective"}, {13, "-"}, {16, "Jesse"}},
       .starts = {{4, "-"}, {6, "-"}, {12, "-"}},
       .ends = {{10, "-"}},
       .names_in_full = true},
      {.page = "closing announcement",
       .lines = texts::closing_announcement,
       .lengths = {58, 0, 66},
       .opening = "Stay tuned",
       .fixed = {{1, "Stay tuned next time for another thrilling adventure of..."},
                 {3, "Corvantheliquistormandelbraykess Episode 9: Marquelvintharrosdekin"}}},
      {.page = "time-out lines",
       .lines = texts::timeout_lines,
       .lengths = {74, 80},
       .opening = "You find to solve",
       .fixed = {{1, "You find to solve the murder of the Deputy. You give up and return home..."},
                 {2,
                  "You failed, where's the whiskey? Oh wait, Whiskey is for those that solve "
                  "cases."}}},
  };
}

// Every problem becomes its own failure, so one run lists every fault of every page rather than
// stopping at the first.
TEST(TextsLayout, EveryPageKeepsItsLayout) {
  for (const PageLayout& layout : all_pages()) {
    for (const std::string& problem : layout_problems(layout)) ADD_FAILURE() << problem;
  }
}

// The checker itself: each fault planted in an otherwise sound page is reported once, by line.
TEST(TextsLayout, ChecksCatchEachPlantedFault) {
  // A page made of three lines, with the problems it should raise; the first case is sound and
  // each of the others plants a fault.
  struct Case {
    std::vector<std::string_view> lines;
    std::vector<std::string> expected;  // the start of each reported problem, in order
  };
  // Worked lengths: "He met SAM, Jesse." is 18 characters and passes; "Jesse!!" makes 19; a fourth
  // empty line raises only the count problem, since it has no expected length and is neither
  // spaced nor capitalised.
  const std::vector<Case> cases = {
      {{"He met SAM, Jesse.", "", "KISS HER"}, {}},
      {{"He met SAM, Jesse!", "", "KISS HER", ""}, {"sample: 4 lines, expected 3"}},
      {{"He met SAM, Jesse!!", "", "KISS HER"}, {"sample line 1: 19 characters"}},
      {{"He met SAM, JESSE.", "", "KISS HER"},
       {"sample line 1: stray capitals \"JESSE\"", "sample line 1: needs \"Jesse\""}},
      {{"He met SAM, Jesse ", "", "KISS HER"}, {"sample line 1: ends with a space"}},
      {{" He met SAM, Jesse", "", "KISS HER"},
       {"sample line 1: begins with a space", "sample line 1: must open with"}},
      {{"He met SAM, Jesse\t", "", "KISS HER"}, {"sample line 1: character 9"}},
      {{"He met Sam, Jesse.", "", "KISS HER"}, {"sample line 1: needs the capitals \"SAM\""}},
      {{"He met SAM, Jesse.", "", "KISS HIM"}, {"sample line 3: must read \"KISS HER\""}},
      {{"He met SAM, Doc...", "", "KISS HER"},
       {"sample line 1: names \"Doc\"", "sample line 1: needs \"Jesse\""}},
      {{"So met SAM, Jesse.", "", "KISS HER"}, {"sample line 1: must open with \"He met\""}},
  };
  for (const Case& c : cases) {
    // The same layout for every case, so that only the planted change in the lines can raise a
    // problem.
    const PageLayout layout{.page = "sample",
                            .lines = c.lines,
                            .lengths = {18, 0, 8},
                            .opening = "He met",
                            .capitals = {{1, "SAM"}},
                            .fixed = {{3, "KISS HER"}},
                            .shows = {{1, "Jesse"}},
                            .names_in_full = true};
    const std::vector<std::string> problems = layout_problems(layout);
    // A wrong number of problems stops the test there, before the checks below compare mismatched
    // lists.
    ASSERT_EQ(problems.size(), c.expected.size()) << "for \"" << c.lines[0] << "\"";
    for (std::size_t i = 0; i < problems.size(); ++i) {
      // Only the start of each problem is compared, so quoted details at its end may vary.
      EXPECT_TRUE(problems[i].starts_with(c.expected[i])) << problems[i];
    }
  }
}

std::string spaces(std::size_t n) {
  return std::string(n, ' ');
}

// Texts checked character for character, with the padding of the title box built from counted
// spaces.
TEST(TextsLayout, FixedTextsStandLetterForLetter) {
  struct Exact {
    std::string_view what;
    std::vector<std::string_view> actual;
    std::vector<std::string> expected;
  };
  // The series name is used twice, in the title box here and in the closing announcement above.
  const std::string series = "Corvantheliquistormandelbraykess";
  const std::string rule(32, '_');
  const std::vector<Exact> exact = {
      {"title box",
       {texts::title_box.begin(), texts::title_box.end()},
       {spaces(23) + rule + spaces(24), spaces(22) + "/" + series + "\\" + spaces(21),
        spaces(22) + "/Written by: Pravendolusko" + spaces(7) + "\\" + spaces(24),
        spaces(22) + "/" + rule + "\\" + spaces(20), spaces(76), spaces(33) + "Episode Eight",
        spaces(29) + "Thimbrelorvaskquendal"}},
      {"help page",
       {texts::help_page.begin(), texts::help_page.end()},
       {"HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...", "",
        "LOOK                         - CHECK FOR AVAILABLE EXITS",
        "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
        "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
        "USE (OBJECT)                 - USE AN OBJECT",
        "READ (OBJECT)                - READ AN OBJECT",
        "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
        "TALK                         - TALK TO SOMEONE",
        "PRESENT EVIDENCE             - WHEN YOU THINK YOU'VE SOLVED THE CASE",
        "INVENTORY                    - VIEW YOUR INVENTORY",
        "HELP                         - VIEW THIS SCREEN",
        "END                          - END GAME"}},
      {"main screen",
       {texts::hint_line, texts::prompt},
       {"If you are stuck just type HELP.", "> "}},
      {"inventory",
       {texts::inventory_heading, texts::inventory_whiskey, texts::inventory_cheese,
        texts::inventory_shovel, texts::inventory_poster},
       {"INVENTORY...", "A bottle of cheap Whiskey.", "A brick of American Cheese.",
        "A rusted old Shovel.", "A nice looking Wanted Poster."}},
      {"take messages",
       {texts::take_whiskey, texts::take_cheese, texts::take_shovel, texts::take_poster},
       {"You take the bottle of Whiskey.", "You take the brick of Cheese.", "You take the Shovel.",
        "You grab the gag Poster."}},
  };
  // Sizes are asserted first so that the loop never reads past the end of the expected lines.
  for (const Exact& e : exact) {
    ASSERT_EQ(e.actual.size(), e.expected.size()) << e.what;
    for (std::size_t i = 0; i < e.actual.size(); ++i) {
      EXPECT_EQ(e.actual[i], e.expected[i]) << e.what << " line " << i + 1;
    }
  }

  // Only the four places where an item lies have an item line.
  const std::vector<std::pair<std::size_t, std::string_view>> item_places = {
      {1, "You see a Wanted POSTER hung on the welcome wall."},
      {2, "You see a SHOVEL sticking out of the ground."},
      {5, "A brick of CHEESE."},
      {11, "You see a bottle of WHISKEY resting on the bar."}};
  // Every index of item_lines is checked, 0 included, so any location other than the four must
  // have an empty item line.
  for (std::size_t k = 0; k < texts::item_lines.size(); ++k) {
    std::string_view expected;
    for (const auto& [place, line] : item_places) {
      if (place == k) expected = line;
    }
    EXPECT_EQ(texts::item_lines[k], expected) << "item line of location " << k;
  }

  // Lines of the title box have differing widths; the third, at 80, fills row 6 when the box is
  // drawn from row 4, as the main screen test checks.
  const std::array<std::size_t, 7> title_lengths = {79, 77, 80, 76, 76, 46, 50};
  for (std::size_t i = 0; i < title_lengths.size(); ++i) {
    EXPECT_EQ(texts::title_box[i].size(), title_lengths[i]) << "title box line " << i + 1;
  }
  // The command part of every help line is padded to 29 characters, so the dash is in column 30.
  for (std::size_t i = 2; i < texts::help_page.size(); ++i) {
    const std::string_view line = texts::help_page[i];
    // A space at index 28 puts the dash at index 29, that is column 30 counting from 1.
    EXPECT_EQ(line.find(" - "), 28u) << "help page line " << i + 1 << ": " << line;
  }
  // Index 0 holds no description, because locations count from 1.
  EXPECT_TRUE(texts::location_descriptions[0].empty());
}

}  // namespace
