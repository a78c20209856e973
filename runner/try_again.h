#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

class KeyValueStore;

/// What the try-again page needs of an editor-level run: its rider and its camera live in the
/// editor, which builds on this folder, so the editor hands the page this view of them.
class EditorRunView {
public:
    virtual ~EditorRunView() = default;
    /// The editor rider has stopped its run.
    virtual bool runStopped() const = 0;
    /// The run's coins.
    virtual int runCoins() const = 0;
    /// How far the editor camera has come, as it counts it.
    virtual float distanceTravelled() const = 0;
};

/// The try-again page of editor-level runs: when its object opens it banks the run's coins
/// (only once the rider has stopped its run) and shows the distance, the run's coins, the
/// total and the best distance, which it stores ("Distanceata") when this run beat it. A touch
/// going down lets the game run again.
class TryAgain : public Component {
public:
    /// The figures' text is at most a sixteenth of the screen's height, rows 1.2 of it apart.
    static constexpr float kRowsPerHeight = 16.0f;
    static constexpr float kRowSpacing = 1.2f;

    /// How many times the page opened in this process.
    static inline int showedtimes = 0;
    /// Set by the editor scene; null leaves the page showing the stored coins alone.
    static inline const EditorRunView* editorRun = nullptr;

    int totalCoins = 0;
    int previousBest = 0;
    int thisDistance = 0;
    int bestDistance = 0;
    GuiStyle labelStyle = GuiStyle::label();
    /// Name each figure in its text (" DISTANCE 420"), for a page whose art does not.
    bool captions = false;

    /// Stores `distance` as the best distance when it beats the stored one; returns the best.
    static int recordBestDistance(KeyValueStore& store, int distance);

    std::string typeName() const override { return "TryAgain"; }
    void onEnable() override;
    void update() override;
    void onGui() override;

private:
    std::string distanceText_, coinsText_, totalText_, bestText_;
};

}  // namespace lr
