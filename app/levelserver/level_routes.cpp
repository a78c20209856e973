#include "app/levelserver/level_routes.h"

#include <httplib.h>

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/levelserver/level_name.h"
#include "app/levelserver/level_text.h"
#include "app/levelserver/owner_token.h"
#include "app/levelserver/server_log.h"

namespace lr::levelserver {

namespace {

constexpr std::size_t kMaxPageDigits = 9;
constexpr std::size_t kMaxEmailLength = 254;

void answer(httplib::Response& res, int status, const std::string& line) {
    res.status = status;
    res.set_content(line + "\n", "text/plain");
}

void answerExact(httplib::Response& res, const std::string& body) {
    res.status = 200;
    res.set_content(body, "text/plain");
}

// One query parameter that must be there exactly once.
std::optional<std::string> single(const httplib::Request& req, const char* key) {
    if (req.get_param_value_count(key) != 1) return std::nullopt;
    return req.get_param_value(key);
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

void LevelRoutes::install(httplib::Server& server) {
    // GETs are answered before httplib's regex routing: the paths are fixed strings, and the
    // level fetch is the hot path. A GET that carries a body falls through to the regular
    // handler so httplib reads (and discards) the body and the connection stays in step.
    server.set_pre_routing_handler([this](const Request& req, Response& res) {
        const bool get = req.method == "GET" || req.method == "HEAD";
        if (!get || req.has_header("Content-Length") || req.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        if (!routeGet(req, res)) answer(res, 404, "not found");
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Get(".*", [this](const Request& req, Response& res) {
        if (!routeGet(req, res)) answer(res, 404, "not found");
    });
    server.Post(".*", [this](const Request& req, Response& res) {
        if (req.path == uploadPath_) {
            upload(req, res);
        } else {
            answer(res, 404, "not found");
        }
    });
    server.set_error_handler([](const Request&, Response& res) {
        if (!res.body.empty()) return;
        if (res.status == 413) {
            answer(res, 413, "request too large: a level text may be at most 256 KiB");
        } else {
            answer(res, res.status, "request refused with status " + std::to_string(res.status));
        }
    });
    server.set_exception_handler([](const Request& req, Response& res, std::exception_ptr ep) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        ServerLog::line("error: " + req.method + " " + req.path + ": " + what);
        answer(res, 500, "internal error; the request changed nothing");
    });
    if (config_.accessLog) {
        // The path only: query strings carry e-mail fields, and bodies carry owner tokens.
        server.set_logger([](const Request& req, const Response& res) {
            ServerLog::line(req.remote_addr + " " + req.method + " " + req.path + " " +
                            std::to_string(res.status) + " " + std::to_string(res.body.size()));
        });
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
    res.set_content(std::move(*text), "text/xml");
}

bool LevelRoutes::admit(const Request& req, Response& res) {
    if (limiter_.allow(req.remote_addr, clock_.steadyMs())) return true;
    ServerLog::line("rate limit: " + req.remote_addr + " " + req.path);
    answer(res, 429, "too many uploads and registrations from this address; wait a minute");
    return false;
}

void LevelRoutes::upload(const Request& req, Response& res) {
    if (!admit(req, res)) return;
    if (!req.is_multipart_form_data()) {
        answer(res, 400, "an upload must be a multipart form");
        return;
    }
    if (req.files.count("action") != 1 || req.get_file_value("action").content != "Upload Data") {
        answer(res, 400, "the form needs the field action with the value Upload Data");
        return;
    }
    if (req.files.count("fileUpload") != 1) {
        answer(res, 400, "the form needs exactly one file field fileUpload");
        return;
    }
    const httplib::MultipartFormData file = req.get_file_value("fileUpload");
    const std::optional<std::string> name = levelNameFromFileName(file.filename);
    if (!name) {
        answer(res, 400, "bad file name: use 1 to 64 letters, digits, - or _ followed by .xml");
        return;
    }
    if (file.content.size() > kMaxLevelTextBytes) {
        answer(res, 413, "level text too large: at most 256 KiB");
        return;
    }
    if (!isXmlType(file.content_type)) {
        answer(res, 400, "the file must be sent as text/xml");
        return;
    }
    if (std::optional<std::string> bad = checkLevelText(file.content)) {
        answer(res, 400, "not a level: " + *bad);
        return;
    }
    std::string ownerHash;
    const std::size_t owners = req.files.count("owner");
    if (owners > 1) {
        answer(res, 400, "the form may carry one owner field only");
        return;
    }
    if (owners == 1) {
        const std::string token = req.get_file_value("owner").content;
        if (!isValidOwnerToken(token)) {
            answer(res, 400, "the owner token must be 16 to 256 printable characters");
            return;
        }
        ownerHash = hashOwnerToken(token);
    } else {
        ownerHash = anonymousOwnerHash();
    }
    if (store_.upload(*name, ownerHash, file.content, clock_.unixSeconds()) ==
        UploadOutcome::ForeignOwner) {
        ServerLog::line("upload refused: " + *name + " belongs to another owner");
        answer(res, 409,
               "the level name " + *name + " belongs to another player; save it under a new name");
        return;
    }
    ServerLog::line("upload stored: " + *name + " (" + std::to_string(file.content.size()) +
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
    res.set_content(nlohmann::ordered_json{{"alldata", std::move(all)}}.dump(), "application/json");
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
