/*
 * Turns life-cycle calls into text that tests can compare: each override hands its own name to
 * note(), and recorders sharing one list show the order of calls across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace lr::test {

/// Writes "<name>.<call>" for every life-cycle call it gets, into a list the test owns.
class Recorder : public Component {
public:
    // Keeps a pointer to the list, not a copy, so the list must still exist when onDestroy is
    // reported.
    Recorder(std::vector<std::string>& calls, std::string name)
        : calls_(&calls), name_(std::move(name)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void note(const std::string& call) { calls_->push_back(name_ + "." + call); }

private:
    std::vector<std::string>* calls_;
    std::string name_;
};

}  // namespace lr::test
