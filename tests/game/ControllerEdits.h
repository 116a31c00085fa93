// A shipped animator controller broken the ways a designer might, for the tests of the animator checks.
#pragma once

#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabby::testing {

inline platform::json& State(platform::json& c, const std::string& name) {
    for (auto& s : c["states"])
        if (s["name"] == name) return s;
    throw std::runtime_error("no state " + name);
}

inline void DropEvent(platform::json& c, const std::string& state, const std::string& event) {
    auto& events = State(c, state)["clip"]["events"];
    platform::json kept = platform::json::array();
    for (auto& e : events)
        if (e["name"] != event) kept.push_back(e);
    events = kept;
}

// Removes the entries of a list (parameters, states) whose `key` is `value`.
inline void DropWhere(platform::json& list, const char* key, const std::string& value) {
    platform::json kept = platform::json::array();
    for (auto& e : list)
        if (e.value(key, "") != value) kept.push_back(e);
    list = kept;
}

// Puts the shipped controller `name`, after `edit`, in place of the real one; what the loader said of it.
inline std::vector<std::string> ReplaceController(platform::Engine& engine, const std::string& name,
                                                  const std::function<void(platform::json&)>& edit) {
    std::ifstream file(engine.content().dir() / "animators" / (name + ".json"));
    platform::json controller = platform::json::parse(file);
    edit(controller);
    return engine.system<platform::AnimatorSystem>()->AddController(name, controller);
}

inline bool Mentions(const std::vector<std::string>& errors, const std::string& complaint) {
    for (auto& e : errors)
        if (e.find(complaint) != std::string::npos) return true;
    return false;
}

}  // namespace tabby::testing
