#pragma once

#include <string>
#include <string_view>

namespace lr {

/// The stored lists of level names ("createulevels", "ulevelss"): one text, names joined by
/// "_". A name counts as listed only when it is one whole part of the text, so "12" is not
/// listed by "123456".
namespace level_name_list {

/// Whether `name` is one of the "_"-separated parts of `list`. The empty name counts as
/// listed: it is never added.
bool contains(std::string_view list, std::string_view name);

/// `list` with `name` added at the end, or `list` unchanged when the name is already there.
/// The name follows directly when the list is empty or already ends in "_", else after a "_".
/// The existing text keeps its form.
std::string append(std::string_view list, std::string_view name);

}  // namespace level_name_list
}  // namespace lr
