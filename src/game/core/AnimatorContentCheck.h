// The content check a character's animator gets: the parameters and states its code names exist, every
// reaction ends in an event that hands the character back, and every lap state comes round again.
#pragma once

#include "core/GameLayer.h"

#include "platform/anim/AnimatorController.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AnimatorOverride;
class AnimatorSystem;
class ContentLibrary;
}  // namespace platform

namespace tabby {

class AnimatorContentCheck {
  public:
    struct NamedParameter {
        const char* name;
        platform::AnimatorParameterType type;
    };

    // A reaction's trigger and the events that hand the character back: the state the trigger enters, or
    // every state it leads on to, must raise one of them before an exit time takes the character out.
    struct ReactionEnd {
        const char* trigger;
        std::vector<std::string_view> endings;
    };

    // A state that must raise an event, and what goes wrong in the game when it does not.
    struct StateEvent {
        const char* state;
        const char* event;
        const char* otherwise;
    };

    // What one character's code asks of its controller, and the words its complaints use.
    struct Needs {
        const char* controller;  // content/animators/<controller>.json
        std::vector<NamedParameter> parameters;
        std::vector<std::string> states;
        // "Task1" to "Task<taskStates>": what the character plays at a waypoint, by the waypoint's task.
        int taskStates;
        std::vector<ReactionEnd> reactions;
        // A run or a flail ends only after so many laps, so a state raising one of these must loop.
        std::vector<std::string_view> lapEvents;
        std::vector<StateEvent> stateEvents;
        const char* animator;   // "the kids' animator"
        const char* code;       // "the kids' code", as in "the kids' code sets ..."
        const char* codeAgain;  // "the kids' code" or "her code", as in "another type than her code sets"
        const char* stuck;      // what a reaction without its end does to the character
        const char* lapStops;   // what a lap state that does not loop does to the run
    };

    // Checks the controller named by `needs`, then again as every override written for it plays it.
    static void Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                    const Needs& needs, std::vector<std::string>& errors);

  private:
    AnimatorContentCheck(const Needs& needs, const platform::AnimatorController& c,
                         const platform::AnimatorOverride* o, std::string file,
                         std::vector<std::string>& errors);

    const platform::AnimationClip* ClipOf(int state) const;
    bool Raises(int state, std::string_view event) const;
    bool Ends(int state, const std::vector<std::string_view>& endings, std::set<int>& visiting) const;
    void CheckNames();
    void CheckReactions();
    void Error(const std::string& text);

    const Needs& needs_;
    const platform::AnimatorController& c_;
    const platform::AnimatorOverride* o_;  // null: the controller's own clips
    std::string file_;
    std::vector<std::string>& errors_;
};

}  // namespace tabby
