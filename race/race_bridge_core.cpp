// The games-core half of the bridge: sign-in, achievements and leaderboards, with the
// progress store as the record while the service is out of reach.

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "race/race_bridge.h"
#include "race/service_page.h"
#include "services/stored_game_services.h"

namespace lr {
namespace {

// Each record lives in the progress store under a prefix followed by the achievement or
// leaderboard id. The two step prefixes part ways after "AchievementSteps", at "_" against "S", so
// a search for the totals does not pick up the sent marks as well. Keep that true of any prefix
// added here, since sendRecordToService() tells records apart by prefix alone.
constexpr std::string_view kStepsPrefix = "AchievementSteps_";
constexpr std::string_view kStepsSentPrefix = "AchievementStepsSent_";
constexpr std::string_view kBestPrefix = "LeaderboardBest_";

std::string key(std::string_view prefix, std::string_view id) {
    return std::string(prefix) + std::string(id);
}

}  // namespace

void RaceBridge::init() {
    log("GamesCore: race service at " + config_.host + ":" + std::to_string(config_.port));
}

// With no stored name this returns without raising authenticationCompleted, so a caller must not
// wait for an answer from it.
void RaceBridge::attemptSilentAuthentication() {
    if (progressStore(engine_).getText(config_.nameKey).empty()) return;
    authenticate();
}

void RaceBridge::authenticate() {
    if (client_) return;  // signed in, or on the way
    const std::string name = progressStore(engine_).getText(config_.nameKey);
    // A non-null client_ covers both a sign-in under way and a finished one, which is why both
    // failures below must reset it: otherwise the next authenticate() would return at its first
    // line.
    client_ = std::make_unique<RealtimeClient>(config_.timing);
    if (name.empty() || !client_->connect(config_.host, config_.port, name)) {
        log(name.empty()
                ? "GamesCore: sign-in needs the player's name; none is stored"
                : "GamesCore: the race server address " + config_.host + " does not resolve");
        client_.reset();
        // The failure is queued rather than raised here, so listeners are not called while the
        // caller of authenticate() is still in the middle of its own work.
        deferred_.push_back([this] { events_.authenticationCompleted.raise(false); });
        return;
    }
    signedInName_ = name;
}

// Only the session's state is dropped. The progress store keeps its records, and with client_ null
// again authenticate() can start a new session.
void RaceBridge::signOut() {
    client_.reset();  // says goodbye, so the room hears at once
    signedIn_ = false;
    ownId_.clear();
    invitations_.clear();
    roomGone();
}

void RaceBridge::unlockAchievement(const std::string& achievementId,
                                   bool showsCompletionNotification) {
    if (achievementId.empty()) {
        log("GamesCore: unlockAchievement with an empty id ignored; pass a GSConfig identifier");
        return;
    }
    KeyValueStore& store = progressStore(engine_);
    const std::string k = StoredGameServices::keyFor(achievementId);
    if (store.getInt(k) != 1) {
        store.setInt(k, 1);
        if (showsCompletionNotification)
            log("GameServices: achievement " + achievementId + " unlocked");
    }
    // This is sent whenever online, even when the store already had the unlock; only the store
    // write and the log line are limited to the first time.
    if (online()) client_->send(textFrame(FrameKind::UnlockAchievement, achievementId));
}

void RaceBridge::incrementAchievement(const std::string& achievementId, int steps) {
    if (achievementId.empty() || steps < 1) {
        log("GamesCore: incrementAchievement needs an id and at least one step; ignored");
        return;
    }
    KeyValueStore& store = progressStore(engine_);
    store.setInt(key(kStepsPrefix, achievementId),
                 store.getInt(key(kStepsPrefix, achievementId)) + steps);
    // No step frame is built here. The new total is already stored, so the shared routine works
    // out what is unsent: with 5 steps sent and a total of 7, adding 3 makes 10 and sends 5. The
    // other records go along with it.
    if (online()) sendRecordToService();
}

void RaceBridge::submitScore(const std::string& leaderboardId, std::int64_t score) {
    KeyValueStore& store = progressStore(engine_);
    const std::string k = key(kBestPrefix, leaderboardId);
    // A first score is stored whatever its value, even a negative one; after that only a higher
    // score replaces it. The store holds an int, so 3000000000 is kept as 2147483647, while the
    // frame below is given the score unclamped. Each score is sent when online, not just a new
    // best.
    if (!store.hasKey(k) || store.getInt(k) < score)
        store.setInt(k, static_cast<int>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX)));
    if (!online()) return;
    Frame f = textFrame(FrameKind::SubmitScore, leaderboardId);
    f.number = score;
    client_->send(f);
}

// Everything recorded while offline goes to the service once signed in; steps only for the
// part not sent before, so a step is never counted twice.
void RaceBridge::sendRecordToService() {
    KeyValueStore& store = progressStore(engine_);
    // Frames are gathered first and sent afterwards, because the sending loop writes sent marks to
    // the store, which must not change while its values are being walked.
    std::vector<Frame> frames;
    for (const auto& [k, value] : store.values()) {
        // The store also holds values of other types, such as the player's name; they are passed
        // over.
        const int* number = std::get_if<int>(&value);
        if (!number) continue;
        const std::string_view name(k);
        if (name.starts_with(StoredGameServices::kKeyPrefix) && *number == 1) {
            frames.push_back(textFrame(FrameKind::UnlockAchievement,
                                       name.substr(StoredGameServices::kKeyPrefix.size())));
        } else if (name.starts_with(kBestPrefix)) {
            frames.push_back(textFrame(FrameKind::SubmitScore, name.substr(kBestPrefix.size())));
            frames.back().number = *number;
        } else if (name.starts_with(kStepsPrefix)) {
            const std::string id(name.substr(kStepsPrefix.size()));
            // With 12 steps recorded and 9 marked as sent, 3 go out. When the two are equal
            // nothing is sent.
            const int unsent = *number - store.getInt(key(kStepsSentPrefix, id));
            if (unsent <= 0) continue;
            frames.push_back(textFrame(FrameKind::IncrementAchievement, id));
            frames.back().number = unsent;
        }
    }
    for (const Frame& f : frames) {
        client_->send(f);
        // The mark is set to the whole total, not raised by the frame's number, so the next pass
        // finds 0 unsent until more steps are recorded. The frame's text is the achievement id.
        if (f.kind == FrameKind::IncrementAchievement)
            store.setInt(key(kStepsSentPrefix, f.text), store.getInt(key(kStepsPrefix, f.text)));
    }
}

// Online, this only asks; the page appears when the answer reaches onAchievements(). Offline, the
// page is built at once from the unlock records, without step counts.
void RaceBridge::showAchievements() {
    if (online()) {
        client_->send(textFrame(FrameKind::AskAchievements, ""));
        return;
    }
    std::vector<std::string> lines;
    for (const auto& [k, value] : progressStore(engine_).values()) {
        if (std::string_view(k).starts_with(StoredGameServices::kKeyPrefix))
            lines.push_back(k.substr(StoredGameServices::kKeyPrefix.size()) + ": unlocked");
    }
    showPage("Achievements (kept on this phone)", lines);
}

void RaceBridge::onAchievements(const Frame& f) {
    log("GamesCore: achievements " + f.tail);
    std::string error;
    const auto list = decodeAchievementsJson(f.tail, error);
    if (!list) {
        log("GamesCore: achievements that do not decode (" + error + "); ignored");
        return;
    }
    std::vector<std::string> lines;
    for (const AchievementInfo& a : *list) {
        lines.push_back(a.id +
                        (a.unlocked ? ": unlocked" : ": " + std::to_string(a.steps) + " steps"));
    }
    showPage("Achievements", lines);
}

// One page object serves achievements and leaderboards alike. It is created on first use and found
// by name afterwards, so a later call replaces the title and lines of the earlier one.
void RaceBridge::showPage(const std::string& title, const std::vector<std::string>& lines) {
    std::string line = "GamesCore: " + title + ":";
    for (const std::string& l : lines) line += " [" + l + "]";
    log(line);
    GameObject* page = engine_.find(ServicePage::kObjectName);
    if (!page) page = &engine_.createObject(ServicePage::kObjectName);
    ServicePage* component = page->getComponent<ServicePage>();
    if (!component) component = &page->addComponent<ServicePage>();
    component->title = title;
    component->lines = lines;
}

void RaceBridge::showLeaderboard(const std::string& leaderboardId) {
    if (!online()) {
        KeyValueStore& store = progressStore(engine_);
        showPage("Leaderboard " + leaderboardId + " (kept on this phone)",
                 {"best: " + std::to_string(store.getInt(key(kBestPrefix, leaderboardId)))});
        return;
    }
    client_->send(textFrame(FrameKind::AskLeaderboard, leaderboardId));
}

// The stored bests serve as the list of boards, so a leaderboard with no score recorded on this
// device is not shown or asked for.
void RaceBridge::showLeaderboards() {
    for (const auto& [k, value] : progressStore(engine_).values()) {
        if (std::string_view(k).starts_with(kBestPrefix))
            showLeaderboard(k.substr(kBestPrefix.size()));
    }
}

void RaceBridge::onLeaderboard(const Frame& f) {
    std::string error;
    const auto scores = decodeLeaderboardJson(f.tail, error);
    if (!scores) {
        log("GamesCore: a leaderboard that does not decode (" + error + "); ignored");
        return;
    }
    // The decoder returns only the scores, so the text is parsed a second time for the board's id.
    // With exceptions turned off, a failed parse gives a value that is not an object, and the id
    // stays empty.
    const auto parsed = nlohmann::json::parse(f.tail, nullptr, false);
    const std::string id = parsed.is_object() ? parsed.value("leaderboard", "") : "";
    std::vector<std::string> lines;
    for (const ScoreInfo& s : *scores) lines.push_back(s.name + "  " + std::to_string(s.score));
    showPage("Leaderboard " + id, lines);
    events_.leaderboardLoaded.raise(id, *scores);
}

}  // namespace lr
