// The game's command line, one flag or value per NUL-separated piece: every bad one must be
// refused with a reason, and what is accepted must be something the game can run with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game/game_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    std::string error;
    std::string help;
    const auto options = lr::parseGameOptions(args, error, help);
    if (!options && error.empty() && help.empty()) std::abort();  // refused without a reason
    if (options) {
        if (options->dataDir.empty()) std::abort();
        if (options->seconds && !std::isfinite(*options->seconds)) std::abort();
        if (!std::isfinite(options->screenshotAt)) std::abort();
    }
    return 0;
}
