// Any bytes as the progress file the game finds at start: the store must open it or set it
// aside, hand out only values of the types it promises, and go on taking writes, without a
// crash, a hang or a sanitizer report. The seeds are real stores, so mutations reach the rows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace {

namespace fs = std::filesystem;

const fs::path& workDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "lr-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

void clearWorkDir() {
    for (const auto& entry : fs::directory_iterator(workDir())) fs::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clearWorkDir();
    const fs::path file = lr::KeyValueStore::fileIn(workDir());
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    lr::Log log;
    lr::KeyValueStore store(file, log);
    // What the game reads must be what the store holds, of the type it was stored with.
    for (const auto& [key, value] : store.values()) {
        if (!store.hasKey(key)) std::abort();
        if (const int* n = std::get_if<int>(&value)) {
            if (store.getInt(key, 7) != *n || store.getText(key, "x") != "x") std::abort();
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            if (store.getText(key, "x") != *text || store.getInt(key, 7) != 7) std::abort();
        } else if (store.getInt(key, 7) != 7 || store.getText(key, "x") != "x") {
            std::abort();
        }
    }
    store.setInt("CoinsEarned", store.getInt("CoinsEarned") / 2);
    store.setText("Boards", store.getText("Boards", "1000000000"));
    store.deleteKey("Helpshown");
    return 0;
}
