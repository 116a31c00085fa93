// Reading clips from content and sampling their poses.
#include "platform/anim/AnimationClip.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace platform {

namespace {

// Turns a clip's JSON into an AnimationClip and computes the pose that clip shows at a given
// progress. Parse reads the length first, because events are clamped to it, then hands each event
// to ReadEvent and each pose channel to ReadCurve, finding the channel by its exact spelling in
// this table. Problems go to the error sink with a JSON pointer, and reading carries on with
// defaults or corrected values, so a clip is returned even from bad input. Later, Sample evaluates
// each curve at one progress value and gathers the results into a Pose.
constexpr std::array<std::pair<std::string_view, PoseChannel>, 14> kChannels{{
    {"offsetX", PoseChannel::OffsetX},
    {"offsetY", PoseChannel::OffsetY},
    {"offsetZ", PoseChannel::OffsetZ},
    {"eulerX", PoseChannel::EulerX},
    {"eulerY", PoseChannel::EulerY},
    {"eulerZ", PoseChannel::EulerZ},
    {"scaleX", PoseChannel::ScaleX},
    {"scaleY", PoseChannel::ScaleY},
    {"scaleZ", PoseChannel::ScaleZ},
    {"scale", PoseChannel::Scale},
    {"bob", PoseChannel::Bob},
    {"armsUp", PoseChannel::ArmsUp},
    {"spin", PoseChannel::Spin},
    {"tint", PoseChannel::Tint},
}};

// Leaves out untouched when the key is absent or not a number, so the caller's default stays in
// force. Both cases return false, but only the wrong type is reported; a caller that requires the
// key has to report its absence itself.
bool ReadNumber(const json& j, const char* key, float& out, const std::string& p,
                const ContentErrorSink& error) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_number()) {
        error(p + "/" + key, "expected a number");
        return false;
    }
    out = it->get<float>();
    return true;
}

// A curve that cannot be read comes back constant, at 0, after the error is reported.
PoseCurve ReadCurve(const json& j, const std::string& p, const ContentErrorSink& error) {
    PoseCurve c;
    if (j.is_number()) {
        c.value = j.get<float>();
        return c;
    }
    if (!j.is_object()) {
        error(p, "expected a number, {\"sine\": amplitude, ...} or {\"ramp\": [from, to]}");
        return c;
    }
    // Sine is looked for first, so an object holding both keys is read as a sine and its ramp is
    // reported as an unknown key. Numbers left out keep the struct's defaults: one cycle, no
    // phase, centre 0.
    if (j.contains("sine")) {
        detail::CheckKnownKeys(j, {"sine", "cycles", "phase", "centre"}, p, error);
        c.shape = PoseCurve::Shape::Sine;
        ReadNumber(j, "sine", c.amplitude, p, error);
        ReadNumber(j, "cycles", c.cycles, p, error);
        ReadNumber(j, "phase", c.phase, p, error);
        ReadNumber(j, "centre", c.value, p, error);
        return c;
    }
    if (j.contains("ramp")) {
        detail::CheckKnownKeys(j, {"ramp"}, p, error);
        const json& r = j["ramp"];
        // Both ends are checked before the shape is changed, so a malformed ramp never becomes a
        // half-filled one.
        if (!r.is_array() || r.size() != 2 || !r[0].is_number() || !r[1].is_number()) {
            error(p + "/ramp", "expected [from, to]");
            return c;
        }
        c.shape = PoseCurve::Shape::Ramp;
        c.value = r[0].get<float>();
        c.to = r[1].get<float>();
        return c;
    }
    error(p, "expected \"sine\" or \"ramp\"");
    return c;
}

AnimationEvent ReadEvent(const json& j, float length, const std::string& p, const ContentErrorSink& error) {
    AnimationEvent e;
    if (!j.is_object()) {
        error(p, "expected {\"time\": seconds, \"name\": operation}");
        return e;
    }
    detail::CheckKnownKeys(j, {"time", "name", "int", "float", "bool", "string", "object"}, p, error);
    if (!ReadNumber(j, "time", e.time, p, error)) {
        // ReadNumber has already reported a time of the wrong type, so only a missing one is
        // reported here and no event gets two messages for one mistake.
        if (!j.contains("time")) error(p, "an event needs a \"time\"");
    } else if (e.time < 0.0f || e.time > length) {
        std::ostringstream range;
        range << "outside the clip (0 to " << length << " s)";
        error(p + "/time", range.str());
        // An event beyond the end is moved to the nearest end after the report: with a length of
        // 1.2, a time of 1.5 becomes 1.2. The inner max keeps the upper bound from falling below
        // the lower one, which std::clamp requires.
        e.time = std::clamp(e.time, 0.0f, std::max(length, 0.0f));
    }
    if (auto it = j.find("name");
        it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
        e.name = it->get<std::string>();
    else
        error(p + "/name", "an event needs the name of an operation");
    // Counts the argument keys present, even those of the wrong type. They all write to one
    // argument, so with several the last valid one of int, float, bool and string is what remains,
    // and the count lets the clash be reported below.
    int args = 0;
    if (auto it = j.find("int"); it != j.end()) {
        ++args;
        // A number written with a decimal point, such as 1.0, is not an integer to the JSON
        // library and is refused here.
        if (it->is_number_integer())
            e.arg.value = it->get<int>();
        else
            error(p + "/int", "expected a whole number");
    }
    if (auto it = j.find("float"); it != j.end()) {
        ++args;
        if (it->is_number())
            e.arg.value = it->get<float>();
        else
            error(p + "/float", "expected a number");
    }
    if (auto it = j.find("bool"); it != j.end()) {
        ++args;
        if (it->is_boolean())
            e.arg.value = it->get<bool>();
        else
            error(p + "/bool", "expected true or false");
    }
    if (auto it = j.find("string"); it != j.end()) {
        ++args;
        if (it->is_string())
            e.arg.value = it->get<std::string>();
        else
            error(p + "/string", "expected a text");
    }
    if (auto it = j.find("object"); it != j.end()) {
        ++args;
        // The path must not be empty, because the animator looks at its first character when the
        // event fires. Only the text is kept here; no object is looked up while reading.
        if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
            e.objectArg = true;
            e.objectPath = it->get<std::string>();
        } else {
            error(p + "/object", "expected a path (\".\", \"Child/Grandchild\" or \"/Root/Child\")");
        }
    }
    if (args > 1) error(p, "an event takes at most one argument");
    // Converted after the clamp, so the microseconds the animator compares agree with the
    // corrected time.
    e.timeUs = SecondsToMicros(e.time);
    return e;
}

}  // namespace

namespace detail {

// Only reports; unknown keys stay in the object and reading continues. A value that is not an
// object is passed over in silence, leaving its wrong type to the caller.
void CheckKnownKeys(const json& object, std::initializer_list<const char*> known, const std::string& pointer,
                    const ContentErrorSink& error) {
    if (!object.is_object()) return;
    for (auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) error(pointer + "/" + key, "unknown key \"" + key + "\"");
    }
}

// The limit of 128 counts bytes. Dots, slashes and backslashes are outside the accepted ranges,
// and so is every byte of a non-ASCII letter, so accented names are refused.
bool IsSafeAssetName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace detail

// t is not clamped, so a ramp continues past its ends when t leaves 0..1. A sine of -15 with one
// cycle and centre 0 gives -15 at t = 0.25 and 15 at t = 0.75; a ramp from 0 to 1 gives 0.5 at t =
// 0.5.
float PoseCurve::Evaluate(float t) const {
    switch (shape) {
        case Shape::Constant:
            return value;
        case Shape::Sine:
            return value + amplitude * std::sin(2.0f * std::numbers::pi_v<float> * (cycles * t + phase));
        case Shape::Ramp:
            return value + (to - value) * t;
    }
    return value;
}

// Channels the clip does not mention keep the defaults of Pose.
Pose AnimationClip::Sample(float t) const {
    Pose p;
    float uniform = 1.0f;
    for (auto& [channel, curve] : pose) {
        float v = curve.Evaluate(t);
        switch (channel) {
            case PoseChannel::OffsetX:
                p.offset.x = v;
                break;
            case PoseChannel::OffsetY:
                p.offset.y = v;
                break;
            case PoseChannel::OffsetZ:
                p.offset.z = v;
                break;
            case PoseChannel::EulerX:
                p.euler.x = v;
                break;
            case PoseChannel::EulerY:
                p.euler.y = v;
                break;
            case PoseChannel::EulerZ:
                p.euler.z = v;
                break;
            case PoseChannel::ScaleX:
                p.scale.x = v;
                break;
            case PoseChannel::ScaleY:
                p.scale.y = v;
                break;
            case PoseChannel::ScaleZ:
                p.scale.z = v;
                break;
            case PoseChannel::Scale:
                // Held back until all curves are read. Multiplying at once would be undone by a
                // scaleX, scaleY or scaleZ that comes later in the list. With scaleX 2 and scale
                // 0.5, x ends as 1 in either order.
                uniform = v;
                break;
            case PoseChannel::Bob:
                p.bob = v;
                break;
            case PoseChannel::ArmsUp:
                p.armsUp = v;
                break;
            case PoseChannel::Spin:
                p.spin = v;
                break;
            case PoseChannel::Tint:
                p.tint = v;
                break;
        }
    }
    p.scale *= uniform;
    return p;
}

// The name passed in is a fallback, which a valid name in the description replaces.
AnimationClip AnimationClip::Parse(const json& j, std::string name, const std::string& pointer,
                                   const ContentErrorSink& error) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.pointer = pointer;
    if (!j.is_object()) {
        error(pointer, "expected a clip {\"length\": seconds, ...}");
        return clip;
    }
    detail::CheckKnownKeys(j, {"name", "length", "loop", "speed", "events", "pose"}, pointer, error);
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string() && !it->get_ref<const std::string&>().empty())
            clip.name = it->get<std::string>();
        else
            error(pointer + "/name", "expected a name");
    }
    if (ReadNumber(j, "length", clip.length, pointer, error) && clip.length < 0.0f) {
        error(pointer + "/length", "a clip cannot be shorter than 0 s");
        clip.length = 0.0f;
    }
    if (auto it = j.find("loop"); it != j.end()) {
        if (it->is_boolean())
            clip.loop = it->get<bool>();
        else
            error(pointer + "/loop", "expected true or false");
    }
    if (ReadNumber(j, "speed", clip.speed, pointer, error) && clip.speed < 0.0f) {
        error(pointer + "/speed", "a clip cannot play backward");
        clip.speed = 0.0f;
    }
    clip.lengthUs = SecondsToMicros(clip.length);
    // Tests the microseconds, the unit in which the animator counts passes, so a length that
    // converts to no whole microsecond is refused as well. The clip is then kept as one that plays
    // once.
    if (clip.loop && clip.lengthUs <= 0) {
        error(pointer + "/loop", "a looping clip needs a length above 0 s");
        clip.loop = false;
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            error(pointer + "/events", "expected a list of events");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                clip.events.push_back(
                    ReadEvent((*it)[i], clip.length, pointer + "/events/" + std::to_string(i), error));
                // Recorded before the sort, so messages can still point at the event's place in
                // the file.
                clip.events.back().index = static_cast<int>(i);
            }
            // The animator raises events in list order, so the list must run by time. A stable
            // sort lets two events at 0.5 s fire in the order they were written.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
    }
    if (auto it = j.find("pose"); it != j.end()) {
        if (!it->is_object()) {
            error(pointer + "/pose", "expected {channel: curve}");
        } else {
            for (auto& [key, value] : it->items()) {
                auto found =
                    std::find_if(kChannels.begin(), kChannels.end(), [&](auto& c) { return c.first == key; });
                if (found == kChannels.end()) {
                    error(pointer + "/pose/" + key, "unknown pose channel \"" + key + "\"");
                    // An unknown channel is dropped alone; the other channels of the pose are
                    // still read.
                    continue;
                }
                clip.pose.emplace_back(found->second, ReadCurve(value, pointer + "/pose/" + key, error));
            }
        }
    }
    return clip;
}

}  // namespace platform
