#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lr {

/// The numbers of the level text: positions and angles in C's "%.7G" form, header values as
/// plain decimal integers.
namespace level_number {

/// `value` rounded to 7 significant digits in the general form ("12.5", "-3.75", "1E-05",
/// "1.234568E+07"), independent of the locale. Negative zero is written "0"; a value that is
/// not finite is written "0" too (no reader could place it).
std::string format(float value);

/// A decimal number in any plain form: every form format() writes, a leading "+" or "-", an
/// exponent in either case. Empty text, blanks, hexadecimal, infinities, NaN and values beyond
/// the float range give nothing.
std::optional<float> readNumber(std::string_view text);

/// A 32-bit decimal integer: digits with an optional leading "-" and nothing else.
std::optional<int> readInteger(std::string_view text);

}  // namespace level_number
}  // namespace lr
