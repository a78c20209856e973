#pragma once

namespace lr {

class Engine;
struct ContentConfig;

/// The run's missions and word letters: the mission slots and panels ("Missions"), the letter
/// pick-up ("Letter", parked until the track places it) and one word display per word of the
/// mission table, hung under the camera so a taken letter drops into the top of the view.
/// Needs the run's "Main Camera" built first.
void buildMissions(Engine& engine, const ContentConfig& config);

}  // namespace lr
