// The per-tick input command as JSON, for recordings and replays.
#include "platform/input/InputCommand.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// A recorded value that no player could have produced: the line is refused, never guessed at.
[[noreturn]] void Refuse(const std::string& key, const std::string& what) {
    // The readers below check a value's type before converting it, so a wrong type ends here as
    // invalid_argument and not as the JSON library's own exception.
    throw std::invalid_argument("\"" + key + "\": " + what);
}

float FiniteFloat(const nlohmann::json& v, const std::string& key) {
    if (!v.is_number()) Refuse(key, "expected a number");
    const double d = v.get<double>();
    // Tested while still a double, because converting a value beyond float's range is undefined:
    // 1e39 is refused here before the cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Refuse(key, "the number is outside the range of a float");
    return static_cast<float>(d);
}

glm::vec2 Pair(const nlohmann::json& v, const std::string& key) {
    if (!v.is_array() || v.size() != 2) Refuse(key, "expected a list of 2 numbers");
    return {FiniteFloat(v[0], key), FiniteFloat(v[1], key)};
}

// A whole number within [lo, hi]; anything else is refused.
int64_t WholeNumber(const nlohmann::json& v, int64_t lo, int64_t hi, const std::string& key,
                    const char* what) {
    // Unsigned values are compared with hi before any signed read. Otherwise 18446744073709551615
    // would read as -1 and pass as a pointer id. This needs hi to be zero or more, as it is for
    // each caller here. A number stored as floating point, such as 2.0, is not whole.
    const bool whole =
        v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(hi) : v.is_number_integer();
    // The test of whole comes first, so the signed reads run only on integers already known not to
    // exceed hi when unsigned.
    if (!whole || v.get<int64_t>() < lo || v.get<int64_t>() > hi) Refuse(key, what);
    return v.get<int64_t>();
}

uint32_t Bits(const nlohmann::json& v, const std::string& key) {
    return static_cast<uint32_t>(WholeNumber(v, 0, std::numeric_limits<uint32_t>::max(), key,
                                             "expected a whole number of button bits"));
}

// An empty list is accepted and gives no texts; one element of another type refuses the whole
// list.
std::vector<std::string> Texts(const nlohmann::json& v, const std::string& key) {
    if (!v.is_array()) Refuse(key, "expected a list of texts");
    std::vector<std::string> out;
    for (auto& e : v) {
        if (!e.is_string()) Refuse(key, "expected a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

PointerEvent Pointer(const nlohmann::json& v) {
    // [id, phase, x, y]
    if (!v.is_array() || v.size() != 4) Refuse("ptr", "expected [id, phase, x, y] for each pointer");
    // The bounds are those of int, so the cast below loses nothing; negative ids are allowed.
    const auto id = WholeNumber(v[0], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "ptr",
                                "a pointer id is a whole number");
    // The bounds come from the enum's first and last phases, so a phase added after Up would be
    // refused until the upper one is moved.
    const auto phase =
        WholeNumber(v[1], static_cast<int>(PointerPhase::Down), static_cast<int>(PointerPhase::Up), "ptr",
                    "a pointer phase is 0 (down), 1 (move) or 2 (up)");
    return {static_cast<int>(id),
            static_cast<PointerPhase>(phase),
            {FiniteFloat(v[2], "ptr"), FiniteFloat(v[3], "ptr")}};
}

}  // namespace

// Matching is exact and case-sensitive: "A" and "PageUp" pass, "a" and "pageup" do not.
bool IsDebugKeyName(std::string_view name) {
    static constexpr std::string_view kNamed[] = {"PageDown", "PageUp", "Home",  "End",    "Insert", "Delete",
                                                  "Tab",      "Return", "Space", "Escape", "Backspace", "Up",
                                                  "Down",     "Left",   "Right"};
    for (std::string_view n : kNamed)
        if (name == n) return true;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() == 1) return (name[0] >= 'A' && name[0] <= 'Z') || digit(name[0]);
    // Six letters and one digit make seven characters, so index 6 is the digit, as in "Keypad5".
    if (name.size() == 7 && name.starts_with("Keypad")) return digit(name[6]);
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && digit(name[1])) {
        // "F12" gives 1 * 10 + 2 = 12, while "F0" and "F13" fall outside the range below. For
        // "F1x" the sum is meaningless, but the digit test in the return rejects it.
        int n = name.size() == 2 ? name[1] - '0' : (name[1] - '0') * 10 + (name[2] - '0');
        return (name.size() == 2 || digit(name[2])) && n >= 1 && n <= 12;
    }
    return false;
}

bool InputCommand::KeyPressed(std::string_view name) const {
    for (const std::string& k : keys)
        if (k == name) return true;
    return false;
}

bool InputCommand::KeyHeld(std::string_view name) const {
    for (const std::string& k : heldKeys)
        if (k == name) return true;
    return false;
}

// Checks the same parts that to_json writes, so an empty command is recorded as {}. A new part
// belongs here, in to_json and in from_json alike, since from_json refuses keys it doesn't know.
bool InputCommand::empty() const {
    return joystick == glm::vec2(0.0f) && look == glm::vec2(0.0f) && held == 0 && pressed == 0 &&
           pointers.empty() && uiClicks.empty() && keys.empty() && heldKeys.empty();
}

void to_json(nlohmann::json& j, const InputCommand& c) {
    // Starts as an object because a command with nothing to write would otherwise stay null, which
    // from_json refuses.
    j = nlohmann::json::object();
    if (c.joystick != glm::vec2(0.0f)) j["j"] = {c.joystick.x, c.joystick.y};
    if (c.look != glm::vec2(0.0f)) j["l"] = {c.look.x, c.look.y};
    if (c.held) j["h"] = c.held;
    if (c.pressed) j["p"] = c.pressed;
    if (!c.pointers.empty()) {
        auto& ps = j["ptr"] = nlohmann::json::array();
        // The order must match what Pointer reads back by index.
        for (auto& p : c.pointers)
            ps.push_back({p.id, static_cast<int>(p.phase), p.position.x, p.position.y});
    }
    if (!c.uiClicks.empty()) j["ui"] = c.uiClicks;
    if (!c.keys.empty()) j["k"] = c.keys;
    if (!c.heldKeys.empty()) j["kh"] = c.heldKeys;
}

void from_json(const nlohmann::json& j, InputCommand& c) {
    if (!j.is_object()) throw std::invalid_argument("expected an object of one tick's input");
    // Reading into a fresh command means that a refusal halfway leaves c untouched, and that parts
    // missing from the JSON get their defaults instead of values left in c from an earlier tick.
    InputCommand read;
    for (auto& [key, value] : j.items()) {
        if (key == "j") {
            read.joystick = Pair(value, key);
        } else if (key == "l") {
            read.look = Pair(value, key);
        } else if (key == "h") {
            read.held = Bits(value, key);
        } else if (key == "p") {
            read.pressed = Bits(value, key);
        } else if (key == "ptr") {
            if (!value.is_array()) Refuse(key, "expected a list of pointers");
            for (auto& p : value) read.pointers.push_back(Pointer(p));
        } else if (key == "ui") {
            read.uiClicks = Texts(value, key);
        } else if (key == "k") {
            read.keys = Texts(value, key);
        } else if (key == "kh") {
            read.heldKeys = Texts(value, key);
        } else {
            // A key this game never records: the recording is not one of ours (or a newer game's).
            Refuse(key, "not a part of a recorded command");
        }
    }
    c = std::move(read);
}

}  // namespace platform
