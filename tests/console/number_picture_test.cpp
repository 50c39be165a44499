// format_number_picture: the countdown's picture and the field rules.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "recording_platform.h"

namespace console {
namespace {

using testing::ConsoleFixture;

// The countdown as the timed input builds it: minutes, then seconds.
std::string countdown(Console& con, float minutes, float seconds) {
  const std::string picture = " ###:##.###";
  std::size_t position = 0;
  std::string text = con.format_number_picture(picture, position, minutes);
  EXPECT_EQ(position, 4u);
  text += con.format_number_picture(picture, position, seconds);
  EXPECT_EQ(position, picture.size());
  return text;
}

TEST(NumberPicture, CountdownRows) {
  struct Row {
    float minutes, seconds;
    const char* shown;
  };
  for (const Row& row :
       {Row{30, 0, "  30: 0.000"}, Row{29, 59.967f, "  29:59.967"}, Row{29, 5.25f, "  29: 5.250"},
        Row{2, 0, "   2: 0.000"}, Row{1, 59.6f, "   1:59.600"}, Row{0, 0.25f, "   0: 0.250"},
        Row{0, 59.999f, "   0:59.999"}}) {
    ConsoleFixture f;
    EXPECT_EQ(countdown(f.con, row.minutes, row.seconds), row.shown);
  }
}

TEST(NumberPicture, SingleFields) {
  struct Case {
    std::string picture;
    double value;
    std::string text;
  };
  const std::string decimals_1200(1200, '#');
  for (const Case& c : {
           Case{"###", -5, " -5"},
           Case{"##.###", -0.25, "-0.250"},
           Case{"#.###", -0.25, "-.250"},
           Case{".###", 0.25, ".250"},
           Case{"##.#", 0, " 0.0"},
           Case{"###", 1440, "%1440"},
           Case{"##.###", 123.5, "%123.500"},
           Case{"###", -100, "%-100"},
           Case{"#.##", 9.999, "%10.00"},  // rounding carries into a new digit
           Case{"#.##", 0.125, "0.13"},    // an exact half goes away from zero
           Case{"#.##", -0.125, "-.13"},
           Case{"#.#", 0.25, "0.3"},
           Case{"##.##", 1.005, " 1.00"},  // 1.005 is just below the half
           Case{"x=##!", 7, "x= 7!"},
           // Numbers at the edges of what a double holds.
           Case{"##.#", -0.0, " 0.0"},
           Case{"#.###", std::numeric_limits<double>::denorm_min(), "0.000"},
           Case{"#", 0x1p100, "%1267650600228229401496703205376"},
           Case{"##", -0x1p100, "%-1267650600228229401496703205376"},
           Case{"###", std::numeric_limits<double>::quiet_NaN(), "%nan"},
           Case{"###", std::numeric_limits<double>::infinity(), "%inf"},
           Case{"###", -std::numeric_limits<double>::infinity(), "%-inf"},
           // More decimals than any double expands to: zeros past its exact expansion.
           Case{"." + decimals_1200, 0.5, ".5" + std::string(1199, '0')},
           Case{"#." + decimals_1200, 0.1,
                "0.1000000000000000055511151231257827021181583404541015625" +
                    std::string(1200 - 55, '0')},
       }) {
    ConsoleFixture f;
    std::size_t position = 0;
    EXPECT_EQ(f.con.format_number_picture(c.picture, position, c.value), c.text)
        << c.picture << " with " << c.value;
  }
}

}  // namespace
}  // namespace console
