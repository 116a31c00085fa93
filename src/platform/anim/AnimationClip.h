// A clip of an animator state: its length and looping, the animation events it raises at clip times, and
// the procedural pose it shows as curves over the clip.
//
//   {"name": "Hit", "length": 1.2, "loop": false, "speed": 1,
//    "events": [{"time": 0.2, "name": "RotateTowardsPlayer"}, {"time": 0.5, "name": "PlaySlippingSounds",
//    "int": 1}], "pose": {"eulerX": {"sine": -15, "cycles": 1}, "armsUp": {"ramp": [0, 1]}, "tint": 0.4}}
//
// An event argument is one of "int", "float", "bool", "string" or "object" (a path below the animated
// object, "." for itself, "/Root/Child" from a scene root). Pose channels: offsetX/Y/Z (m), eulerX/Y/Z
// (degrees), scaleX/Y/Z and scale (factors), bob (m), armsUp (0..1), spin (degrees), tint (0..1). A curve
// is a number (constant), {"sine": amplitude, "cycles": waves over the clip, "phase": waves, "centre": c}
// or {"ramp": [from, to]}.
#pragma once

#include "platform/anim/Pose.h"
#include "platform/content/Registry.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Receives a parse error at a JSON pointer inside the file being read.
using ContentErrorSink = std::function<void(const std::string& pointer, const std::string& message)>;

// One value of the pose over the clip's progress t (0..1 through one pass).
struct PoseCurve {
    enum class Shape : uint8_t { Constant, Sine, Ramp };
    Shape shape = Shape::Constant;
    float value = 0.0f;      // Constant: the value; Sine: the centre; Ramp: the value at the start
    float amplitude = 0.0f;  // Sine
    float cycles = 1.0f;     // Sine: whole waves over one pass of the clip
    float phase = 0.0f;      // Sine: in waves
    float to = 0.0f;         // Ramp: the value at the end
    float Evaluate(float t) const;
};

enum class PoseChannel : uint8_t {
    OffsetX,
    OffsetY,
    OffsetZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,
    Bob,
    ArmsUp,
    Spin,
    Tint
};

struct AnimationEvent {
    float time = 0.0f;   // seconds into the clip
    int64_t timeUs = 0;  // the same in microseconds, which the animator counts in
    std::string name;    // the operation it calls
    OpArg arg;
    std::string objectPath;  // for an object argument, resolved from the animated object when it fires
    bool objectArg = false;
    int index = 0;  // its place in the file's list, for messages
};

struct AnimationClip {
    std::string name;
    std::string pointer;  // where it is written in its file, for messages
    float length = 1.0f;  // seconds at speed 1
    int64_t lengthUs = 1'000'000;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;  // by time; equal times keep the file's order
    std::vector<std::pair<PoseChannel, PoseCurve>> pose;

    // The pose at progress t (0..1 through one pass).
    Pose Sample(float t) const;

    // Reads a clip description; errors carry pointers below `pointer`.
    static AnimationClip Parse(const json& j, std::string name, const std::string& pointer,
                               const ContentErrorSink& error);
};

namespace detail {
// Reports every key of `object` not in `known`.
void CheckKnownKeys(const json& object, std::initializer_list<const char*> known, const std::string& pointer,
                    const ContentErrorSink& error);
// A content name used to build a file path: letters, digits, spaces, '_' and '-' only, so a name can never
// reach outside its folder.
bool IsSafeAssetName(std::string_view name);
}  // namespace detail

}  // namespace platform
