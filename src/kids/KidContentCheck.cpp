// Checks the kids' animator against the names their code uses and the ends their reactions need.
#include "kids/KidContentCheck.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace tabby {

namespace {

using platform::AnimatorParameterType;

// Compares the kids' animator controller with fixed tables and adds a text to the caller's error
// list for each mismatch. KidContentCheck::Run loads the controller and hands it to a Checker,
// which tests the parameters, the state names, the end of each reaction and the looping of lap
// states, in that order. The controller is only read, and a failed check does not stop the later
// ones, so one run reports several problems together. The tables must follow the kids' code by
// hand: a trigger missing from them goes unchecked.
struct NamedParameter {
    const char* name;
    AnimatorParameterType type;
};

// Name and type must both match. LookAround and FoodFight are the two triggers with no row in
// ReactionEnds, so for them nothing beyond this is checked.
constexpr NamedParameter kParameters[] = {
    {"Speed", AnimatorParameterType::Float},
    {"AngryReaction", AnimatorParameterType::Int},
    {"Animator_States", AnimatorParameterType::Int},
    {"LookAround", AnimatorParameterType::Trigger},
    {"KidCry0", AnimatorParameterType::Trigger},
    {"KidCry1", AnimatorParameterType::Trigger},
    {"KidAngry2", AnimatorParameterType::Trigger},
    {"KidAngry3", AnimatorParameterType::Trigger},
    {"KidBeeHive", AnimatorParameterType::Trigger},
    {"KetchupReaction", AnimatorParameterType::Trigger},
    {"ColorRun", AnimatorParameterType::Trigger},
    {"CalculatorCount", AnimatorParameterType::Trigger},
    {"PlungerHit", AnimatorParameterType::Trigger},
    {"FartBomb", AnimatorParameterType::Trigger},
    {"KidSneeze", AnimatorParameterType::Trigger},
    {"BananaSlip", AnimatorParameterType::Trigger},
    {"WaterSlip", AnimatorParameterType::Trigger},
    {"BlastReaction", AnimatorParameterType::Trigger},
    {"SandBlastReaction", AnimatorParameterType::Trigger},
    {"SodaBlast", AnimatorParameterType::Trigger},
    {"KidDance0", AnimatorParameterType::Trigger},
    {"KidFlail", AnimatorParameterType::Trigger},
    {"FlailFall", AnimatorParameterType::Trigger},
    {"FoodFight", AnimatorParameterType::Trigger},
    {"ThrowFood", AnimatorParameterType::Trigger},
};

// A reaction's trigger and the events that hand the kid back: the state the trigger enters, or every state
// it leads on to, must raise one of them.
struct ReactionEnd {
    // Has to be listed in kParameters as well: Run skips a trigger the controller lacks and relies
    // on the parameter check to report it.
    const char* trigger;
    // One of these is enough. The views point at string literals, so they stay valid.
    std::vector<std::string_view> endings;
};

const std::vector<ReactionEnd>& ReactionEnds() {
    static const std::vector<ReactionEnd> ends = {
        {"KidCry0", {"RestartKidAI"}},
        {"KidCry1", {"RestartKidAI"}},
        {"KidAngry2", {"RestartKidAI"}},
        {"KidAngry3", {"RestartKidAI"}},
        {"KidBeeHive", {"BeeHiveRunAnim"}},
        {"KetchupReaction", {"KetchupRunAnim"}},
        {"ColorRun", {"KidScaredRun"}},
        {"CalculatorCount", {"RestartKidAI"}},
        {"PlungerHit", {"RestartKidAI", "KidScaredRun"}},
        {"FartBomb", {"RestartKidAI"}},
        {"KidSneeze", {"RestartKidAI"}},
        {"BananaSlip", {"RestartKidAI"}},
        {"WaterSlip", {"RestartKidAI"}},
        {"BlastReaction", {"MicrowaveRunAnim"}},
        {"SandBlastReaction", {"SandBlastRun"}},
        {"SodaBlast", {"SodaBlastRun"}},
        {"KidDance0", {"RestartKidAI"}},
        {"KidFlail", {"KidFlail"}},
        {"FlailFall", {"RestartKidAI"}},
        {"ThrowFood", {"TurnOffRootMotion"}},
    };
    return ends;
}

// Lap events: a run or a flail ends only after so many laps, so the state raising them must loop.
constexpr std::string_view kLapEvents[] = {"MicrowaveRunAnim", "SandBlastRun",   "SodaBlastRun",
                                           "KetchupRunAnim",   "BeeHiveRunAnim", "KidScaredRun",
                                           "KidFlail"};

// Holds references to the controller and the error list, so both must outlive it; Run below uses
// it as a temporary within one statement.
class Checker {
  public:
    Checker(const platform::AnimatorController& c, std::vector<std::string>& errors)
        : c_(c), file_(c.file()), errors_(errors) {}

    bool Raises(int state, std::string_view event) const {
        int clip = c_.states()[static_cast<size_t>(state)].clip;
        // A negative index means the state has no clip, and so no events to raise.
        if (clip < 0) return false;
        const auto& events = c_.clips()[static_cast<size_t>(clip)].events;
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == event; });
    }

    // Every way on from `state` by its own transitions meets an ending (a state with no way on must raise
    // one).
    bool Ends(int state, const std::vector<std::string_view>& endings, std::set<int>& visiting) const {
        // The state's own events come first: once it raises an ending, where it leads no longer
        // matters.
        for (std::string_view e : endings)
            if (Raises(state, e)) return true;
        const auto& out = c_.states()[static_cast<size_t>(state)].transitions;
        // The insert fails when the state is already on the path being walked, which means a
        // circle without an ending. With A to B and B back to A, neither raising one, the second
        // visit to A returns false and the reaction fails.
        if (out.empty() || !visiting.insert(state).second) return false;
        bool all = true;
        for (int t : out) all = all && Ends(c_.transitions()[static_cast<size_t>(t)].to, endings, visiting);
        // Leaves only the current path in the set. If A leads to B and C, and both lead to D, the
        // second arrival at D is then not mistaken for a circle.
        visiting.erase(state);
        return all;
    }

    void Run() {
        for (const NamedParameter& p : kParameters) {
            const int index = c_.FindParameter(p.name);
            if (index < 0)
                Error("/parameters: the kids' code sets \"" + std::string(p.name) + "\", which is missing");
            else if (c_.parameters()[static_cast<size_t>(index)].type != p.type)
                Error("/parameters: \"" + std::string(p.name) +
                      "\" has another type than the kids' code sets");
        }
        // 21 names in total: Movement and Task1 to Task20.
        std::vector<std::string> states = {"Movement"};
        for (int i = 1; i <= 20; ++i) states.push_back("Task" + std::to_string(i));
        for (auto& s : states)
            if (c_.FindState(s) < 0) Error("/states: the kids' code plays \"" + s + "\", which is missing");

        for (const ReactionEnd& end : ReactionEnds()) {
            const int parameter = c_.FindParameter(end.trigger);
            if (parameter < 0) continue;  // reported with the parameters
            bool entered = false;
            // Several transitions may carry the same trigger; each one's target is checked, and a
            // single match counts as entered.
            for (int t : c_.anyStateTransitions()) {
                const platform::AnimatorTransition& tr = c_.transitions()[static_cast<size_t>(t)];
                const bool onTrigger =
                    std::any_of(tr.conditions.begin(), tr.conditions.end(), [&](const auto& k) {
                        return k.parameter == parameter && k.op == platform::AnimatorCondition::Op::Trigger;
                    });
                if (!onTrigger) continue;
                entered = true;
                std::set<int> visiting;
                // For PlungerHit, a target that raises KidScaredRun passes at once. If it raises
                // neither ending but leads to two states, both of those must reach one.
                if (!Ends(tr.to, end.endings, visiting))
                    Error(std::string("reaction \"") + end.trigger + "\" (state \"" +
                          c_.states()[static_cast<size_t>(tr.to)].name + "\") does not always end in " +
                          Join(end.endings) + ": the kid would stay held for good");
            }
            if (!entered)
                Error(std::string("no transition from any state on the trigger \"") + end.trigger + "\"");
        }
        for (size_t s = 0; s < c_.states().size(); ++s) {
            int clip = c_.states()[s].clip;
            // States without a clip and looping states are passed over; what remains plays through
            // once and cannot count laps.
            if (clip < 0 || c_.clips()[static_cast<size_t>(clip)].loop) continue;
            for (std::string_view lap : kLapEvents)
                if (Raises(static_cast<int>(s), lap))
                    Error("state \"" + c_.states()[s].name + "\" raises " + std::string(lap) +
                          " but does not loop: the run would never reach its last lap");
        }
    }

  private:
    void Error(const std::string& text) { errors_.push_back(file_ + ": " + text); }
    static std::string Join(const std::vector<std::string_view>& names) {
        std::string out;
        // The separator goes before each name but the first, giving "RestartKidAI or KidScaredRun"
        // for PlungerHit.
        for (size_t i = 0; i < names.size(); ++i) out += (i ? " or " : "") + std::string(names[i]);
        return out;
    }

    const platform::AnimatorController& c_;
    std::string file_;
    std::vector<std::string>& errors_;
};

}  // namespace

void KidContentCheck::Run(platform::AnimatorSystem& animators, platform::ContentLibrary& /*library*/,
                          std::vector<std::string>& errors) {
    // Collected apart from the caller's list so that the summary line comes first and the loader's
    // details follow it. They are passed on only when no controller could be had.
    std::vector<std::string> loadErrors;
    auto controller = animators.Controller(kController, &loadErrors);
    if (!controller) {
        errors.push_back(std::string("animators/") + kController +
                         ".json: the kids' animator cannot be used");
        for (auto& e : loadErrors) errors.push_back(e);
        return;
    }
    Checker(*controller, errors).Run();
}

}  // namespace tabby
