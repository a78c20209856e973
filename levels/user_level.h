#pragma once

#include <cstdint>
#include <string>

namespace lr {

/// One level of a server list, as the server gave it.
struct UserLevel {
    std::string uname = "dummyUname";         ///< who uploaded it
    std::string levelname = "dummyLeveName";  ///< its name on the server
    std::int32_t stars = 5;                   ///< rating, 0 while unrated
    std::string played = "111";               ///< play count as the server wrote it
};

}  // namespace lr
