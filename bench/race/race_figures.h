#pragma once

#include <glm/vec3.hpp>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lr::bench {

/// Where one rider stood at one moment of the machine's monotonic clock.
struct TraceSample {
    double seconds = 0;
    glm::vec3 at{0.0f};
};

/// One game's --race-trace: its own rider as it really went, each remote rider as this game
/// drew it, and the size of every position sync it applied.
struct GameTrace {
    std::string ownId;
    std::vector<TraceSample> own;
    std::map<std::string, std::vector<TraceSample>> drawn;
    std::vector<float> corrections;
    int unreadLines = 0;
    /// Its race ended at the finish: the rider then stood at the line. A game that left the
    /// race on a failure says nothing of where its rider went after its last sample.
    bool endsAtFinish = true;
};

GameTrace readTrace(std::istream& in);

/// Where the rider of `own` was at `seconds`, between the two samples around it; after the
/// last sample it stands where it stopped for `holdSeconds` (a finished rider waits at the
/// line while the others still draw it riding). Nothing outside that, or across a gap in
/// the samples longer than half a second.
std::optional<glm::vec3> whereAt(const std::vector<TraceSample>& own, double seconds,
                                 double holdSeconds);

struct DrawnError {
    /// The largest distance between where a game drew a remote rider and where it was.
    float largest = 0;
    /// The same while that rider was still racing in its own game (its finish left out).
    float largestRacing = 0;
    /// Every distance laid, in no order: for its percentiles.
    std::vector<float> distances;
    /// The same distances split: across the ground (x and z) and in height (y), in the same
    /// order, so a lag along the road and a flight drawn wrong are told apart.
    std::vector<float> alongGround;
    std::vector<float> height;
};

/// When the rider of `own` left the line: the time of its last sample still standing where its
/// trace began (its first sample when it never rode).
double letGoAt(const std::vector<TraceSample>& own);

/// Lays every drawn sample of every game against the own samples of the game whose rider it
/// is, matched by the clock (held at the line for a while after a finish), from the moment
/// that rider left the line: before it, each game lines the riders up its own way.
DrawnError drawnError(const std::vector<GameTrace>& games);

/// How one game's race ended, from the last JSON line it printed with --summary.
struct GameOutcome {
    bool summary = false;  ///< a summary line was found
    bool raced = false;    ///< it reached the results of a race
    bool connectionLost = false;
    std::string kind;
    /// Place by rider name, the own rider's " (you)" left off.
    std::map<std::string, int> places;
    bool someoneFinished = false;
    float largestCorrection = 0;
    /// The largest move a correction made of a drawn rider in one frame, when the game says.
    std::optional<float> largestCorrectionStep;
};

GameOutcome readOutcome(const std::string& programOutput);

/// One race: the games that took part in it, each with its trace and its outcome.
struct RaceRun {
    std::vector<GameTrace> traces;
    std::vector<GameOutcome> outcomes;
};

struct RaceVerdict {
    /// Every game reached the results of a race among the hosts only, and someone finished.
    bool finished = false;
    /// Every game came to the failure pop-up (the connection was lost).
    bool failedOnEverySide = false;
    /// Games racing the same riders listed the same places.
    bool placesAgree = false;
    DrawnError drawn;
};

RaceVerdict judge(const RaceRun& race);

/// The p-th percentile (0 to 100) by the nearest rank; 0 for no values.
float percentile(std::vector<float> values, double p);

/// The closing line: "races finished F of N, ...".
std::string figuresLine(const std::vector<RaceRun>& races);

}  // namespace lr::bench
