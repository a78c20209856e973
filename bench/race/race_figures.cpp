/*
 * Measures how truly networked games drew each other's riders. readTrace and readOutcome turn one
 * game's trace and printed output into plain data, and judge combines these for one race. It hands
 * the traces to drawnError, which finds the game that owns a drawn rider and asks whereAt for that
 * rider's real place at the same clock time. figuresLine judges every race and pools the samples
 * into one closing line. The comparison rests on all traces sharing one clock and on each trace
 * being in time order.
 */
#include "bench/race/race_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace lr::bench {

namespace {

// A finished rider stands at the line; the others' games may draw it riding on until its
// finish reaches them, which takes well under this on the slowest link measured.
constexpr double kHoldAtFinishSeconds = 1.0;
// Samples are a frame apart; a longer gap is a stall of that game, not a place to guess.
constexpr double kLongestGapSeconds = 0.5;
// A rider this far along from where its trace began has left the line.
constexpr float kMovedOff = 0.5f;

// Cuts from the mark to the end, so "Rider 1 (you)" becomes "Rider 1", the key under which the
// other games list that rider. A name without the mark comes back unchanged.
std::string withoutYou(std::string name) {
    if (const auto you = name.find(" (you)"); you != std::string::npos) name.erase(you);
    return name;
}

}  // namespace

// Samples are kept in the order of the lines and are not sorted here, while whereAt searches them
// by time, so the trace has to be written in time order.
GameTrace readTrace(std::istream& in) {
    GameTrace trace;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double seconds = 0;
        std::string kind, id;
        // A blank line or one with fewer than three fields is counted and skipped, so a line cut
        // short does not cost the rest of the trace.
        if (!(fields >> seconds >> kind >> id)) {
            ++trace.unreadLines;
            continue;
        }
        // Handled before the coordinates are read, because a correction carries a single number
        // where the other kinds carry three. Its id is read only to get past it.
        if (kind == "correction") {
            float d = 0;
            if (fields >> d) {
                trace.corrections.push_back(d);
            } else {
                ++trace.unreadLines;
            }
            continue;
        }
        TraceSample s{seconds, {}};
        // An unknown kind is counted as unread even when its three numbers parse.
        if (!(fields >> s.at.x >> s.at.y >> s.at.z) || (kind != "own" && kind != "drawn")) {
            ++trace.unreadLines;
            continue;
        }
        if (kind == "own") {
            trace.ownId = id;
            trace.own.push_back(s);
        } else {
            trace.drawn[id].push_back(s);
        }
    }
    return trace;
}

// Needs `own` in ascending time. The two early checks leave only times from the first sample up
// to, but not including, the last, which the search below relies on.
std::optional<glm::vec3> whereAt(const std::vector<TraceSample>& own, double seconds,
                                 double holdSeconds) {
    if (own.empty() || seconds < own.front().seconds) return std::nullopt;
    // Using >= sends the exact time of the last sample this way too, so even a hold of 0 still
    // answers for that moment.
    if (seconds >= own.back().seconds) {
        if (seconds - own.back().seconds > holdSeconds) return std::nullopt;
        return own.back().at;
    }
    // Finds the first sample strictly later than `seconds`. It cannot be end(), as the last sample
    // is later, nor begin(), as the first is not, so the element before it exists.
    const auto after =
        std::upper_bound(own.begin(), own.end(), seconds,
                         [](double s, const TraceSample& sample) { return s < sample.seconds; });
    const TraceSample& b = *after;
    const TraceSample& a = *(after - 1);
    if (b.seconds - a.seconds > kLongestGapSeconds) return std::nullopt;
    const double span = b.seconds - a.seconds;
    // The share of the way from a to b: with samples at 10.0 and 10.2, a time of 10.05 gives 0.25,
    // a quarter of the step.
    const float f = span > 0 ? static_cast<float>((seconds - a.seconds) / span) : 0.0f;
    return a.at + (b.at - a.at) * f;
}

double letGoAt(const std::vector<TraceSample>& own) {
    // Before the countdown lets it go a rider stands on the line, and each game lines the
    // riders up its own way (its own player in the middle): that is not the network's doing.
    if (own.empty()) return 0;
    // Trails one sample behind the test below, so the answer is the last sample before the move
    // and not the first one after it.
    double standing = own.front().seconds;
    for (const TraceSample& s : own) {
        // Only z counts as progress, in either direction. With z at 0, 0.1, 0.4 and 0.7 at seconds
        // 1, 2, 3 and 4, the sample at 4 is the first past 0.5 and the answer is 3.
        if (std::abs(s.at.z - own.front().at.z) > kMovedOff) return standing;
        standing = s.seconds;
    }
    return own.front().seconds;  // it never rode: every sample counts
}

// Every distance runs from a drawn sample to the owner's interpolated path, so the games need not
// have sampled at the same moments.
DrawnError drawnError(const std::vector<GameTrace>& games) {
    DrawnError e;
    for (const GameTrace& seer : games) {
        for (const auto& [id, seen] : seer.drawn) {
            // The seer is ruled out by address, so a rider is never measured against the trace of
            // the game that drew it.
            const auto rider = std::find_if(games.begin(), games.end(), [&](const GameTrace& g) {
                return &g != &seer && g.ownId == id;
            });
            if (rider == games.end()) continue;  // a computer rider, or a game not traced
            const double letGo = letGoAt(rider->own);
            for (const TraceSample& s : seen) {
                if (s.seconds < letGo) continue;
                // A game that lost its connection gets no hold, so samples drawn after its last
                // own sample are dropped instead of being measured against a stale place.
                const auto truth = whereAt(rider->own, s.seconds,
                                           rider->endsAtFinish ? kHoldAtFinishSeconds : 0.0);
                if (!truth) continue;
                const float d = glm::length(s.at - *truth);
                e.largest = std::max(e.largest, d);
                // whereAt gave a place, so the owner has at least one sample. Later times fall in
                // the hold after the finish and count towards `largest` only.
                if (s.seconds <= rider->own.back().seconds)
                    e.largestRacing = std::max(e.largestRacing, d);
                e.distances.push_back(d);
                // An offset of (3, 4, 0) adds 5 to the distances, 3 along the ground and 4 in
                // height. The three lists grow together, so one index means one sample in each.
                const glm::vec3 off = s.at - *truth;
                e.alongGround.push_back(std::hypot(off.x, off.z));
                e.height.push_back(std::abs(off.y));
            }
        }
    }
    return e;
}

GameOutcome readOutcome(const std::string& programOutput) {
    GameOutcome o;
    // Searches from the back so that the last summary wins. It matches the text exactly, so
    // "scenes" has to stay the first key of the printed object.
    const auto start = programOutput.rfind("{\"scenes\"");
    if (start == std::string::npos) return o;
    // Without a closing newline `end` is npos, and substr then takes everything up to the end of
    // the output.
    const auto end = programOutput.find('\n', start);
    // With exceptions turned off, a broken line yields a discarded value, which the is_object test
    // below turns away.
    const nlohmann::json s =
        nlohmann::json::parse(programOutput.substr(start, end - start), nullptr, false);
    if (!s.is_object()) return o;
    o.summary = true;
    if (!s.contains("race") || !s["race"].is_object()) return o;
    const nlohmann::json& race = s["race"];
    o.connectionLost = race.value("connection_lost", false);
    o.kind = race.value("kind", "");
    o.largestCorrection = race.value("largest_correction", 0.0f);
    // When both keys are present the second one wins. With neither, the field stays empty, which
    // figuresLine tells apart from a step of 0.
    for (const char* key : {"max_correction_step", "largest_correction_step"}) {
        if (race.contains(key) && race[key].is_number())
            o.largestCorrectionStep = race[key].get<float>();
    }
    if (!race.contains("riders") || !race["riders"].is_array()) return o;
    o.raced = true;
    for (const nlohmann::json& r : race["riders"]) {
        if (!r.is_object()) continue;
        o.places[withoutYou(r.value("name", ""))] = r.value("place", 0);
        o.someoneFinished = o.someoneFinished || r.value("finished", false);
    }
    return o;
}

RaceVerdict judge(const RaceRun& race) {
    RaceVerdict v;
    const auto& games = race.outcomes;
    // Copied because endsAtFinish is filled in from the outcomes; traces and outcomes belong
    // together by index.
    std::vector<GameTrace> traces = race.traces;
    for (std::size_t i = 0; i < traces.size() && i < games.size(); ++i)
        traces[i].endsAtFinish = games[i].raced && !games[i].connectionLost;
    v.drawn = drawnError(traces);
    // all_of is true for an empty range, so without this return a race with no games would count
    // as both finished and failed.
    if (games.empty()) return v;
    v.failedOnEverySide = std::all_of(games.begin(), games.end(),
                                      [](const GameOutcome& g) { return g.connectionLost; });
    // Against computer riders a game found no other host in time: not a race between them.
    v.finished = std::all_of(games.begin(), games.end(), [](const GameOutcome& g) {
        return g.raced && !g.connectionLost && g.someoneFinished && g.kind != "computer";
    });
    // Starting from `finished` means places can agree only in a finished race, so figuresLine
    // never counts more agreed races than finished ones.
    v.placesAgree = v.finished;
    for (const GameOutcome& a : games) {
        for (const GameOutcome& b : games) {
            std::set<std::string> namesA, namesB;
            for (const auto& [name, place] : a.places) namesA.insert(name);
            for (const auto& [name, place] : b.places) namesB.insert(name);
            // Four games make two quick races of two: only games of one race must agree.
            if (namesA == namesB && a.places != b.places) v.placesAgree = false;
        }
    }
    return v;
}

// Takes its own copy, since sorting the caller's list would break the shared index order of the
// DrawnError lists.
float percentile(std::vector<float> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For ten values, p50 gives rank 5 and p99 rounds 9.9 up to 10, the largest. p = 0 gives rank
    // 0, which the clamp lifts to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Percentiles are taken over the samples of all races together, so a race with more samples weighs
// more than a short one.
std::string figuresLine(const std::vector<RaceRun>& races) {
    int finished = 0, failed = 0, agreed = 0;
    float largest = 0, largestRacing = 0, largestCorrection = 0;
    std::optional<float> largestStep;
    std::vector<float> corrections, drawn, alongGround, height;
    for (const RaceRun& race : races) {
        const RaceVerdict v = judge(race);
        finished += v.finished;
        failed += v.failedOnEverySide;
        agreed += v.placesAgree;
        largest = std::max(largest, v.drawn.largest);
        largestRacing = std::max(largestRacing, v.drawn.largestRacing);
        drawn.insert(drawn.end(), v.drawn.distances.begin(), v.drawn.distances.end());
        alongGround.insert(alongGround.end(), v.drawn.alongGround.begin(),
                           v.drawn.alongGround.end());
        height.insert(height.end(), v.drawn.height.begin(), v.drawn.height.end());
        for (const GameTrace& t : race.traces)
            corrections.insert(corrections.end(), t.corrections.begin(), t.corrections.end());
        for (const GameOutcome& g : race.outcomes) {
            largestCorrection = std::max(largestCorrection, g.largestCorrection);
            if (g.largestCorrectionStep)
                largestStep = std::max(largestStep.value_or(0.0f), *g.largestCorrectionStep);
        }
    }
    char text[512];
    std::snprintf(text, sizeof text,
                  "races finished %d of %zu, drawn error at most %.2f (%.2f while racing, "
                  "p50 %.2f, p99 %.2f; along the ground p99 %.2f, height p99 %.2f), "
                  "corrections p99 %.2f (largest %.2f over %zu syncs)",
                  finished, races.size(), static_cast<double>(largest),
                  static_cast<double>(largestRacing), static_cast<double>(percentile(drawn, 50)),
                  static_cast<double>(percentile(drawn, 99)),
                  static_cast<double>(percentile(alongGround, 99)),
                  static_cast<double>(percentile(height, 99)),
                  static_cast<double>(percentile(corrections, 99)),
                  static_cast<double>(largestCorrection), corrections.size());
    std::string line = text;
    // Left out unless at least one game reported a step, so the absence of the figure is not
    // printed as 0.
    if (largestStep) {
        std::snprintf(text, sizeof text, ", largest correction in one frame %.2f",
                      static_cast<double>(*largestStep));
        line += text;
    }
    if (failed > 0) line += ", failure path on every side in " + std::to_string(failed);
    // Places are compared where a race reached them; a race that did not is counted above.
    if (finished == 0) {
        line += ", no race reached its places";
    } else if (agreed == finished) {
        line += ", every game agreed on the places";
    } else {
        // With 5 races finished and 3 agreed, this reads "places differed in 2 of 5".
        line += ", places differed in " + std::to_string(finished - agreed) + " of " +
                std::to_string(finished);
    }
    return line;
}

}  // namespace lr::bench
