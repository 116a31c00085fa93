// The per-tick input command as JSON, for recordings and replays.
#include "platform/input/InputCommand.h"

#include <nlohmann/json.hpp>

namespace platform {

// Converts a tick's input to compact JSON and back. Writing leaves out fields at their defaults
// and reading restores those defaults, so an idle tick is an empty object. The short keys must
// match in both directions.
bool InputCommand::empty() const {
    return joystick == glm::vec2(0.0f) && look == glm::vec2(0.0f) && held == 0 && pressed == 0 && pointers.empty() &&
           uiClicks.empty() && keys.empty();
}

void to_json(nlohmann::json& j, const InputCommand& c) {
    // Starts as an object, not null, because the reader's `value` calls throw on anything else.
    j = nlohmann::json::object();
    if (c.joystick != glm::vec2(0.0f)) j["j"] = {c.joystick.x, c.joystick.y};
    if (c.look != glm::vec2(0.0f)) j["l"] = {c.look.x, c.look.y};
    if (c.held) j["h"] = c.held;
    if (c.pressed) j["p"] = c.pressed;
    if (!c.pointers.empty()) {
        auto& ps = j["ptr"] = nlohmann::json::array();
        // A pointer is stored by position as id, phase, x, y. The phase is its enum number, so
        // reordering PointerPhase changes what existing recordings mean.
        for (auto& p : c.pointers) ps.push_back({p.id, static_cast<int>(p.phase), p.position.x, p.position.y});
    }
    if (!c.uiClicks.empty()) j["ui"] = c.uiClicks;
    if (!c.keys.empty()) j["k"] = c.keys;
}

void from_json(const nlohmann::json& j, InputCommand& c) {
    // Clears a reused command first, so absent keys can't leave old values behind and pointers
    // don't pile up.
    c = {};
    if (auto it = j.find("j"); it != j.end()) c.joystick = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = j.find("l"); it != j.end()) c.look = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    c.held = j.value("h", 0u);
    c.pressed = j.value("p", 0u);
    if (auto it = j.find("ptr"); it != j.end())
        for (auto& p : *it)
            c.pointers.push_back({p[0].get<int>(), static_cast<PointerPhase>(p[1].get<int>()),
                                  {p[2].get<float>(), p[3].get<float>()}});
    if (auto it = j.find("ui"); it != j.end()) c.uiClicks = it->get<std::vector<std::string>>();
    if (auto it = j.find("k"); it != j.end()) c.keys = it->get<std::vector<std::string>>();
}

}  // namespace platform
