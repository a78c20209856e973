#include "levels/level_name_list.h"

namespace lr::level_name_list {

bool contains(std::string_view list, std::string_view name) {
    if (name.empty()) return true;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find('_', start);
        if (list.substr(start, end - start) == name) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

std::string append(std::string_view list, std::string_view name) {
    std::string out(list);
    if (contains(list, name)) return out;
    // A separator only between two names: a one-character text like "7" is a name of its own,
    // so gluing the next one onto it would lose both.
    if (!out.empty() && !out.ends_with('_')) out += '_';
    out += name;
    return out;
}

}  // namespace lr::level_name_list
