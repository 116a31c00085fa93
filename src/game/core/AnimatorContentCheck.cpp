// Checks a character's animator against the names its code uses and the ends its reactions need.
#include "core/AnimatorContentCheck.h"

#include "platform/anim/AnimatorOverride.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace tabby {

namespace {

// Gathers every mismatch between one character's needs and its animator controller as text in the
// caller's error list, so one run reports them all. Run loads the controller and checks its names
// and reactions, then repeats the reaction check for each override JSON written for that
// controller. Both passes share the same graph walk: ClipOf picks the clip a state really plays,
// Raises asks whether an event comes in time, and Ends follows transitions until each path has
// handed over.
std::vector<std::string> JsonStems(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder gives an empty list, not an error, so a character without overrides gets
    // just the controller's own check.
    if (!std::filesystem::is_directory(dir, ec)) return names;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem());
    // Directory iteration has no guaranteed order; sorting keeps the errors in the same order from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds the list of endings for a message: two names "A" and "B" give "A or B", and a single name
// stands alone.
std::string Join(const std::vector<std::string_view>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? " or " : "") + std::string(names[i]);
    return out;
}

}  // namespace

// Keeps references to the needs, the controller and the error list, and a bare pointer to the
// override, so all of them must outlive the checker. Run meets this by using each checker within
// its own scope.
AnimatorContentCheck::AnimatorContentCheck(const Needs& needs, const platform::AnimatorController& c,
                                           const platform::AnimatorOverride* o, std::string file,
                                           std::vector<std::string>& errors)
    : needs_(needs), c_(c), o_(o), file_(std::move(file)), errors_(errors) {}

// The override's clip wins; a null from it falls back to the controller's own clip. A negative
// clip index means the state has no clip, which gives null. `state` must be a valid index, as it
// is not checked here.
const platform::AnimationClip* AnimatorContentCheck::ClipOf(int state) const {
    if (o_)
        if (const platform::AnimationClip* replaced = o_->ClipFor(c_, state)) return replaced;
    int clip = c_.states()[static_cast<size_t>(state)].clip;
    return clip >= 0 ? &c_.clips()[static_cast<size_t>(clip)] : nullptr;
}

// Whether the state raises `event` before any exit-time transition can take the character out of it.
bool AnimatorContentCheck::Raises(int state, std::string_view event) const {
    const platform::AnimationClip* clip = ClipOf(state);
    if (!clip) return false;
    // Infinity stands for "no exit time", so without such a transition every event in the clip
    // counts.
    float leaveAt = std::numeric_limits<float>::infinity();
    for (int t : c_.states()[static_cast<size_t>(state)].transitions) {
        const platform::AnimatorTransition& tr = c_.transitions()[static_cast<size_t>(t)];
        // Exit time is a fraction of the clip, event time is in the clip's own units. With a
        // length of 2 and exit times 0.75 and 0.9, the earliest leave is 1.5: an event at 1.5
        // still counts, one at 1.6 does not.
        if (tr.hasExitTime) leaveAt = std::min(leaveAt, tr.exitTime * clip->length);
    }
    return std::any_of(clip->events.begin(), clip->events.end(),
                       [&](const auto& e) { return e.name == event && e.time <= leaveAt; });
}

// Every way through the reaction from `state` ends in one of `endings`: the state raises one itself, or it
// leads on, and everywhere it leads ends too.
bool AnimatorContentCheck::Ends(int state, const std::vector<std::string_view>& endings,
                                std::set<int>& visiting) const {
    // One ending raised here settles the whole path, so the transitions onward are not looked at.
    for (std::string_view e : endings)
        if (Raises(state, e)) return true;
    const auto& out = c_.states()[static_cast<size_t>(state)].transitions;
    // A state that raises nothing and leads nowhere is a dead end. A state already on the current
    // path is a circle that has gone round without an ending, so it fails too, which also stops
    // the recursion.
    if (out.empty() || !visiting.insert(state).second) return false;
    bool all = true;
    for (int t : out) all = all && Ends(c_.transitions()[static_cast<size_t>(t)].to, endings, visiting);
    // The set holds just the current path, not all states seen. Without this erase, two branches
    // that meet again in one state would look like a circle on the second visit.
    visiting.erase(state);
    return all;
}

// Looks up what the code sets and plays by name. A parameter must exist and also have the expected
// type; a state must simply exist.
void AnimatorContentCheck::CheckNames() {
    for (const NamedParameter& p : needs_.parameters) {
        const int index = c_.FindParameter(p.name);
        if (index < 0)
            Error(std::string("/parameters: ") + needs_.code + " sets \"" + p.name + "\", which is missing");
        else if (c_.parameters()[static_cast<size_t>(index)].type != p.type)
            Error(std::string("/parameters: \"") + p.name + "\" has another type than " + needs_.codeAgain +
                  " sets");
    }
    // Works on a copy because the needs are const. With taskStates 3 it adds "Task1", "Task2" and
    // "Task3"; with 0 it adds none.
    std::vector<std::string> states = needs_.states;
    for (int i = 1; i <= needs_.taskStates; ++i) states.push_back("Task" + std::to_string(i));
    for (const std::string& s : states)
        if (c_.FindState(s) < 0)
            Error(std::string("/states: ") + needs_.code + " plays \"" + s + "\", which is missing");
}

// Makes three checks with the clips in force: each reaction ends, each state raising a lap event
// loops, and each listed state raises its event. It is run again per override because all three
// depend on ClipOf.
void AnimatorContentCheck::CheckReactions() {
    for (const ReactionEnd& end : needs_.reactions) {
        const int parameter = c_.FindParameter(end.trigger);
        if (parameter < 0) continue;  // reported with the names
        bool entered = false;
        for (int t : c_.anyStateTransitions()) {
            const platform::AnimatorTransition& tr = c_.transitions()[static_cast<size_t>(t)];
            // One trigger condition on the parameter is enough; other conditions on the same
            // transition are not weighed.
            const bool onTrigger =
                std::any_of(tr.conditions.begin(), tr.conditions.end(), [&](const auto& k) {
                    return k.parameter == parameter && k.op == platform::AnimatorCondition::Op::Trigger;
                });
            if (!onTrigger) continue;
            entered = true;
            // Each entry into the reaction starts a fresh path, so several transitions on one
            // trigger are judged separately and each can report its own error.
            std::set<int> visiting;
            if (!Ends(tr.to, end.endings, visiting))
                Error(std::string("reaction \"") + end.trigger + "\" (state \"" +
                      c_.states()[static_cast<size_t>(tr.to)].name + "\") does not always end in " +
                      Join(end.endings) + ": " + needs_.stuck);
        }
        if (!entered)
            Error(std::string("no transition from any state on the trigger \"") + end.trigger + "\"");
    }
    for (size_t s = 0; s < c_.states().size(); ++s) {
        const platform::AnimationClip* clip = ClipOf(static_cast<int>(s));
        // States without a clip raise nothing, and looping ones meet the rule already.
        if (!clip || clip->loop) continue;
        for (std::string_view lap : needs_.lapEvents)
            if (Raises(static_cast<int>(s), lap))
                Error("state \"" + c_.states()[s].name + "\" raises " + std::string(lap) +
                      " but does not loop: " + needs_.lapStops);
    }
    for (const StateEvent& must : needs_.stateEvents) {
        const int state = c_.FindState(must.state);
        // A state the controller lacks is skipped here; CheckNames reports it if the needs also
        // list it among their states.
        if (state >= 0 && !Raises(state, must.event))
            Error(std::string("state \"") + must.state + "\" never raises " + must.event + ": " +
                  must.otherwise);
    }
}

void AnimatorContentCheck::Error(const std::string& text) {
    errors_.push_back(file_ + ": " + text);
}

void AnimatorContentCheck::Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                               const Needs& needs, std::vector<std::string>& errors) {
    // Load errors are collected apart so that the line naming the unusable animator comes before
    // its details.
    std::vector<std::string> loadErrors;
    auto controller = animators.Controller(needs.controller, &loadErrors);
    if (!controller) {
        errors.push_back(std::string("animators/") + needs.controller + ".json: " + needs.animator +
                         " cannot be used");
        errors.insert(errors.end(), loadErrors.begin(), loadErrors.end());
        return;
    }
    AnimatorContentCheck own(needs, *controller, nullptr, controller->file(), errors);
    own.CheckNames();
    own.CheckReactions();
    // A costume's override swaps clips, so each costume's reactions must end as well.
    for (const std::string& name : JsonStems(library.dir() / "animators" / "overrides")) {
        auto o = animators.Override(name);
        // Overrides that fail to load, or that belong to another character's controller, are
        // passed over without an error from this check.
        if (!o || o->controller() != needs.controller) continue;
        // Names are not checked again, since parameters and states still come from the same
        // controller. Errors carry the override's file, so a fault in a costume's clips is told
        // apart from one in the base.
        AnimatorContentCheck(needs, *controller, o.get(), o->file(), errors).CheckReactions();
    }
}

}  // namespace tabby
