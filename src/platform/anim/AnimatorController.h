// An animator controller: the state machine of a character, read from content/animators/<name>.json.
//
//   {"parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 0}],
//    "clips": {"Walk": {"length": 1.0, "loop": true, "pose": {"bob": {"sine": 0.04, "cycles": 2}}}},
//    "states": [{"name": "Movement", "clip": "Walk", "speedParameter": "Speed"},
//               {"name": "Hit", "clip": {"length": 1.2, "events": [{"time": 1.1, "name":
//               "MovementStartAgain"}]},
//                "speed": 1, "behaviours": ["TaskAnimationPropHandler", {"type": "Other", "fields":
//                {...}}]}],
//    "defaultState": "Movement",
//    "transitions": [{"from": "Any", "to": "Hit", "trigger": "Hit", "priority": 1},
//                    {"from": "Hit", "to": "Movement", "exitTime": 1.0, "blend": 0.1},
//                    {"from": "Any", "to": "DanceA", "trigger": "Dance", "int": {"param": "DanceIndex",
//                    "equals": 0}},
//                    {"from": "Idle", "to": "Walk", "conditions": [{"param": "Speed", "greater": 0.1}]}]}
//
// A state's clip is written in place (named after the state unless it says otherwise) or names an entry of
// "clips". Conditions: {"param", "equals" | "notEquals" | "greater" | "less": number} on ints and floats,
// {"param", "is": bool} on bools; "int", "bool" and "float" each hold one condition. Exit time is in passes
// through the clip (1.0: the end of the first pass). Among the transitions that may fire in a tick the
// highest priority wins, then transitions from "Any", then the file's order; the triggers of the one that
// fires are used up. A transition from "Any" re-enters the current state only when it uses a trigger
// (unless "toSelf" says otherwise), so a condition alone cannot restart a state every tick.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/content/Registry.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class AnimatorParameterType : uint8_t { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;  // also bools (0 or 1)
};

struct AnimatorCondition {
    enum class Op : uint8_t { Trigger, Is, Equals, NotEquals, Greater, Less };
    int parameter = -1;
    Op op = Op::Trigger;
    float value = 0.0f;  // compared with int parameters exactly
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;  // passes through the clip
    int priority = 0;
    float blend = 0.1f;  // seconds of pose cross-fade
    bool toSelf = false;
    int index = 0;  // its place in the file's list, for messages
};

// A state behaviour as the controller names it; every animator makes its own instance.
struct StateBehaviourDesc {
    std::string type;
    json fields;
    std::string pointer;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // into the controller's clips
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying the speed
    std::vector<StateBehaviourDesc> behaviours;
    std::vector<int> transitions;  // from this state, best first
};

class AnimatorController {
  public:
    // Reads a controller; errors name the file and a JSON pointer. Null when it is unusable.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& name, const std::string& file,
                                                           const json& j, std::vector<std::string>& errors);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<int>& anyStateTransitions() const { return anyTransitions_; }  // best first
    int defaultState() const { return defaultState_; }

    int FindParameter(std::string_view name) const;  // -1 when unknown
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;

  private:
    std::string name_, file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyTransitions_;
    int defaultState_ = 0;
    std::unordered_map<std::string, int> parameterIndex_, stateIndex_, clipIndex_;
};

// A field naming a controller ("Teacher" for content/animators/Teacher.json); checked when content loads.
struct AnimatorControllerRef {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const AnimatorControllerRef&, const AnimatorControllerRef&) = default;
};

template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(const json& j, AnimatorControllerRef& v, LoadContext& ctx, const std::string& p);
};

}  // namespace platform
