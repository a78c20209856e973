#include "app/levelserver/level_routes.h"

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/levelserver/level_name.h"
#include "app/levelserver/level_text.h"
#include "app/levelserver/multipart_form.h"
#include "app/levelserver/owner_token.h"
#include "app/levelserver/server_log.h"

namespace lr::levelserver {

namespace {

constexpr std::size_t kMaxPageDigits = 9;
constexpr std::size_t kMaxEmailLength = 254;

void answer(HttpResponse& res, int status, const std::string& line) {
    res.status = status;
    res.body = line + "\n";
    res.contentType = "text/plain";
}

void answerExact(HttpResponse& res, const std::string& body) {
    res.status = 200;
    res.body = body;
    res.contentType = "text/plain";
}

// One query parameter that must be there exactly once.
std::optional<std::string> single(const HttpRequest& req, const char* key) {
    if (req.paramCount(key) != 1) return std::nullopt;
    return req.param(key);
}

// The parts of a form field that must be there exactly once, or nothing.
const FormPart* onlyPart(const std::vector<FormPart>& parts, std::string_view name,
                         std::size_t& count) {
    const FormPart* found = nullptr;
    count = 0;
    for (const FormPart& part : parts) {
        if (part.name != name) continue;
        ++count;
        found = &part;
    }
    return count == 1 ? found : nullptr;
}

std::optional<std::int64_t> pageNumber(const std::string& text) {
    if (text.empty() || text.size() > kMaxPageDigits) return std::nullopt;
    std::int64_t page = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        page = page * 10 + (c - '0');
    }
    return page;
}

bool isEmailText(const std::string& text) {
    if (text.size() > kMaxEmailLength) return false;
    for (char c : text) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

bool isXmlType(const std::string& contentType) {
    const std::string type = contentType.substr(0, contentType.find(';'));
    return type.empty() || type == "text/xml" || type == "application/xml";
}

}  // namespace

ServerClock ServerClock::system() {
    return ServerClock{[] {
                           return std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                               .count();
                       },
                       [] {
                           return std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                               .count();
                       }};
}

LevelRoutes::LevelRoutes(LevelStore& store, const ServerConfig& config, ServerClock clock)
    : store_(store),
      config_(config),
      clock_(std::move(clock)),
      limiter_(config.uploadsPerMinute, config.uploadBurst),
      uploadPath_(config.basePath + "uploadxml.php"),
      registerPath_(config.basePath + "register.php"),
      listPath_(config.basePath + "list_new.php"),
      dailyPath_(config.basePath + "dailychanllenge.php") {}

void LevelRoutes::handle(const Request& req, Response& res) {
    try {
        route(req, res);
    } catch (const std::exception& e) {
        ServerLog::line("error: " + req.method + " " + req.path + ": " + e.what());
        answer(res, 500, "internal error; the request changed nothing");
    }
}

void LevelRoutes::route(const Request& req, Response& res) {
    if (req.method == "GET" || req.method == "HEAD") {
        if (!routeGet(req, res)) answer(res, 404, "not found");
    } else if (req.method == "POST" && req.path == uploadPath_) {
        upload(req, res);
    } else if (req.method == "POST") {
        answer(res, 404, "not found");
    } else {
        answer(res, 405, "method not allowed: the level server takes GET, HEAD and POST");
    }
}

bool LevelRoutes::routeGet(const Request& req, Response& res) {
    const std::string& path = req.path;
    if (path == config_.playedPath) {
        countPlay(req, res);
    } else if (path == "/healthz") {
        health(res);
    } else if (path.starts_with(config_.basePath)) {
        const std::string rest = path.substr(config_.basePath.size());
        if (path == registerPath_) {
            registerLevel(req, res);
        } else if (path == listPath_) {
            listPage(req, res);
        } else if (path == dailyPath_) {
            dailyChallenge(res);
        } else if (rest.ends_with(".xml")) {
            fetchLevel(rest, res);
        } else {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

void LevelRoutes::fetchLevel(const std::string& fileName, Response& res) {
    const std::optional<std::string> name = levelNameFromFileName(fileName);
    if (!name) {
        answer(res, 400, "bad level name: use 1 to 64 letters, digits, - or _ before .xml");
        return;
    }
    std::optional<std::string> text = store_.latestText(*name);
    if (!text) {
        answer(res, 404, "no level " + *name + " has been uploaded");
        return;
    }
    res.status = 200;
    res.body = std::move(*text);
    res.contentType = "text/xml";
}

bool LevelRoutes::admit(const Request& req, Response& res) {
    if (limiter_.allow(req.remoteAddr, clock_.steadyMs())) return true;
    ServerLog::line("rate limit: " + req.remoteAddr + " " + req.path);
    answer(res, 429, "too many uploads and registrations from this address; wait a minute");
    return false;
}

void LevelRoutes::upload(const Request& req, Response& res) {
    if (!admit(req, res)) return;
    const std::optional<std::vector<FormPart>> form =
        parseMultipartForm(req.header("Content-Type").value_or(""), req.body);
    if (!form) {
        answer(res, 400, "an upload must be a multipart form");
        return;
    }
    std::size_t count = 0;
    const FormPart* action = onlyPart(*form, "action", count);
    if (!action || action->content != "Upload Data") {
        answer(res, 400, "the form needs the field action with the value Upload Data");
        return;
    }
    const FormPart* file = onlyPart(*form, "fileUpload", count);
    if (!file) {
        answer(res, 400, "the form needs exactly one file field fileUpload");
        return;
    }
    const std::optional<std::string> name = levelNameFromFileName(file->filename);
    if (!name) {
        answer(res, 400, "bad file name: use 1 to 64 letters, digits, - or _ followed by .xml");
        return;
    }
    if (file->content.size() > kMaxLevelTextBytes) {
        answer(res, 413, "level text too large: at most 256 KiB");
        return;
    }
    if (!isXmlType(file->contentType)) {
        answer(res, 400, "the file must be sent as text/xml");
        return;
    }
    if (std::optional<std::string> bad = checkLevelText(file->content)) {
        answer(res, 400, "not a level: " + *bad);
        return;
    }
    std::string ownerHash;
    const FormPart* owner = onlyPart(*form, "owner", count);
    if (count > 1) {
        answer(res, 400, "the form may carry one owner field only");
        return;
    }
    if (owner) {
        if (!isValidOwnerToken(owner->content)) {
            answer(res, 400, "the owner token must be 16 to 256 printable characters");
            return;
        }
        ownerHash = hashOwnerToken(owner->content);
    } else {
        ownerHash = anonymousOwnerHash();
    }
    if (store_.upload(*name, ownerHash, file->content, clock_.unixSeconds()) ==
        UploadOutcome::ForeignOwner) {
        ServerLog::line("upload refused: " + *name + " belongs to another owner");
        answer(res, 409,
               "the level name " + *name + " belongs to another player; save it under a new name");
        return;
    }
    ServerLog::line("upload stored: " + *name + " (" + std::to_string(file->content.size()) +
                    " bytes)");
    answerExact(res, "success");
}

void LevelRoutes::registerLevel(const Request& req, Response& res) {
    if (!admit(req, res)) return;
    const auto uname = single(req, "uname");
    const auto levelname = single(req, "levelname");
    const auto emailid = single(req, "emailid");
    if (!uname || !levelname || !emailid) {
        answer(res, 400, "registration needs uname, levelname and emailid once each");
        return;
    }
    const std::optional<std::string> name = canonicalLevelName(*levelname);
    if (!name) {
        answer(res, 400, "bad levelname: use 1 to 64 letters, digits, - or _");
        return;
    }
    if (!isValidUserName(*uname)) {
        answer(res, 400, "bad uname: use at most 32 letters, digits, - or _");
        return;
    }
    if (!isEmailText(*emailid)) {
        answer(res, 400, "bad emailid: at most 254 printable characters without spaces");
        return;
    }
    if (store_.registerLevel(*name, *uname, *emailid, clock_.unixSeconds()) ==
        RegisterOutcome::UnknownLevel) {
        answer(res, 404, "no level " + *name + " has been uploaded; upload it first");
        return;
    }
    answerExact(res, "success");
}

void LevelRoutes::listPage(const Request& req, Response& res) {
    const auto need = single(req, "need");
    const std::optional<std::int64_t> page = need ? pageNumber(*need) : std::nullopt;
    if (!page) {
        answer(res, 400, "need must be a page number (0, 1, 2 ...)");
        return;
    }
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const ListedLevel& level : store_.listPage(*page, kPageSize)) {
        all.push_back({{"uname", level.uname},
                       {"levelname", level.levelname},
                       {"played", std::to_string(level.played)},
                       {"stars", std::to_string(level.stars)}});
    }
    res.status = 200;
    res.body = nlohmann::ordered_json{{"alldata", std::move(all)}}.dump();
    res.contentType = "application/json";
}

void LevelRoutes::dailyChallenge(Response& res) {
    const std::int64_t day = clock_.unixSeconds() / 86400;
    {
        std::lock_guard lock(dailyMutex_);
        if (day == dailyDay_) {
            answerExact(res, dailyName_);
            return;
        }
    }
    const std::optional<std::string> name = store_.dailyLevel(day);
    if (!name) {
        answer(res, 404, "no level has been registered yet");
        return;
    }
    {
        std::lock_guard lock(dailyMutex_);
        dailyDay_ = day;
        dailyName_ = *name;
    }
    answerExact(res, *name);
}

void LevelRoutes::countPlay(const Request& req, Response& res) {
    const auto levelname = single(req, "levelname");
    const std::optional<std::string> name =
        levelname ? canonicalLevelName(*levelname) : std::nullopt;
    if (!name) {
        answer(res, 400, "levelname must be 1 to 64 letters, digits, - or _");
        return;
    }
    if (!store_.countPlay(*name)) {
        answer(res, 404, "no level " + *name + " has been uploaded");
        return;
    }
    answerExact(res, "success");
}

void LevelRoutes::health(Response& res) {
    if (store_.healthy()) {
        answer(res, 200, "ok");
    } else {
        answer(res, 503, "database unavailable");
    }
}

}  // namespace lr::levelserver
