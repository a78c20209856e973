// The first-launch postback of AdMediationManager: one POST to the install-tracking endpoint,
// remembered in the store only once it got through.
#include <chrono>
#include <memory>
#include <string>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/services/http_post.h"
#include "platform/store/store_system.h"
#include "services/ad_mediation_manager.h"

namespace lr {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kUserIdLetters = 4;

std::string userId(Random& random) {
    std::string id;
    for (int i = 0; i < kUserIdLetters; ++i) {
        id +=
            kLetters[static_cast<std::size_t>(random.range(0, static_cast<int>(kLetters.size())))];
    }
    return id;
}

long long secondsSince1970() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Routine AdMediationManager::sendFirstLaunchPostback() {
    if (postbackEndpoint.empty()) {
        log().write("AdMediationManager: no postback endpoint configured; no postback sent");
        co_return;
    }
    const std::string address =
        postbackEndpoint + "?uid=" + userId(random()) + "&ts=" + std::to_string(secondsSince1970());
    // Owned by the routine: stopping it (or the component going) cancels the request.
    auto post = std::make_unique<AsyncHttpPost>(HttpPostRequest{address, "", ""});
    AsyncHttpPost* waiting = post.get();
    co_await WaitUntil{[waiting] { return waiting->done(); }};
    if (post->result().ok()) {
        log().write("Postback успешно отправлен: " + address);
        KeyValueStore& store = progressStore(engine());
        store.setInt(SavedKeys::FirstLaunchSentKey, 1);
        store.save();
    } else {
        log().write("Ошибка при отправке postback: " + address + " ERORR: " + post->result().error);
    }
}

}  // namespace lr
