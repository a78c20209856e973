// The level store's requests to the level server: fetching, uploading, registering, counting
// plays and rating. Each routine awaits its one request and then acts once; all run on the
// level store's long-lived object, so the scene changes they cause do not cut them off.

#include <algorithm>
#include <cctype>

#include "game/level_header.h"
#include "levels/level_name_list.h"
#include "levels/level_parser.h"
#include "levels/level_server_address.h"
#include "levels/owner_token.h"
#include "levels/prev_created.h"
#include "platform/core/engine.h"
#include "platform/net/http_system.h"
#include "platform/net/url_encode.h"
#include "platform/store/store_system.h"
#include "runner/level_complete.h"

namespace lr {

namespace {

constexpr std::string_view kXml = ".xml";
constexpr std::size_t kMaxNameLength = 64;
// A server's body quoted in a log line is cut here: it is outside text of any length.
constexpr std::size_t kQuotedBody = 200;
constexpr std::string_view kUploadedKey = "lastlevel";
// The fixed e-mail field of a registration: the game asks the player for none.
constexpr std::string_view kEmailField = "temail";

std::string cutForLog(const std::string& body) {
    return body.size() <= kQuotedBody ? body : body.substr(0, kQuotedBody) + "...";
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The name a level is fetched under: ".xml" appended unless it is already in it.
std::string fetchName(const std::string& name) {
    return name.find(kXml) == std::string::npos ? name + std::string(kXml) : name;
}

/// The name a play is counted under: cut before its first "." when it holds ".xml".
std::string countedName(const std::string& name) {
    if (name.find(kXml) == std::string::npos) return name;
    return name.substr(0, name.find('.'));
}

}  // namespace

bool LevelParser::isServerLevelName(std::string_view name) {
    if (name.ends_with(kXml)) name.remove_suffix(kXml.size());
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // No "_": the stored lists of level names are joined by it, and a name holding one would
    // read back as two.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

Routine LevelParser::loadLevel() {
    const std::string name = currentLevelName;
    if (!LevelServerAddress::known()) {
        fetchError = "no level server";
        log().write("LevelParser: no level server is set; level " + name + " cannot be fetched");
        co_return;
    }
    const HttpResponse answer =
        co_await httpClient(engine()).get(LevelServerAddress::base + urlEncode(fetchName(name)));
    if (!answer.ok()) {
        fetchError = answer.error;
        log().write("LevelParser: fetching level " + name + " failed: " + answer.error);
        if (answer.status == 0) log().write("no internet connection Error..");
        co_return;
    }
    if (!openLevelText(name, answer.body)) {
        fetchError = "the level did not read";
        co_return;
    }
    openedFromServer = true;
    startRoutine("reportPlayCount", reportPlayCount(name));
}

void LevelParser::startUpload(const std::string& name, const std::string& text) {
    if (!LevelServerAddress::known()) {
        log().write("LevelParser: no level server is set; level " + name +
                    " is saved on this phone");
        saveLevelLocalAs(name, text);
        publishState = PublishState::SavedLocally;
        return;
    }
    publishState = PublishState::Sending;
    startRoutine("uploadLevel", uploadLevel(LevelServerAddress::uploadUrl()));
}

void LevelParser::publishStoredLevel(const std::string& levelName) {
    const std::string text = store().getText(levelName);
    std::string why;
    if (!LevelText::read(text, why)) {
        log().write("LevelParser: level " + levelName + " cannot be published: " + why);
        publishState = PublishState::SavedLocally;
        return;
    }
    FileName = levelName;
    levelXml = text;
    levelBytes.assign(levelXml.begin(), levelXml.end());
    startUpload(FileName, levelXml);
}

Routine LevelParser::uploadLevel(std::string address) {
    // Taken now: a second save may change the members before this one's answer is in.
    const std::string name = FileName;
    const std::string text(levelBytes.begin(), levelBytes.end());
    std::vector<FormPart> form = {
        {"action", "Upload Data", "", ""},
        {"fileUpload", text, name + std::string(kXml), "text/xml"},
        {"owner", owner_token::get(store()), "", ""},
    };
    const HttpResponse answer =
        co_await httpClient(engine()).postMultipart(std::move(address), std::move(form));
    if (!answer.ok()) {
        log().write("net error");
        log().write("Error during upload: " + answer.error + " " + cutForLog(answer.body));
        saveLevelLocalAs(name, text);
        publishState = PublishState::SavedLocally;
        co_return;
    }
    startRoutine("registerLevel", registerLevel(name, text));
    log().write(cutForLog(answer.body));
    store().setText(kUploadedKey, store().getText(kUploadedKey) + "_" + name);
    log().write("xml saving done in server" + name);
}

Routine LevelParser::registerLevel(std::string levelName, std::string text) {
    const std::string address =
        LevelServerAddress::registerUrl() + "uname=" + urlEncode(levelComplete::NameString) +
        "&levelname=" + urlEncode(lowerCase(levelName)) + "&emailid=" + std::string(kEmailField) +
        "&owner=" + urlEncode(owner_token::get(store()));
    const HttpResponse answer = co_await httpClient(engine()).get(address);
    if (!answer.ok() || answer.body != "success") {
        log().write(
            "Error during submit to database: " +
            (answer.ok() ? "the answer was \"" + cutForLog(answer.body) + "\"" : answer.error));
        saveLevelLocalAs(levelName, text);
        publishState = PublishState::SavedLocally;
        co_return;
    }
    const std::string created = store().getText(kCreatedKey);
    if (!level_name_list::contains(created, levelName)) {
        store().setText(kCreatedKey, level_name_list::append(created, levelName));
        store().setInt(levelName + "skyboxnumber", LevelHeader::skyboxnumber);
        store().setInt(levelName + "lvldistance", LevelHeader::lvldistance);
        store().setText(levelName + "uname", levelComplete::NameString);
    }
    store().setText(levelName + "ispublished", "true");
    // The phone keeps its own copy too: the player's work survives the server, plays offline,
    // and further saves in the editor go over the same published level.
    store().setText(levelName, text);
    prevCreated::overwriteLevelName = levelName;
    prevCreated::lvledit = true;
    publishState = PublishState::Published;
}

Routine LevelParser::reportPlayCount(std::string levelName) {
    if (!LevelServerAddress::known()) co_return;
    const HttpResponse answer = co_await httpClient(engine()).get(
        LevelServerAddress::playCountUrl + urlEncode(countedName(levelName)));
    if (answer.ok()) log().write("added play count +++");
}

Routine LevelParser::rateLevel(std::string levelName, int stars) {
    lastRating.clear();
    if (!LevelServerAddress::known()) {
        lastRating = "no level server";
        co_return;
    }
    const std::string address =
        LevelServerAddress::base +
        "rate.php?levelname=" + urlEncode(lowerCase(countedName(levelName))) +
        "&stars=" + std::to_string(stars) + "&owner=" + urlEncode(owner_token::get(store()));
    const HttpResponse answer = co_await httpClient(engine()).get(address);
    lastRating = answer.ok() ? answer.body : answer.error;
    log().write("LevelParser: rating " + std::to_string(stars) + " for " + levelName + ": " +
                cutForLog(lastRating));
}

}  // namespace lr
