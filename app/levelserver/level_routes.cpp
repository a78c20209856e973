/*
 * Turns each HTTP request into checks on its input, at most a few calls on the LevelStore, and one
 * filled response. handle() wraps route(), which picks a handler by method and path; a handler
 * first asks a rate limiter where it has one, then checks its fields, then calls the store and
 * turns the outcome into a status. Handlers share the limiters, the two top-list caches, the daily
 * pick and the last health result, so requests on different threads meet there. A handler that
 * changes plays, ratings or registrations drops the cached top pages after the store call and
 * before it answers.
 */
#include "app/levelserver/level_routes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>

#include "app/levelserver/level_name.h"
#include "app/levelserver/level_text.h"
#include "app/levelserver/list_page_json.h"
#include "app/levelserver/multipart_form.h"
#include "app/levelserver/owner_token.h"
#include "app/levelserver/server_log.h"

namespace lr::levelserver {

namespace {

// Nine digits keep the page at 999,999,999 at most, so neither the sum in pageNumber() nor that
// page times kPageSize (about 10^11) can overflow 64 bits.
constexpr std::size_t kMaxPageDigits = 9;
constexpr std::size_t kMaxEmailLength = 254;

void answer(HttpResponse& res, int status, const std::string& line) {
    res.status = status;
    res.body = line + "\n";
    res.contentType = "text/plain";
}

// Unlike answer(), this adds no newline: the body goes out exactly as given, as for "success" and
// the daily level's name.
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
    // The pointer returned points into `parts`, so it is good only while that vector lives
    // unchanged. Null covers both a missing and a repeated field; `count` lets the caller tell the
    // two apart.
    const FormPart* found = nullptr;
    count = 0;
    for (const FormPart& part : parts) {
        if (part.name != name) continue;
        ++count;
        found = &part;
    }
    return count == 1 ? found : nullptr;
}

// Takes decimal digits only, so a sign, a blank or an empty text gives nothing. "12" is built as
// 1, then 1 * 10 + 2; leading zeros are allowed, so "007" is page 7.
std::optional<std::int64_t> pageNumber(const std::string& text) {
    if (text.empty() || text.size() > kMaxPageDigits) return std::nullopt;
    std::int64_t page = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        page = page * 10 + (c - '0');
    }
    return page;
}

// An empty text passes, so a player need not give an address. Bytes above 127 fail whether char is
// signed (they are negative, below the blank) or unsigned (they are above '~').
bool isEmailText(const std::string& text) {
    if (text.size() > kMaxEmailLength) return false;
    for (char c : text) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

// One IPv6 subscriber holds a whole /64 and can send from any address in it, so the limits
// count the /64 as one client; IPv4 addresses (also IPv4-mapped ones) count as they are.
std::string limitKey(const std::string& address) {
    in6_addr v6{};
    // Text without a colon, or text that does not parse as IPv6, is used as the key unchanged, so
    // a strange address still gets a limit of its own.
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &v6) != 1 ||
        IN6_IS_ADDR_V4MAPPED(&v6))
        return address;
    // Clears the last 8 of the 16 bytes, the part a subscriber can vary. 2001:db8:1:2:3:4:5:6
    // becomes 2001:db8:1:2::, and the key is "2001:db8:1:2::/64".
    std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), std::uint8_t{0});
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + "/64";
}

// Parameters after the first semicolon are ignored: "text/xml; charset=utf-8" is compared as
// "text/xml". Without a semicolon find() gives npos and substr() keeps the whole text. A part sent
// with no type is accepted; otherwise the spelling must match exactly, case included.
bool isXmlType(const std::string& contentType) {
    const std::string type = contentType.substr(0, contentType.find(';'));
    return type.empty() || type == "text/xml" || type == "application/xml";
}

}  // namespace

// The day and the timestamps need the wall clock, while the limiters and caches measure spans,
// which must not jump when the system time is set; hence two different clocks.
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

// The store is held by reference and must outlive the routes; the config is copied. The paths are
// built once here by plain joining, so basePath has to bring its own closing slash.
LevelRoutes::LevelRoutes(LevelStore& store, const ServerConfig& config, ServerClock clock)
    : store_(store),
      config_(config),
      clock_(std::move(clock)),
      limiter_(config.uploadsPerMinute, config.uploadBurst),
      fetchLimiter_(config.fetchesPerMinute, config.fetchBurst),
      playLimiter_(config.playsPerMinute, config.playBurst),
      missLimiter_(config.missesPerMinute, config.missBurst),
      uploadPath_(config.basePath + "uploadxml.php"),
      registerPath_(config.basePath + "register.php"),
      listPath_(config.basePath + "list_new.php"),
      topPath_(config.basePath + "list_top.php"),
      ratePath_(config.basePath + "rate.php"),
      dailyPath_(config.basePath + "dailychanllenge.php") {}

void LevelRoutes::handle(const Request& req, Response& res) {
    try {
        route(req, res);
    } catch (const std::exception& e) {
        // Logs the path without the query, which can hold e-mail fields and owner tokens. answer()
        // then replaces status, body and type, so a response that a handler had half filled, such
        // as the 200 set early in listPage(), does not go out.
        ServerLog::line("error: " + req.method + " " + req.path + ": " + e.what());
        answer(res, 500, "internal error; the request changed nothing");
    }
}

// LevelServer hands this to the HTTP layer as its test for writing requests. It goes by path
// alone, so a request that route() will answer 404 for its method may also count as a write. A new
// handler that writes needs its path added here.
bool LevelRoutes::writes(const Request& req) const {
    // The daily pick writes once a day; the rest of its calls are answered from memory.
    return req.path == uploadPath_ || req.path == registerPath_ || req.path == ratePath_ ||
           req.path == config_.playedPath;
}

// HEAD runs the same handlers as GET, including their effects on the store. A POST to a path other
// than the upload is 404, and 405 is kept for the remaining methods.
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

// True means that a handler has filled the response, even with an error; false leaves the 404 to
// route(). The play-count path is compared first because it is configured separately and may lie
// inside or outside basePath.
bool LevelRoutes::routeGet(const Request& req, Response& res) {
    const std::string& path = req.path;
    if (path == config_.playedPath) {
        countPlay(req, res);
    } else if (path == "/healthz") {
        health(res);
    } else if (path.starts_with(config_.basePath)) {
        // What follows basePath: with a base of "/x/", the path "/x/ab.xml" leaves "ab.xml" for
        // fetchLevel().
        const std::string rest = path.substr(config_.basePath.size());
        if (path == registerPath_) {
            registerLevel(req, res);
        } else if (path == listPath_) {
            listPage(req, res, ListOrder::Newest);
        } else if (path == topPath_) {
            listPage(req, res, ListOrder::Top);
        } else if (path == ratePath_) {
            rateLevel(req, res);
        } else if (path == dailyPath_) {
            dailyChallenge(res);
        } else if (rest.ends_with(".xml")) {
            fetchLevel(req, rest, res);
        } else {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

void LevelRoutes::fetchLevel(const Request& req, const std::string& fileName, Response& res) {
    if (!admitRead(req, res, fetchLimiter_)) return;
    const std::optional<std::string> name = levelNameFromFileName(fileName);
    if (!name) {
        answer(res, 400, "bad level name: use 1 to 64 letters, digits, - or _ before .xml");
        return;
    }
    std::optional<std::string> text = store_.latestText(*name);
    if (!text) {
        // Only a well-formed name that the store lacks draws on the miss budget; a malformed one
        // was answered 400 above without reaching the store.
        countMiss(req);
        answer(res, 404, "no level " + *name + " has been uploaded");
        return;
    }
    res.status = 200;
    res.body = std::move(*text);
    res.contentType = "text/xml";
}

// Uploads, registrations and ratings all draw on this one limiter, so they share a budget per
// address. On false the 429 is already in `res` and the caller must return at once.
bool LevelRoutes::admit(const Request& req, Response& res) {
    const std::string address = clientAddress(req);
    if (limiter_.allow(address, clock_.steadyMs())) return true;
    ServerLog::line("rate limit: " + address + " " + req.path);
    answer(res, 429, "too many uploads and registrations from this address; wait a minute");
    return false;
}

bool LevelRoutes::admitRead(const Request& req, Response& res, RateLimiter& limiter) {
    const std::string address = clientAddress(req);
    const std::int64_t now = clock_.steadyMs();
    // The miss budget is tested before a read token is taken. A client that has used it up is
    // refused for existing levels too, until tokens return; the drawing itself is done by
    // countMiss() after a 404.
    if (!missLimiter_.hasToken(address, now)) {
        ServerLog::line("rate limit (misses): " + address + " " + req.path);
        answer(res, 429, "too many requests for levels that do not exist; wait a minute");
        return false;
    }
    if (limiter.allow(address, now)) return true;
    ServerLog::line("rate limit (reads): " + address + " " + req.path);
    answer(res, 429, "too many requests from this address; wait a minute");
    return false;
}

void LevelRoutes::countMiss(const Request& req) {
    // The result is ignored on purpose: this request is answered 404 either way, and the token
    // drawn counts against the next admitRead() from the same address.
    missLimiter_.allow(clientAddress(req), clock_.steadyMs());
}

std::string LevelRoutes::clientAddress(const Request& req) const {
    std::string address = req.remoteAddr;
    // Behind a proxy every peer is the proxy; only its own word (from loopback) is taken.
    if (config_.behindProxy && (address == "127.0.0.1" || address == "::1")) {
        // A header that is missing, empty or longer than 45 characters leaves the loopback address
        // as the key, so such requests share one budget.
        if (auto real = req.header("X-Real-IP"); real && !real->empty() && real->size() <= 45)
            address = std::string(*real);
    }
    return limitKey(address);
}

bool LevelRoutes::diskHasRoom() const {
    // With PostgreSQL the data is not in dataDir, so its free space says nothing; a minimum of 0
    // or less turns the check off.
    if (!config_.db.empty() || config_.minFreeDiskBytes <= 0) return true;
    struct statvfs fs {};
    // A failed query counts as no room, which makes health() report 503 rather than guess.
    if (statvfs(config_.dataDir.c_str(), &fs) != 0) return false;
    // Blocks open to unprivileged processes times the fragment size: 1000 blocks of 4096 bytes are
    // 4,096,000 bytes. Both factors are widened first so that the product is computed in 64 bits.
    const auto free =
        static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
    return free >= config_.minFreeDiskBytes;
}

void LevelRoutes::upload(const Request& req, Response& res) {
    // The token is taken before the form is parsed, so malformed uploads use up the budget as
    // well.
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
    // The size is tested before the content, so checkLevelText() never has to work through an
    // oversized text.
    if (file->content.size() > kMaxLevelTextBytes) {
        answer(res, 413, "level text too large: at most 256 KiB");
        return;
    }
    if (!isXmlType(file->contentType)) {
        answer(res, 400, "the file must be sent as text/xml");
        return;
    }
    // checkLevelText() returns the complaint, so an empty optional means the text is accepted.
    if (std::optional<std::string> bad = checkLevelText(file->content)) {
        answer(res, 400, "not a level: " + *bad);
        return;
    }
    std::string ownerHash;
    const FormPart* owner = onlyPart(*form, "owner", count);
    // onlyPart() gives null for two owner fields as it does for none. Without this test on
    // `count`, a form with two tokens would be stored as an anonymous upload.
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
        // An upload without a token still needs an owner value for the store; its
        // kAnonymousOwnerPrefix is what lets mayRegister() accept a registration from anyone.
        ownerHash = anonymousOwnerHash();
    }
    const UploadOutcome outcome =
        store_.upload(*name, ownerHash, file->content, clock_.unixSeconds(), config_.maxOwnerBytes);
    if (outcome == UploadOutcome::ForeignOwner) {
        ServerLog::line("upload refused: " + *name + " belongs to another owner");
        answer(res, 409,
               "the level name " + *name + " belongs to another player; save it under a new name");
        return;
    }
    if (outcome == UploadOutcome::OwnerFull) {
        ServerLog::line("upload refused: " + *name + ": its owner's storage is full");
        answer(res, 507, "your levels fill the storage this server gives one player");
        return;
    }
    ServerLog::line("upload stored: " + *name + " (" + std::to_string(file->content.size()) +
                    " bytes)");
    // No cache is dropped here: the lists hold registered levels, and a new revision changes
    // neither plays, ratings nor place.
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
        answer(res, 400, "bad uname: use at most 32 letters, digits, blanks, - or _");
        return;
    }
    if (!isEmailText(*emailid)) {
        answer(res, 400, "bad emailid: at most 254 printable characters without spaces");
        return;
    }
    // Stays empty when no token was sent, which the store reads as "none brought". An anonymous
    // hash as in upload() would be wrong here, since it would be presented as a token's hash.
    std::string ownerHash;
    if (req.paramCount("owner") > 1) {
        answer(res, 400, "a registration may carry one owner token only");
        return;
    }
    if (req.paramCount("owner") == 1) {
        const std::string token = req.param("owner");
        if (!isValidOwnerToken(token)) {
            answer(res, 400, "the owner token must be 16 to 256 printable characters");
            return;
        }
        ownerHash = hashOwnerToken(token);
    }
    const RegisterOutcome outcome =
        store_.registerLevel(*name, *uname, *emailid, clock_.unixSeconds(), ownerHash);
    if (outcome == RegisterOutcome::UnknownLevel) {
        answer(res, 404, "no level " + *name + " has been uploaded; upload it first");
        return;
    }
    if (outcome == RegisterOutcome::ForeignOwner) {
        ServerLog::line("registration refused: " + *name + " was uploaded by another owner");
        answer(res, 403, "the level " + *name + " was uploaded by another player");
        return;
    }
    // A first registration adds a level and can shift where every later page begins, so the page
    // starts are dropped along with the pages.
    topPages_.invalidate();
    topStarts_.invalidate();
    answerExact(res, "success");
}

void LevelRoutes::listPage(const Request& req, Response& res, ListOrder order) {
    const auto need = single(req, "need");
    const std::optional<std::int64_t> page = need ? pageNumber(*need) : std::nullopt;
    if (!page) {
        answer(res, 400, "need must be a page number (0, 1, 2 ...)");
        return;
    }
    res.status = 200;
    res.contentType = "application/json";
    // Only the top list is cached; the newest list is read from the store each time.
    const bool cached = order == ListOrder::Top;
    const std::int64_t now = clock_.steadyMs();
    if (cached) {
        if (std::optional<std::string> body = topPages_.find(*page, now)) {
            res.body = std::move(*body);
            return;
        }
    }
    // Read before the store is queried, so that offer() can tell when an invalidate() came in
    // between. Read afterwards, a page built from old data could be kept as if it were fresh.
    const std::uint64_t generation = topPages_.generation();
    res.body =
        listPageJson(cached ? topPage(*page, now) : store_.listPage(*page, kPageSize, order));
    if (cached) topPages_.offer(*page, res.body, now, generation);
}

// Page 0 needs no start key and skips the walk. For the others, page 3 starts at the 301st level,
// whose key comes from topStarts_; the lambda supplies the walk when the starts must be read anew.
// No start means the page lies past the end and gives an empty list, not an error.
std::vector<ListedLevel> LevelRoutes::topPage(std::int64_t page, std::int64_t nowMs) {
    if (page == 0) return store_.listPage(0, kPageSize, ListOrder::Top);
    const std::optional<TopListKey> start =
        topStarts_.startOf(page, nowMs, [this] { return store_.topPageStarts(kPageSize); });
    if (!start) return {};
    return store_.topListFrom(*start, kPageSize);
}

void LevelRoutes::rateLevel(const Request& req, Response& res) {
    if (!admit(req, res)) return;
    const auto levelname = single(req, "levelname");
    const auto stars = single(req, "stars");
    // The token is required here, unlike in an upload, because the store keeps one rating per
    // owner and level.
    const auto token = single(req, "owner");
    if (!levelname || !stars || !token) {
        answer(res, 400, "a rating needs levelname, stars and owner once each");
        return;
    }
    const std::optional<std::string> name = canonicalLevelName(*levelname);
    if (!name) {
        answer(res, 400, "bad levelname: use 1 to 64 letters, digits, - or _");
        return;
    }
    // Exactly one character from '1' to '5', so "10" and "05" fail and the subtraction below turns
    // '3' into 3.
    if (stars->size() != 1 || (*stars)[0] < '1' || (*stars)[0] > '5') {
        answer(res, 400, "stars must be 1, 2, 3, 4 or 5");
        return;
    }
    if (!isValidOwnerToken(*token)) {
        answer(res, 400, "the owner token must be 16 to 256 printable characters");
        return;
    }
    if (store_.rate(*name, hashOwnerToken(*token), (*stars)[0] - '0') ==
        RateOutcome::UnknownLevel) {
        answer(res, 404, "no level " + *name + " has been uploaded");
        return;
    }
    // The page starts are kept: they may be a second old, and topListFrom() reads from where a key
    // stood when its level has moved since.
    topPages_.invalidate();
    answerExact(res, "success");
}

void LevelRoutes::dailyChallenge(Response& res) {
    // Whole UTC days since 1970: second 90000 gives day 1. The initial dailyDay_ of -1 cannot
    // match a present day, so the first call goes to the store.
    const std::int64_t day = clock_.unixSeconds() / 86400;
    {
        std::lock_guard lock(dailyMutex_);
        if (day == dailyDay_) {
            answerExact(res, dailyName_);
            return;
        }
    }
    // The store is asked without the lock, so a slow lookup does not hold up other threads. Two
    // threads may both ask, but the store gives them the same name for a day. An empty result is
    // not kept, so the pick appears soon after the first registration.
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
    if (!admitRead(req, res, playLimiter_)) return;
    const auto levelname = single(req, "levelname");
    // A missing or repeated levelname ends in the same 400 as a malformed one.
    const std::optional<std::string> name =
        levelname ? canonicalLevelName(*levelname) : std::nullopt;
    if (!name) {
        answer(res, 400, "levelname must be 1 to 64 letters, digits, - or _");
        return;
    }
    if (!store_.countPlay(*name)) {
        countMiss(req);
        answer(res, 404, "no level " + *name + " has been uploaded");
        return;
    }
    topPages_.invalidate();
    answerExact(res, "success");
}

void LevelRoutes::health(Response& res) {
    // Held through the probe itself, so that callers arriving together wait for one check and
    // share its result.
    std::lock_guard lock(healthMutex_);
    const std::int64_t now = clock_.steadyMs();
    // Negative means never checked. After a check at 5000 ms, a call at 5999 repeats the kept
    // result and one at 6000 checks again.
    if (healthCheckedMs_ < 0 || now - healthCheckedMs_ >= 1000) {
        // The disk is looked at first, so a nearly full one is reported without the test write. If
        // healthy() throws, the time below stays unset and the next call tries again.
        healthOk_ = diskHasRoom() && store_.healthy();
        healthCheckedMs_ = now;
    }
    if (healthOk_) {
        answer(res, 200, "ok");
    } else {
        answer(res, 503, "database unavailable: it cannot be written or its disk is nearly full");
    }
}

}  // namespace lr::levelserver
