/*
 * Clears the course record when a ride starts, then copies distance, coins and outcome into it
 * each frame and on into the run record.
 */
#include "content/course/course_recorder.h"

#include "course/course_record.h"
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "presentation/gui_play_area.h"
#include "runner/run_record.h"

namespace lr {

void CourseRecorder::start() {
    CourseRecord& course = CourseRecord::last();
    course = CourseRecord{};
    course.ridden = true;
}

// While the follower or the play area is absent, its last figures stand; without a rider, crashed
// reads false. The run record copies the course's figures, so it is filled last.
void CourseRecorder::lateUpdate() {
    CourseRecord& course = CourseRecord::last();
    if (SmoothFollowCs::mee) course.distance = SmoothFollowCs::mee->distanceTraveled;
    if (Gui_PlayArea::gui) {
        course.coins = Gui_PlayArea::gui->Coins;
        course.ended = Gui_PlayArea::gui->offerExpired;
    }
    RunRecord& run = RunRecord::last();
    run.distance = course.distance;
    run.coins = course.coins;
    run.crashed = PlyerMStright::playerStraight && PlyerMStright::playerStraight->Iscrashed;
}

}  // namespace lr
