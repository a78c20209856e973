#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "course/loop_track_cs.h"
#include "game/saved_keys.h"
#include "tests/course/course_fixture.h"

namespace lr::test {
namespace {

constexpr float kStartZ = 10.0f;

/// The track on hand-made objects: a bare rider object stands in for the rider resource (it
/// is moved by hand), ten empty themes, five power-up templates named by kind.
class LoopTrackTest : public CourseTest {
public:
    LoopTrackTest() {
        engine->prefabs().add("Players/Player1",
                              [](Engine& e) -> GameObject& { return e.createObject("made"); });
        for (int k = 0; k < 5; ++k) {
            // k is captured by value because the maker runs after the loop has ended. The made
            // objects are named with a small "p", which is the name copies() looks for.
            engine->prefabs().add("Power" + std::to_string(k), [k](Engine& e) -> GameObject& {
                return e.createObject("power" + std::to_string(k));
            });
        }
    }

    // All objects must exist before the frame at the end, in which the track makes the rider and
    // does its first scatter. Store values and LoopTrackCs::isStart therefore have to be set
    // before this call, and rider() is usable only after it.
    void build() {
        engine->createObject("PlayerStartPos").transform().setPosition({0, 2, kStartZ});
        GameObject& camera = engine->createObject("Main Camera");
        camera.setTag("MainCamera");
        // Well away from the start position, so that a camera moved there by the track can be told
        // from one left alone.
        camera.transform().setPosition({0, 50, -500});
        GameObject& trackObject = engine->createObject("Track");
        track = &trackObject.addComponent<LoopTrackCs>();
        for (int s = 0; s < 2; ++s) {
            GameObject& segment = engine->createObject("TrackGroup" + std::to_string(s + 1));
            segment.transform().setPosition({0, 0, s * LoopTrackCs::segmentLength});
            track->TrackGroup2[static_cast<std::size_t>(s)] = segment;
        }
        for (TrackThemes* t : {&track->track1, &track->track2}) {
            for (int k = 0; k < 5; ++k) {
                GameObject& theme = engine->createObject("theme" + std::to_string(k));
                // Parked far from the track, so a theme found at a segment's place was put there
                // by the track.
                theme.transform().setPosition({0, -1000, -1000});
                t->themes.emplace_back(theme);
            }
        }
        for (int k = 0; k < 5; ++k)
            track->Powers[static_cast<std::size_t>(k)] = "Power" + std::to_string(k);
        frames(1);
    }

    GameObject& rider() { return *track->Player.get(); }
    float segmentZ(int s) {
        return track->TrackGroup2[static_cast<std::size_t>(s)]->transform().position().z;
    }
    void rideTo(float z) {
        rider().transform().setPosition({0, 2, z});
        frames(1);
    }
    std::vector<GameObject*> copies(int kind) {
        std::vector<GameObject*> out;
        for (const auto& o : engine->objects()) {
            if (o->name() == "power" + std::to_string(kind)) out.push_back(o.get());
        }
        return out;
    }

    LoopTrackCs* track = nullptr;
};

TEST_F(LoopTrackTest, StartMakesTheRiderAtTheStartWithThemeZeroOnSegmentZero) {
    build();
    ASSERT_NE(track->Player.get(), nullptr);
    EXPECT_EQ(rider().name(), "Player");
    EXPECT_EQ(rider().transform().position().z, kStartZ);
    EXPECT_EQ(LoopTrackCs::Mee, track);
    EXPECT_EQ(track->track1.themes[0]->transform().position(), glm::vec3(0));
    EXPECT_EQ(track->segmentTheme(0), 0);
    EXPECT_EQ(track->scatters(), 1);
}

TEST_F(LoopTrackTest, SegmentsLeapfrogAheadOfTheRiderOverALongRide) {
    build();
    int moves = 0;
    float last0 = segmentZ(0), last1 = segmentZ(1);
    for (float z = kStartZ; z < 40000; z += 7.0f) {
        rideTo(z);
        // Either segment may be the one in front, hence the absolute distance: the two stay end to
        // end without gap or overlap.
        EXPECT_FLOAT_EQ(std::abs(segmentZ(1) - segmentZ(0)), LoopTrackCs::segmentLength) << z;
        // The track reaches at least 1400 ahead of the rider: a segment moves ahead once the
        // rider is 100 into the other.
        EXPECT_GE(std::max(segmentZ(0), segmentZ(1)) + LoopTrackCs::segmentLength - z, 1399.99f)
            << z;
        EXPECT_GE(track->themeAt(z), 0) << "the rider rides on a dressed segment at " << z;
        // Each comparison adds 1 if that segment has moved since the last step.
        moves += (segmentZ(0) != last0) + (segmentZ(1) != last1);
        last0 = segmentZ(0);
        last1 = segmentZ(1);
    }
    // With a move every 1500, the first when the rider reaches 1600, a ride to 40000 gives about
    // 26 moves.
    EXPECT_GE(moves, 25);
    EXPECT_GE(track->scatters(), moves);
}

TEST_F(LoopTrackTest, ThemeDrawEqualToTheLastTakesTheNext) {
    struct Row {
        int drawn, last, want;
    };
    // Only a repeat is shifted, by one: 3 after 3 gives 4, while 3 after 0 stays 3.
    for (const Row& r : {Row{0, 0, 1}, Row{2, 2, 3}, Row{3, 3, 4}, Row{1, 3, 1}, Row{3, 0, 3}})
        EXPECT_EQ(LoopTrackCs::nextTheme(r.drawn, r.last), r.want)
            << r.drawn << " after " << r.last;
}

TEST_F(LoopTrackTest, EachNewThemeDiffersFromTheOneBeforeAndAllFiveOccur) {
    build();
    std::vector<int> shown{track->segmentTheme(0)};
    for (float z = kStartZ; z < 150000; z += 50.0f) {
        const float before = segmentZ(1);
        const int themeBefore = track->segmentTheme(1);
        rideTo(z);
        // Only segment 1 is sampled after the opening entry. The segments take turns, so it moves
        // once in about 3000, which gives some 50 entries over this ride. A new theme counts even
        // if the segment stays in place.
        if (segmentZ(1) != before || track->segmentTheme(1) != themeBefore)
            shown.push_back(track->segmentTheme(1));
    }
    ASSERT_GT(shown.size(), 40u);
    std::vector<int> seen(5, 0);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NE(shown[i], shown[i - 1]) << "draw " << i;
        // at() throws for a theme outside 0 to 4, where plain indexing would write outside the
        // counts.
        seen.at(static_cast<std::size_t>(shown[i]))++;
    }
    for (int k = 0; k < 5; ++k) EXPECT_GT(seen[static_cast<std::size_t>(k)], 0) << "theme " << k;
}

TEST_F(LoopTrackTest, ScatterDropsCopiesInTheLanesFromAboveByStoredLevels) {
    store().setInt(SavedKeys::KeyLevelKey, 5);
    store().setInt(SavedKeys::MagnetLevelKey, 5);
    store().setInt(SavedKeys::ShieldLevelKey, -1);
    build();
    // Drop places count from 100 past the rider's start, here 110. Magnet at level 5 gives three
    // copies, at 410, 710 and 1010, and the key gives two, at 610 and 910. Shield at -1 gives
    // none. Rocket and double have no stored level and get one copy each, as at level 0.
    const float B = kStartZ + 100;
    const auto zs = [&](int kind) {
        std::vector<float> out;
        for (GameObject* c : copies(kind)) {
            const glm::vec3 p = c->transform().position();
            EXPECT_EQ(p.y, 30.0f);
            EXPECT_TRUE(p.x == -7.0f || p.x == 0.0f || p.x == 7.0f) << p.x;
            out.push_back(p.z);
        }
        // Sorted because copies() returns objects in the engine's order, which need not follow z.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(zs(0), (std::vector<float>{B + 300, B + 600, B + 900}));
    EXPECT_EQ(zs(1), (std::vector<float>{B + 400}));
    EXPECT_EQ(zs(2), (std::vector<float>{B + 500, B + 800}));
    EXPECT_TRUE(zs(3).empty());
    EXPECT_EQ(zs(4), (std::vector<float>{B + 700}));
}

TEST_F(LoopTrackTest, CopiesLeftBehindAreDroppedAgainInsteadOfMadeAnew) {
    build();
    for (float z = kStartZ; z < 60000; z += 25.0f) rideTo(z);
    // A scatter every 1500; copies of one kind never number more than two scatters' worth.
    for (int k = 0; k < 5; ++k) EXPECT_LE(copies(k).size(), 2u) << "kind " << k;
}

TEST_F(LoopTrackTest, FirstStartOfAProcessMovesTheCameraOnlyWhileTheKeyReadsTrue) {
    struct Row {
        const char* what;
        bool isStart;
        const char* stored;  // null: missing
        bool cameraMoved;
        const char* after;
    };
    // Only the second row leaves the camera where it was. The first start of a process moves it
    // when the key is missing and writes "false"; a later start moves it whatever the key holds
    // and leaves the key alone.
    const Row rows[] = {
        {"first start ever", true, nullptr, true, "false"},
        {"first start of a later process", true, "false", false, "false"},
        {"a later start in the process", false, "false", true, "false"},
        {"a later start, key still true", false, "true", true, "true"},
    };
    for (const Row& r : rows) {
        // isStart is static and the track clears it when it starts, so every row has to set it
        // again.
        LoopTrackCs::isStart = r.isStart;
        if (r.stored) {
            store().setText(SavedKeys::EditorTrackFirstStartKey, r.stored);
        } else {
            store().deleteKey(SavedKeys::EditorTrackFirstStartKey);
        }
        build();
        const GameObject* camera = engine->findWithTag("MainCamera");
        EXPECT_EQ(camera->transform().position() == glm::vec3(0, 2, kStartZ), r.cameraMoved)
            << r.what;
        EXPECT_EQ(store().getText(SavedKeys::EditorTrackFirstStartKey), r.after) << r.what;
        EXPECT_FALSE(LoopTrackCs::isStart) << r.what;
        // The pointers are collected first so that destroying objects cannot disturb a walk over
        // the engine's own list. The frame that follows runs before the next row builds objects
        // with the same names.
        std::vector<GameObject*> all;
        for (const auto& o : engine->objects()) all.push_back(o.get());
        for (GameObject* o : all) engine->destroy(*o);
        frames(1);
    }
}

}  // namespace
}  // namespace lr::test
