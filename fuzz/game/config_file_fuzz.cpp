// The configuration file's text: whatever it holds, reading it must not crash, and every
// address it lets through must be one the game may hand on (no spaces, a web scheme).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/game/config_file.h"
#include "platform/core/log.h"

namespace {

void mustBeAddress(const std::string& url) {
    if (url.empty()) return;
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) std::abort();
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lr::Log log;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const lr::ConfigFile config = lr::ConfigFile::parse(text, "fuzz: ", log);
    for (const std::string* url :
         {&config.moreGamesUrl, &config.storePageUrl, &config.privacyUrl, &config.levelServer,
          &config.analyticsUrl, &config.postbackUrl}) {
        mustBeAddress(*url);
    }
    for (const std::string* page :
         {&config.moreGamesUrl, &config.storePageUrl, &config.privacyUrl}) {
        if (!page->empty() && page->rfind("https://", 0) != 0) std::abort();
    }
    return 0;
}
