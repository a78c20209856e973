/*
 * Decodes the race service's JSON texts into plain structs. Each decoder parses the text into an
 * object, finds its list by key, then copies every entry through the typed readers text and whole.
 * Decoding is all or nothing: the first missing or mistyped field ends it with a reason in
 * `error`, and no partly filled result reaches the caller. Keys that are not asked for are passed
 * over, so the service may send more than is read here.
 */
#include "race/room_json.h"

#include <nlohmann/json.hpp>

namespace lr {
namespace {

using Json = nlohmann::json;

// Reads `key` of `object` into `out` when it holds the right type; false otherwise.
bool text(const Json& object, const char* key, std::string& out) {
    // Looked up with find because operator[] on a const object requires the key to exist. `out`
    // keeps its old value on failure.
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// The bounds are inclusive. A number written with a fraction, even 2.0, is not an integer to the
// library and is refused.
template <class Int>
bool whole(const Json& object, const char* key, Int& out, Int min, Int max) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    // Compared in 64 bits before narrowing: 4294967296 for a std::uint32_t field is refused, where
    // the cast alone would turn it into 0.
    if (value < static_cast<std::int64_t>(min) || value > static_cast<std::int64_t>(max))
        return false;
    out = static_cast<Int>(value);
    return true;
}

std::optional<Json> parseObject(std::string_view json, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value. A
    // valid text that is not an object, such as "[]", is refused with the same reason.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

// The pointer leads into `object`, so it is good only while that object lives; the decoders keep
// theirs in a local until they return. An empty list is found like any other, and only a missing
// key or another type gives null.
const Json* list(const Json& object, const char* key, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) {
        error = std::string("no \"") + key + "\" list";
        return nullptr;
    }
    return &*it;
}

// May leave `out` partly filled when it returns false, so callers pass a fresh Participant and
// discard it on failure.
bool participant(const Json& p, Participant& out) {
    return p.is_object() && text(p, "participantId", out.participantId) &&
           text(p, "displayName", out.displayName) && text(p, "status", out.status);
}

}  // namespace

std::optional<RoomInfo> decodeRoomJson(std::string_view json, std::string& error) {
    const auto object = parseObject(json, error);
    if (!object) return std::nullopt;
    RoomInfo room;
    // The chain stops at the first field that fails, and the reason does not say which one.
    // `variant` names its type outright because the literal 0 is an int and would clash with
    // std::uint32_t in deduction. A friends code must be present even when it is empty.
    const bool fields = text(*object, "roomId", room.roomId) && text(*object, "code", room.code) &&
                        text(*object, "kind", room.kind) && text(*object, "status", room.status) &&
                        whole(*object, "minToStart", room.minToStart, 0, 64) &&
                        whole(*object, "maxPlayers", room.maxPlayers, 0, 64) &&
                        whole<std::uint32_t>(*object, "variant", room.variant, 0, UINT32_MAX) &&
                        text(*object, "creatorId", room.creatorId);
    if (!fields) {
        error = "a room field is missing or of the wrong type";
        return std::nullopt;
    }
    const Json* people = list(*object, "participants", error);
    // list has already put its reason in `error`.
    if (!people) return std::nullopt;
    for (const Json& p : *people) {
        Participant one;
        // One bad participant refuses the whole room, so a caller never sees a room with players
        // left out.
        if (!participant(p, one)) {
            error = "a participant without id, name and status";
            return std::nullopt;
        }
        room.participants.push_back(std::move(one));
    }
    return room;
}

std::optional<std::vector<InvitationInfo>> decodeInboxJson(std::string_view json,
                                                           std::string& error) {
    const auto object = parseObject(json, error);
    if (!object) return std::nullopt;
    const Json* entries = list(*object, "invitations", error);
    if (!entries) return std::nullopt;
    std::vector<InvitationInfo> out;
    for (const Json& e : *entries) {
        InvitationInfo inv;
        // is_object comes first, so an entry such as a bare number is refused before its fields
        // are looked up.
        if (!e.is_object() || !text(e, "invitationId", inv.invitationId) ||
            !text(e, "inviterName", inv.inviterName)) {
            error = "an invitation without id and inviter";
            return std::nullopt;
        }
        out.push_back(std::move(inv));
    }
    return out;
}

std::optional<std::vector<ScoreInfo>> decodeLeaderboardJson(std::string_view json,
                                                            std::string& error) {
    const auto object = parseObject(json, error);
    if (!object) return std::nullopt;
    const Json* entries = list(*object, "scores", error);
    if (!entries) return std::nullopt;
    std::vector<ScoreInfo> out;
    for (const Json& e : *entries) {
        ScoreInfo s;
        // Scores may be negative, unlike the steps of an achievement.
        if (!e.is_object() || !text(e, "name", s.name) ||
            !whole<std::int64_t>(e, "score", s.score, INT64_MIN, INT64_MAX)) {
            error = "a score line without name and score";
            return std::nullopt;
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<std::vector<AchievementInfo>> decodeAchievementsJson(std::string_view json,
                                                                   std::string& error) {
    const auto object = parseObject(json, error);
    if (!object) return std::nullopt;
    const Json* entries = list(*object, "achievements", error);
    if (!entries) return std::nullopt;
    std::vector<AchievementInfo> out;
    for (const Json& e : *entries) {
        AchievementInfo a;
        // There is no reader for booleans, so the flag is looked up here. For an entry that is not
        // an object, end() is a mere placeholder: the test below stops at is_object before
        // comparing it.
        auto unlocked = e.is_object() ? e.find("unlocked") : e.end();
        // The end() test must precede is_boolean, which dereferences the iterator. A flag written
        // as 0 or 1 is refused.
        if (!e.is_object() || !text(e, "id", a.id) || unlocked == e.end() ||
            !unlocked->is_boolean() || !whole<std::int64_t>(e, "steps", a.steps, 0, INT64_MAX)) {
            error = "an achievement without id, unlocked flag and steps";
            return std::nullopt;
        }
        a.unlocked = unlocked->get<bool>();
        out.push_back(std::move(a));
    }
    return out;
}

}  // namespace lr
