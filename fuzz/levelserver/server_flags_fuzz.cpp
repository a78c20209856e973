// The level server's command line, one flag or value per NUL-separated piece: a bad one must
// give a reason, never a crash or a half-filled configuration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/levelserver/server_config.h"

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
    const auto config = lr::levelserver::parseServerConfig(args, error);
    if (config && (config->port < 0 || config->port > 65535 || config->threads < 1)) std::abort();
    return 0;
}
