// Checks the teacher's animator against the names her code uses and the ends her reactions need.
#include "teacher/TeacherContentCheck.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorOverride.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string_view>

namespace tabby {

namespace {

using platform::AnimatorParameterType;

// Compares the teacher's animator controller with what the code expects of it and appends a
// readable message for each mismatch. Run first checks parameter names and types, then state
// names, and then walks the state graph to see that reactions end. The walk is done once with the
// controller's own clips and once more for each override built on that controller, since a
// replaced clip may lack an event that the original raises. The tables below are the expectations,
// so they have to change together with the code that sets these parameters or waits for these
// events.
struct NamedParameter {
    const char* name;
    AnimatorParameterType type;
};

constexpr NamedParameter kParameters[] = {
    {"Hit", AnimatorParameterType::Trigger},
    {"Dance", AnimatorParameterType::Trigger},
    {"BeeHive", AnimatorParameterType::Trigger},
    {"KetchupReaction", AnimatorParameterType::Trigger},
    {"PlungerHit", AnimatorParameterType::Trigger},
    {"FartBomb", AnimatorParameterType::Trigger},
    {"BananaSlip", AnimatorParameterType::Trigger},
    {"WaterSlip", AnimatorParameterType::Trigger},
    {"LookAround", AnimatorParameterType::Trigger},
    {"HeldKid", AnimatorParameterType::Trigger},
    {"BalloonAbility", AnimatorParameterType::Trigger},
    {"CakeAbility", AnimatorParameterType::Trigger},
    {"BurgerAbility", AnimatorParameterType::Trigger},
    {"IronAbility", AnimatorParameterType::Trigger},
    {"CatScratch", AnimatorParameterType::Trigger},
    {"Speed", AnimatorParameterType::Float},
    {"AngryReaction", AnimatorParameterType::Int},
    {"Animator_States", AnimatorParameterType::Int},
    {"State", AnimatorParameterType::Int},
};

// A reaction's trigger and the events that may end it: one of them must be raised by the state the trigger
// enters or a state it leads on to.
struct ReactionEnd {
    const char* trigger;
    std::vector<std::string_view> endings;
};

// Built on the first call and shared afterwards. Where a reaction lists two endings, either one is
// enough: "FartBomb" passes with "MovementStartAgain" or with "RestartMissKrumb".
const std::vector<ReactionEnd>& ReactionEnds() {
    static const std::vector<ReactionEnd> ends = {
        {"Hit", {"MovementStartAgain"}},
        {"Dance", {"MovementStartAgain"}},
        {"BeeHive", {"MovementStartAgain"}},
        {"KetchupReaction", {"PlayKetchupRunAnimation"}},
        {"PlungerHit", {"PlayPlungerRunAnimation"}},
        {"FartBomb", {"MovementStartAgain", "RestartMissKrumb"}},
        {"BananaSlip", {"RestartMissKrumb", "MovementStartAgain"}},
        {"WaterSlip", {"RestartMissKrumb", "MovementStartAgain"}},
        {"CatScratch", {"MovementStartAgain"}},
        {"HeldKid", {"EndOfHit"}},
        {"BalloonAbility", {"EndofAbilityAnimationUsedAsPerNeed"}},
        {"CakeAbility", {"EndofAbilityAnimationUsedAsPerNeed"}},
        {"IronAbility", {"EndofAbilityAnimationUsedAsPerNeed"}},
        {"BurgerAbility", {"PlayRunGPAnimation"}},
    };
    return ends;
}

// Lap events: the run goes on only while the state raising them comes round again.
constexpr std::string_view kLoopedLapEvents[] = {"PlayKetchupRunAnimation", "PlayPlungerRunAnimation"};

// A missing directory gives an empty list, so having no overrides is not an error. The names are
// sorted because directory iteration has no defined order, and the messages should come out the
// same way on each run.
std::vector<std::string> JsonStems(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return names;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem());
    std::sort(names.begin(), names.end());
    return names;
}

// Walks one controller as seen through one optional override; a null override means the
// controller's own clips. It keeps references to the controller and the error list, so both must
// outlive it.
class Checker {
  public:
    Checker(const platform::AnimatorController& c, const platform::AnimatorOverride* o, std::string file,
            std::vector<std::string>& errors)
        : c_(c), o_(o), file_(std::move(file)), errors_(errors) {}

    // The override's clip wins where it has one for this state; otherwise the state's own clip is
    // used. A negative clip index means the state has none, and the result is then null.
    const platform::AnimationClip* ClipOf(int state) const {
        if (o_)
            if (const platform::AnimationClip* replaced = o_->ClipFor(c_, state)) return replaced;
        int clip = c_.states()[static_cast<size_t>(state)].clip;
        return clip >= 0 ? &c_.clips()[static_cast<size_t>(clip)] : nullptr;
    }

    // Whether the state raises `event` before any exit-time transition can take her out of it.
    bool Raises(int state, std::string_view event) const {
        const platform::AnimationClip* clip = ClipOf(state);
        if (!clip) return false;
        // Infinity stands for a state with no exit-time transition: then an event anywhere in the
        // clip counts.
        float leaveAt = std::numeric_limits<float>::infinity();
        for (int t : c_.states()[static_cast<size_t>(state)].transitions) {
            const platform::AnimatorTransition& tr = c_.transitions()[static_cast<size_t>(t)];
            // The exit time is a fraction of the clip, and the earliest one decides. With a 2
            // second clip and exits at 0.75 and 0.9, leaveAt is 1.5: an event at 1.5 still counts,
            // one at 1.6 does not. Transitions without an exit time are not considered here.
            if (tr.hasExitTime) leaveAt = std::min(leaveAt, tr.exitTime * clip->length);
        }
        return std::any_of(clip->events.begin(), clip->events.end(),
                           [&](const auto& e) { return e.name == event && e.time <= leaveAt; });
    }

    // Every way through the reaction from `state` ends in one of `endings`: the state raises one itself, or
    // it leads on, and everywhere it leads ends too.
    bool Ends(int state, const std::vector<std::string_view>& endings, std::set<int>& visiting) const {
        // An ending raised by this state settles the matter, whatever its transitions lead to.
        for (std::string_view e : endings)
            if (Raises(state, e)) return true;
        const auto& out = c_.states()[static_cast<size_t>(state)].transitions;
        // A state with no way out and no ending is a dead end. Meeting a state already on the
        // current path means a loop that came round without an ending, which fails as well.
        if (out.empty() || !visiting.insert(state).second) return false;
        bool all = true;
        // One bad branch is enough to fail. If A raises nothing and leads to B, which raises the
        // ending, A passes; if A also leads to C, which has neither the event nor a transition, A
        // fails.
        for (int t : out) all = all && Ends(c_.transitions()[static_cast<size_t>(t)].to, endings, visiting);
        // The set holds just the current path. Without this erase, a state shared by two branches,
        // as in A to B to D and A to C to D, could be mistaken for a loop on the second visit.
        visiting.erase(state);
        return all;
    }

    void CheckReactions() {
        for (const ReactionEnd& end : ReactionEnds()) {
            const int parameter = c_.FindParameter(end.trigger);
            if (parameter < 0) continue;  // reported with the names
            bool entered = false;
            // A trigger may have several transitions from any state, for instance with different
            // extra conditions, and the state behind each of them is checked separately.
            for (int t : c_.anyStateTransitions()) {
                const platform::AnimatorTransition& tr = c_.transitions()[static_cast<size_t>(t)];
                const bool onTrigger =
                    std::any_of(tr.conditions.begin(), tr.conditions.end(), [&](const auto& k) {
                        return k.parameter == parameter && k.op == platform::AnimatorCondition::Op::Trigger;
                    });
                if (!onTrigger) continue;
                entered = true;
                // A fresh set for each entry keeps the walks independent of one another.
                std::set<int> visiting;
                if (!Ends(tr.to, end.endings, visiting))
                    Error(std::string("reaction \"") + end.trigger + "\" (state \"" +
                          c_.states()[static_cast<size_t>(tr.to)].name + "\") does not always end in " +
                          Join(end.endings) + ": she would stay in it for good");
            }
            // Without such a transition, the loop above had nothing to check, so the reaction
            // would pass unnoticed.
            if (!entered)
                Error(std::string("no transition from any state on the trigger \"") + end.trigger + "\"");
        }
        for (size_t s = 0; s < c_.states().size(); ++s) {
            const platform::AnimationClip* clip = ClipOf(static_cast<int>(s));
            // A looping clip brings its lap event round again by itself, so only clips that play
            // once are of interest.
            if (!clip || clip->loop) continue;
            for (std::string_view lap : kLoopedLapEvents)
                if (Raises(static_cast<int>(s), lap))
                    Error("state \"" + c_.states()[s].name + "\" raises " + std::string(lap) +
                          " but does not loop: the run would stop after one lap");
        }
        // A missing "Run" state is already reported by the state name check, so here only its
        // event matters.
        const int run = c_.FindState("Run");
        if (run >= 0 && !Raises(run, "PlayRunGPAnimation"))
            Error("state \"Run\" never raises PlayRunGPAnimation: a burger run would never end");
    }

    void Error(const std::string& text) { errors_.push_back(file_ + ": " + text); }

  private:
    static std::string Join(const std::vector<std::string_view>& names) {
        std::string out;
        // Puts " or " before each name but the first: two names give "MovementStartAgain or
        // RestartMissKrumb".
        for (size_t i = 0; i < names.size(); ++i) out += (i ? " or " : "") + std::string(names[i]);
        return out;
    }

    const platform::AnimatorController& c_;
    const platform::AnimatorOverride* o_;
    std::string file_;
    std::vector<std::string>& errors_;
};

}  // namespace

void TeacherContentCheck::Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                              std::vector<std::string>& errors) {
    std::vector<std::string> loadErrors;
    auto controller = animators.Controller(kController, &loadErrors);
    // Everything below reads the controller, so without one a single message is added and the
    // check stops.
    if (!controller) {
        errors.push_back(std::string("animators/") + kController +
                         ".json: the teacher's animator cannot be used");
        return;
    }
    const std::string file = controller->file();
    for (const NamedParameter& p : kParameters) {
        // A negative index means the name is unknown, and the type is compared only for a name
        // that was found, so a parameter yields at most one message.
        const int index = controller->FindParameter(p.name);
        if (index < 0) {
            errors.push_back(file + ": /parameters: the teacher's code sets \"" + p.name +
                             "\", which is missing");
        } else if (controller->parameters()[static_cast<size_t>(index)].type != p.type) {
            errors.push_back(file + ": /parameters: \"" + p.name + "\" has another type than her code sets");
        }
    }
    std::vector<std::string> states = {"Movement", "Run", "Blast"};
    // Adds "Task1" to "Task20", which makes 23 required states with the three above.
    for (int i = 1; i <= 20; ++i) states.push_back("Task" + std::to_string(i));
    for (const std::string& s : states)
        if (controller->FindState(s) < 0)
            errors.push_back(file + ": /states: the teacher's code plays \"" + s + "\", which is missing");

    Checker(*controller, nullptr, file, errors).CheckReactions();
    for (const std::string& name : JsonStems(library.dir() / "animators" / "overrides")) {
        auto o = animators.Override(name);
        // Overrides that cannot be obtained, or that belong to another controller, are passed over
        // without a message.
        if (!o || o->controller() != kController) continue;
        Checker(*controller, o.get(), o->file(), errors).CheckReactions();
    }
}

}  // namespace tabby
