// format_number_picture: one numeric field of a picture such as " ###:##.###".

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "console/core/console.h"

namespace console {
namespace {

// begin to end spans the field in the picture; integer_places counts the '#' before its point and
// decimals those after it.
struct Field {
  std::size_t begin = std::string::npos;  // npos: no field from here on
  std::size_t end = 0;
  int integer_places = 0;
  int decimals = 0;
  bool has_point = false;
};

// A point starts a field only when a '#' follows it: ".##" is a field, while a lone "." stays
// literal text.
bool starts_field(const text_string& picture, std::size_t i) {
  return picture[i] == '#' ||
         (picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#');
}

Field find_field(const text_string& picture, std::size_t from) {
  Field field;
  std::size_t i = from;
  while (i < picture.size() && !starts_field(picture, i)) ++i;
  if (i == picture.size()) return field;
  field.begin = i;
  for (; i < picture.size(); ++i) {
    if (picture[i] == '#') {
      ++(field.has_point ? field.decimals : field.integer_places);
    } else if (picture[i] == '.' && !field.has_point) {
      field.has_point = true;
    } else {
      break;
    }
  }
  field.end = i;
  return field;
}

// The magnitude's integer digits and `decimals` decimals, rounded half away from zero on its
// exact decimal expansion.
struct Digits {
  std::string integer;  // without leading zeros; "" for zero
  std::string fraction;
};

Digits round_magnitude(double magnitude, int decimals) {
  // glibc prints the exact expansion; 1100 decimals cover every double, and the places past
  // them are zeros.
  static thread_local std::array<char, 1500> buffer;
  // The rounding works on the exact expansion, so 2.675, stored just below 2.675, gives "2.67" at
  // 2 decimals.
  std::snprintf(buffer.data(), buffer.size(), "%.1100f", magnitude);
  const std::string_view exact(buffer.data());
  const std::size_t point = exact.find('.');
  const std::string_view expansion = exact.substr(point + 1);
  const auto places = static_cast<std::size_t>(decimals);
  std::string digits(exact.substr(0, point));
  digits.append(expansion.substr(0, places));
  // Zeros are padded only when more decimals are asked for than the expansion holds.
  digits.append(places - std::min(places, expansion.size()), '0');
  if (places < expansion.size() && expansion[places] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  Digits result;
  result.fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  result.integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  // Leading zeros are stripped, so a zero integer part is "".
  const std::size_t first = result.integer.find_first_not_of('0');
  result.integer.erase(0, first == std::string::npos ? result.integer.size() : first);
  return result;
}

text_string format_field(const Field& field, double value) {
  const bool negative = value < 0;
  // NaN is never below 0, so it gives "%nan" with no minus.
  if (!std::isfinite(value)) {
    return std::string("%") + (negative ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
  }
  const Digits digits = round_magnitude(std::fabs(value), field.decimals);
  const std::string decimals = field.has_point ? "." + digits.fraction : "";
  const std::string sign = negative ? "-" : "";
  const int needed = static_cast<int>(digits.integer.size()) + (negative ? 1 : 0);
  // The minus sign counts toward the width: 1234.5 in "##.#" needs 4 places and gives "%1234.5".
  if (needed > field.integer_places) {
    return "%" + sign + (digits.integer.empty() ? "0" : digits.integer) + decimals;
  }
  std::string integer = sign + digits.integer;
  // A "0" is added only where a place is left: 0.25 in "#.##" gives "0.25", while -0.25 in "#.##"
  // gives "-.25".
  if (digits.integer.empty() && needed < field.integer_places) integer += '0';
  return std::string(static_cast<std::size_t>(field.integer_places) - integer.size(), ' ') +
         integer + decimals;
}

}  // namespace

text_string Console::format_number_picture(const text_string& picture, std::size_t& position,
                                           double value) {
  const std::size_t from = std::min(position, picture.size());
  const Field field = find_field(picture, from);
  // When no field remains, the program gets error 5, the rest of the picture comes back, and
  // position moves to the end.
  if (field.begin == std::string::npos) {
    raise_error(RuntimeError::illegal_function_call);
    position = picture.size();
    return picture.substr(from);
  }
  text_string text = picture.substr(from, field.begin - from) + format_field(field, value);
  position = field.end;
  // After the last field the picture's remaining characters follow as they stand.
  if (find_field(picture, position).begin == std::string::npos) {
    text += picture.substr(position);
    position = picture.size();
  }
  return text;
}

}  // namespace console
