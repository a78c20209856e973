/*
 * Defines two pose tables, one for the rider's joints and one for the board's deck, both keyed by
 * the same twelve "AnimCount" values. Each set first names its poses as joint angles in degrees,
 * then maps values to those names. The links are plain strings, so renaming a pose means changing
 * its choices and possibly the fallback as well.
 */
#include "content/prefabs/rider_poses.h"

namespace lr {

PoseSetDef riderPoses() {
    PoseSetDef def;
    // The two leans mirror each other: left and right limbs swap and the sideways angles change
    // sign, so armL 60 in leanRight becomes armR -60 in leanLeft. Edit them as a pair.
    def.poses = {
        {"stand", {{"armL", {0, 0, 12}}, {"armR", {0, 0, -12}}}},
        {"push",
         {{"torso", {14, 0, 0}},
          {"legR", {35, 0, 0}},
          {"legL", {-8, 0, 0}},
          {"armL", {-20, 0, 20}},
          {"armR", {25, 0, -20}}}},
        {"roll",
         {{"torso", {8, 0, 0}},
          {"legR", {-12, 0, 0}},
          {"legL", {-12, 0, 0}},
          {"armL", {0, 0, 35}},
          {"armR", {0, 0, -35}}}},
        {"crouch",
         {{"hips", {0, 0, 0}},
          {"torso", {50, 0, 0}},
          {"legL", {-70, 0, 0}},
          {"legR", {-70, 0, 0}},
          {"armL", {-60, 0, 15}},
          {"armR", {-60, 0, -15}},
          {"head", {-30, 0, 0}}}},
        {"leanRight",
         {{"torso", {10, 0, -22}},
          {"armL", {0, 0, 60}},
          {"armR", {0, 0, -25}},
          {"legL", {0, 0, -10}},
          {"legR", {0, 0, -10}}}},
        {"leanLeft",
         {{"torso", {10, 0, 22}},
          {"armL", {0, 0, 25}},
          {"armR", {0, 0, -60}},
          {"legL", {0, 0, 10}},
          {"legR", {0, 0, 10}}}},
        {"launch",
         {{"torso", {30, 0, 0}},
          {"legL", {-45, 0, 0}},
          {"legR", {-45, 0, 0}},
          {"armL", {-150, 0, 10}},
          {"armR", {-150, 0, -10}}}},
        {"fly",
         {{"torso", {18, 0, 0}},
          {"legL", {-25, 0, 0}},
          {"legR", {-10, 0, 0}},
          {"armL", {0, 0, 85}},
          {"armR", {0, 0, -85}},
          {"head", {-15, 0, 0}}}},
    };
    // Several values may share a pose: 40 and 1 both give "launch", 50 and 2 both give "fly".
    // Value 4 is the one row that names two poses, "push" and "roll".
    def.choices = {
        {22, "stand", "", 0},
        {4, "push", "roll", 0.9f},
        {5, "crouch", "", 0},
        {30, "leanRight", "", 0},
        {31, "leanLeft", "", 0},
        {40, "launch", "", 0},
        {50, "fly", "", 0},
        // The straight-track rider's: three jumps, the fall of a crash, the grind on a rail.
        {1, "launch", "", 0},
        {2, "fly", "", 0},
        {3, "leanLeft", "", 0},
        {15, "crouch", "", 0},
        {21, "leanRight", "", 0},
    };
    def.fallbackPose = "roll";
    def.blendSeconds = 0.15f;
    return def;
}

PoseSetDef boardPoses() {
    PoseSetDef def;
    def.poses = {
        {"flat", {}},
        {"tiltRight", {{"deck", {0, 0, -12}}}},
        {"tiltLeft", {{"deck", {0, 0, 12}}}},
        {"noseUp", {{"deck", {-22, 0, 0}}}},
        {"glide", {{"deck", {-8, 0, 0}}}},
    };
    // The board need not follow the rider's lean: value 3 is "leanLeft" for the rider but "noseUp"
    // here, and 5 and 15 both crouch the rider while the board stays flat for 5 and tilts for 15.
    // A new value needs a row in both tables.
    def.choices = {
        {22, "flat", "", 0},      {4, "flat", "", 0},      {5, "flat", "", 0},
        {30, "tiltRight", "", 0}, {31, "tiltLeft", "", 0}, {40, "noseUp", "", 0},
        {50, "glide", "", 0},     {1, "noseUp", "", 0},    {2, "glide", "", 0},
        {3, "noseUp", "", 0},     {15, "tiltLeft", "", 0}, {21, "tiltRight", "", 0},
    };
    def.fallbackPose = "flat";
    def.blendSeconds = 0.12f;
    return def;
}

}  // namespace lr
