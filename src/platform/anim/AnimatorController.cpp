// Reading animator controllers from content, with a message for every name that does not add up.
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace platform {

namespace {

// Turns an animator controller's JSON into tables of parameters, clips, states and transitions
// that refer to one another by index. Parse fills them in dependency order, because states name
// parameters and clips, and transitions name states and parameters; each name is resolved to an
// index through the Find methods while reading. Most problems are noted and reading goes on, so
// one run collects many messages, but a single message is enough to make the result null. The
// field reader at the end asks the engine's AnimatorSystem for the named controller, so a bad
// reference is reported while the content holding it is loaded.
constexpr const char* kAny = "Any";

// Used only to word error messages. The return after the switch covers a value that is none of the
// enumerators.
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}

}  // namespace

// Returns a position in parameters_, or -1 for an unknown name. Parse calls this on the half-built
// controller, so a name is found only once its section has been read. The string_view is copied
// into a string to serve as the map key.
int AnimatorController::FindParameter(std::string_view n) const {
    auto it = parameterIndex_.find(std::string(n));
    return it == parameterIndex_.end() ? -1 : it->second;
}
// Gives a position in states_, or -1. Transitions also use -1 for "Any", so callers have to tell
// the two apart before storing the result.
int AnimatorController::FindState(std::string_view n) const {
    auto it = stateIndex_.find(std::string(n));
    return it == stateIndex_.end() ? -1 : it->second;
}
// Besides the shared clips, this finds in-place clips of the states read so far. Still clips made
// for states without one are never registered, so they cannot be found by name.
int AnimatorController::FindClip(std::string_view n) const {
    auto it = clipIndex_.find(std::string(n));
    return it == clipIndex_.end() ? -1 : it->second;
}

// Builds the controller in one pass and hands it out as const, complete or not at all. Messages
// are appended to `errors`, each with the file and the JSON path of the value at fault.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& name,
                                                                    const std::string& file, const json& j,
                                                                    std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success is judged by whether it grew during
    // this call, not by whether it is empty.
    const size_t errorsBefore = errors.size();
    // A message reads like "file: /states/0/speed: expected ...". The root has an empty path and
    // is shown as "/".
    ContentErrorSink error = [&](const std::string& p, const std::string& m) {
        errors.push_back(file + ": " + (p.empty() ? "/" : p) + ": " + m);
    };
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name;
    c->file_ = file;
    // Everything below looks up keys in an object, so nothing more can be checked when the root is
    // something else.
    if (!j.is_object()) {
        error("", "expected an animator controller {\"parameters\", \"states\", \"transitions\", ...}");
        return nullptr;
    }
    // The error sink is passed along, so a key reported here makes the whole controller unusable,
    // just like a bad value.
    detail::CheckKnownKeys(j, {"parameters", "clips", "states", "defaultState", "transitions"}, "", error);

    // Parameters.
    if (auto it = j.find("parameters"); it != j.end()) {
        // Here and in the other lists, a value of the wrong kind is reported once and the is_array
        // test in the loop condition then skips the entries.
        if (!it->is_array()) error("/parameters", "expected a list of parameters");
        for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
            const json& pj = (*it)[i];
            std::string p = "/parameters/" + std::to_string(i);
            // contains() must come before the lookup: operator[] on a const json requires the key
            // to exist.
            if (!pj.is_object() || !pj.contains("name") || !pj["name"].is_string()) {
                error(p, "expected {\"name\": ..., \"type\": \"trigger\" | \"bool\" | \"int\" | \"float\"}");
                continue;
            }
            detail::CheckKnownKeys(pj, {"name", "type", "default"}, p, error);
            AnimatorParameter param;
            param.name = pj["name"].get<std::string>();
            std::string type = pj.value("type", std::string());
            // With an unknown type the parameter is still registered under its name, so conditions
            // that mention it do not add "unknown parameter" messages to the real one.
            if (type == "trigger")
                param.type = AnimatorParameterType::Trigger;
            else if (type == "bool")
                param.type = AnimatorParameterType::Bool;
            else if (type == "int")
                param.type = AnimatorParameterType::Int;
            else if (type == "float")
                param.type = AnimatorParameterType::Float;
            else
                error(p + "/type", "expected \"trigger\", \"bool\", \"int\" or \"float\"");
            // The default must fit the declared type. A trigger cannot have one, so the mere
            // presence of the key is an error. A bool is stored as 0 or 1 in defaultInt; a float
            // accepts 2 as well as 2.5, while an int refuses 2.5.
            if (auto d = pj.find("default"); d != pj.end()) {
                bool ok = true;
                switch (param.type) {
                    case AnimatorParameterType::Trigger:
                        ok = false;
                        break;
                    case AnimatorParameterType::Bool:
                        ok = d->is_boolean();
                        if (ok) param.defaultInt = d->get<bool>() ? 1 : 0;
                        break;
                    case AnimatorParameterType::Int:
                        ok = d->is_number_integer();
                        if (ok) param.defaultInt = d->get<int>();
                        break;
                    case AnimatorParameterType::Float:
                        ok = d->is_number();
                        if (ok) param.defaultFloat = d->get<float>();
                        break;
                }
                if (!ok) error(p + "/default", std::string("not a default for a ") + TypeName(param.type));
            }
            // The first parameter of a name keeps its index and the second is not added.
            if (c->parameterIndex_.count(param.name)) {
                error(p + "/name", "a second parameter named \"" + param.name + "\"");
                continue;
            }
            // The index is the size before the push, so the first parameter gets 0. This has to
            // precede the push, which moves the name out of param.
            c->parameterIndex_[param.name] = static_cast<int>(c->parameters_.size());
            c->parameters_.push_back(std::move(param));
        }
    }

    // Shared clips.
    if (auto it = j.find("clips"); it != j.end()) {
        if (!it->is_object()) error("/clips", "expected {name: clip}");
        if (it->is_object())
            for (auto& [clipName, cj] : it->items()) {
                // No duplicate check is needed here, since a parsed JSON object holds each key
                // once.
                c->clipIndex_[clipName] = static_cast<int>(c->clips_.size());
                c->clips_.push_back(AnimationClip::Parse(cj, clipName, "/clips/" + clipName, error));
            }
    }

    // States.
    auto states = j.find("states");
    // Without a state there is nothing for the default state or the transitions to refer to, so
    // reading stops here.
    if (states == j.end() || !states->is_array() || states->empty()) {
        error("/states", "a controller needs a list of at least one state");
        return nullptr;
    }
    // Every entry yields a state, even a malformed one, so a state's index is its position in the
    // file's list.
    for (size_t i = 0; i < states->size(); ++i) {
        const json& sj = (*states)[i];
        std::string p = "/states/" + std::to_string(i);
        AnimatorState s;
        if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string() ||
            sj["name"].get_ref<const std::string&>().empty()) {
            error(p, "expected a state {\"name\": ..., \"clip\": ...}");
            s.name = "#" + std::to_string(i);
        } else {
            detail::CheckKnownKeys(sj, {"name", "clip", "speed", "speedParameter", "behaviours"}, p, error);
            s.name = sj["name"].get<std::string>();
        }
        // A duplicate is reported but still appended. The emplace at the end of the loop leaves
        // the name pointing at the first state that had it.
        if (c->stateIndex_.count(s.name)) error(p + "/name", "a second state named \"" + s.name + "\"");
        // Transitions test "from" against this word before looking for a state, so a state of that
        // name could never be chosen as a source.
        if (s.name == kAny) error(p + "/name", "\"Any\" stands for every state in transitions");
        auto clip = sj.is_object() ? sj.find("clip") : sj.end();
        if (sj.is_object() && clip != sj.end() && clip->is_string()) {
            // A string refers to a clip by name; any other value is parsed as a clip written in
            // place. The name may also be that of an in-place clip from an earlier state, because
            // those are registered as well.
            s.clip = c->FindClip(clip->get<std::string>());
            if (s.clip < 0) error(p + "/clip", "no clip \"" + clip->get<std::string>() + "\" in \"clips\"");
        } else if (sj.is_object() && clip != sj.end()) {
            // With two clips already stored, the in-place clip becomes index 2. The index is taken
            // before the push for that reason.
            s.clip = static_cast<int>(c->clips_.size());
            c->clips_.push_back(AnimationClip::Parse(*clip, s.name, p + "/clip", error));
            // Overrides find an in-place clip by its own name; a shared clip's name stays the one in "clips".
            c->clipIndex_.emplace(c->clips_.back().name, s.clip);
        }
        // A state whose clip name was not found also comes through here, so s.clip is a valid
        // index into clips_ for every state that is stored.
        if (s.clip < 0) {
            // A state without a clip holds a still pose for one second.
            s.clip = static_cast<int>(c->clips_.size());
            AnimationClip still;
            still.name = s.name;
            still.pointer = p;
            c->clips_.push_back(std::move(still));
        }
        if (sj.is_object()) {
            // Zero is allowed, a negative speed is not. If the key is absent, the state keeps its
            // built-in speed.
            if (auto it = sj.find("speed"); it != sj.end()) {
                if (it->is_number() && it->get<float>() >= 0.0f)
                    s.speed = it->get<float>();
                else
                    error(p + "/speed", "expected a number of at least 0");
            }
            if (auto it = sj.find("speedParameter"); it != sj.end()) {
                int param = it->is_string() ? c->FindParameter(it->get<std::string>()) : -1;
                // The sign is tested first because -1 must not be used as an index. Only a float
                // parameter qualifies; an int is refused, not converted.
                if (param < 0 || c->parameters_[param].type != AnimatorParameterType::Float)
                    error(p + "/speedParameter", "expected the name of a float parameter");
                else
                    s.speedParameter = param;
            }
            if (auto it = sj.find("behaviours"); it != sj.end()) {
                // Only the shape of a behaviour is checked here. Its type stays plain text and its
                // fields stay JSON, and the path is kept in the description along with them.
                if (!it->is_array()) error(p + "/behaviours", "expected a list of behaviours");
                for (size_t b = 0; it->is_array() && b < it->size(); ++b) {
                    const json& bj = (*it)[b];
                    std::string bp = p + "/behaviours/" + std::to_string(b);
                    StateBehaviourDesc desc;
                    desc.pointer = bp;
                    // A bare string is short for an object with only a type.
                    if (bj.is_string()) {
                        desc.type = bj.get<std::string>();
                    } else if (bj.is_object() && bj.contains("type") && bj["type"].is_string()) {
                        detail::CheckKnownKeys(bj, {"type", "fields"}, bp, error);
                        desc.type = bj["type"].get<std::string>();
                        // Missing fields become an empty object, so only a value that is present
                        // and of another kind fails the test below.
                        desc.fields = bj.value("fields", json::object());
                        if (!desc.fields.is_object()) error(bp + "/fields", "expected {field: value}");
                    } else {
                        error(bp, "expected a behaviour name or {\"type\": ..., \"fields\": {...}}");
                        continue;
                    }
                    s.behaviours.push_back(std::move(desc));
                }
            }
        }
        // emplace does nothing when the name is taken, unlike assignment through [], which would
        // redirect it to the later duplicate.
        c->stateIndex_.emplace(s.name, static_cast<int>(c->states_.size()));
        c->states_.push_back(std::move(s));
    }

    // Read after the whole state list, so it may name any state in it. Without the key, the
    // controller's initial value for defaultState_ stands.
    if (auto it = j.find("defaultState"); it != j.end()) {
        int s = it->is_string() ? c->FindState(it->get<std::string>()) : -1;
        if (s < 0)
            error("/defaultState", "expected the name of a state");
        else
            c->defaultState_ = s;
    }

    // Transitions.
    if (auto it = j.find("transitions"); it != j.end()) {
        if (!it->is_array()) error("/transitions", "expected a list of transitions");
        for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
            const json& tj = (*it)[i];
            std::string p = "/transitions/" + std::to_string(i);
            if (!tj.is_object()) {
                error(p, "expected a transition {\"from\", \"to\", ...}");
                continue;
            }
            detail::CheckKnownKeys(tj,
                                   {"from", "to", "trigger", "int", "bool", "float", "conditions", "exitTime",
                                    "priority", "blend", "toSelf"},
                                   p, error);
            AnimatorTransition t;
            // The position in the file's list. Since a skipped transition always comes with an
            // error, this equals the position in transitions_ in any controller that is returned.
            t.index = static_cast<int>(i);
            // Cleared by problems that leave the transition unusable. Reading continues anyway, so
            // several mistakes in one transition are reported together.
            bool ok = true;
            std::string from = tj.value("from", std::string());
            // "Any" has to be handled before the lookup, because both it and an unknown state end
            // up as -1. Clearing ok below keeps a misspelled state from being stored as a
            // transition from every state.
            if (from == kAny) {
                t.from = -1;
            } else if ((t.from = c->FindState(from)) < 0) {
                error(p + "/from",
                      from.empty() ? "expected \"Any\" or a state" : "unknown state \"" + from + "\"");
                ok = false;
            }
            std::string to =
                tj.contains("to") && tj["to"].is_string() ? tj["to"].get<std::string>() : std::string();
            if ((t.to = c->FindState(to)) < 0) {
                error(p + "/to", to.empty() ? "expected a state" : "unknown state \"" + to + "\"");
                ok = false;
            }
            // Remembered for the default of "toSelf" further down.
            bool usesTrigger = false;
            if (auto tr = tj.find("trigger"); tr != tj.end()) {
                int param = tr->is_string() ? c->FindParameter(tr->get<std::string>()) : -1;
                if (param < 0 || c->parameters_[param].type != AnimatorParameterType::Trigger) {
                    error(p + "/trigger", tr->is_string()
                                              ? "no trigger parameter \"" + tr->get<std::string>() + "\""
                                              : "expected the name of a trigger");
                    ok = false;
                } else {
                    t.conditions.push_back({param, AnimatorCondition::Op::Trigger, 0.0f});
                    usesTrigger = true;
                }
            }
            // Reads one condition and appends it to t. Both the single-condition keys and the
            // "conditions" list go through here, so they follow the same rules. Each early return
            // has cleared ok first.
            auto readCondition = [&](const json& cj, const std::string& cp) {
                if (!cj.is_object() || !cj.contains("param") || !cj["param"].is_string()) {
                    error(cp,
                          "expected {\"param\": name, \"equals\" | \"notEquals\" | \"greater\" | \"less\" | "
                          "\"is\": value}");
                    ok = false;
                    return;
                }
                detail::CheckKnownKeys(cj, {"param", "equals", "notEquals", "greater", "less", "is"}, cp,
                                       error);
                std::string pname = cj["param"].get<std::string>();
                int param = c->FindParameter(pname);
                if (param < 0) {
                    error(cp + "/param", "unknown parameter \"" + pname + "\"");
                    ok = false;
                    return;
                }
                AnimatorParameterType type = c->parameters_[param].type;
                AnimatorCondition cond{param, AnimatorCondition::Op::Equals, 0.0f};
                // Counts the tests in the object. One with both "greater" and "less" reaches 2 and
                // one with only "param" stays at 0; both are refused after the loop.
                int tests = 0;
                for (auto [key, op] : {std::pair{"equals", AnimatorCondition::Op::Equals},
                                       std::pair{"notEquals", AnimatorCondition::Op::NotEquals},
                                       std::pair{"greater", AnimatorCondition::Op::Greater},
                                       std::pair{"less", AnimatorCondition::Op::Less}}) {
                    auto v = cj.find(key);
                    if (v == cj.end()) continue;
                    ++tests;
                    cond.op = op;
                    bool exact =
                        op == AnimatorCondition::Op::Equals || op == AnimatorCondition::Op::NotEquals;
                    // An int parameter is compared only with whole numbers, so "greater": 2.5 is
                    // an error for it but fine for a float. The accepted number is stored as a
                    // float in either case.
                    if (type == AnimatorParameterType::Int ? !v->is_number_integer() : !v->is_number()) {
                        error(cp + "/" + key, "expected a number");
                        ok = false;
                    } else {
                        cond.value = v->get<float>();
                    }
                    // What remains allowed: an int takes all four comparisons, a float only
                    // "greater" and "less", and a bool only "is". A trigger takes none of them and
                    // is named through the transition's "trigger" key.
                    if (type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool ||
                        (exact && type == AnimatorParameterType::Float)) {
                        error(cp + "/" + key,
                              std::string("cannot compare a ") + TypeName(type) + " parameter this way");
                        ok = false;
                    }
                }
                if (auto v = cj.find("is"); v != cj.end()) {
                    ++tests;
                    cond.op = AnimatorCondition::Op::Is;
                    if (!v->is_boolean() || type != AnimatorParameterType::Bool) {
                        error(cp + "/is", "\"is\" takes true or false, on a bool parameter");
                        ok = false;
                    } else {
                        // Kept as 1 or 0, the same form in which a bool's default is stored.
                        cond.value = v->get<bool>() ? 1.0f : 0.0f;
                    }
                }
                if (tests != 1) {
                    error(cp, "a condition makes exactly one test");
                    ok = false;
                    return;
                }
                t.conditions.push_back(cond);
            };
            // These keys share one reader, and the type of the named parameter decides which tests
            // are valid, not the key. They may appear together and alongside "conditions"; each
            // adds its own condition.
            for (const char* key : {"int", "bool", "float"})
                if (auto cj = tj.find(key); cj != tj.end()) readCondition(*cj, p + "/" + key);
            if (auto cl = tj.find("conditions"); cl != tj.end()) {
                if (!cl->is_array()) {
                    error(p + "/conditions", "expected a list of conditions");
                    ok = false;
                }
                for (size_t k = 0; cl->is_array() && k < cl->size(); ++k)
                    readCondition((*cl)[k], p + "/conditions/" + std::to_string(k));
            }
            if (auto et = tj.find("exitTime"); et != tj.end()) {
                // Counted in passes through the clip, so 1.5 is halfway through the second pass.
                // Zero is a real exit time, which is why hasExitTime is kept separately from the
                // number.
                if (et->is_number() && et->get<float>() >= 0.0f) {
                    t.hasExitTime = true;
                    t.exitTime = et->get<float>();
                } else {
                    error(p + "/exitTime", "expected a number of passes, at least 0");
                    ok = false;
                }
            }
            // A bad priority, blend or toSelf does not clear ok, as the transition can still be
            // stored with its default. The message alone is enough to reject the controller at the
            // end.
            if (auto pr = tj.find("priority"); pr != tj.end()) {
                if (pr->is_number_integer())
                    t.priority = pr->get<int>();
                else
                    error(p + "/priority", "expected a whole number");
            }
            if (auto bl = tj.find("blend"); bl != tj.end()) {
                if (bl->is_number() && bl->get<float>() >= 0.0f)
                    t.blend = bl->get<float>();
                else
                    error(p + "/blend", "expected seconds, at least 0");
            }
            // A transition with a trigger starts out as true and one without as false; an explicit
            // "toSelf" overrides either.
            t.toSelf = usesTrigger;
            if (auto ts = tj.find("toSelf"); ts != tj.end()) {
                if (ts->is_boolean())
                    t.toSelf = ts->get<bool>();
                else
                    error(p + "/toSelf", "expected true or false");
            }
            // Tested only while ok holds, so a transition left without conditions by a misspelled
            // trigger is not reported a second time.
            if (ok && t.conditions.empty() && !t.hasExitTime) {
                error(p, "a transition needs a trigger, a condition or an exit time");
                ok = false;
            }
            if (ok) c->transitions_.push_back(std::move(t));
        }
    }
    // Best first: priority, then the file's order; "Any" before a state's own at equal priority.
    auto byPriority = [c](int a, int b) { return c->transitions_[a].priority > c->transitions_[b].priority; };
    // Lists are filled in file order, which the stable sort relies on for ties: priorities 0, 5, 0
    // give the order 1, 0, 2. They hold indices into transitions_, and t.from is either -1 or a
    // valid state because only accepted transitions were stored.
    for (size_t i = 0; i < c->transitions_.size(); ++i) {
        const AnimatorTransition& t = c->transitions_[i];
        if (t.from < 0)
            c->anyTransitions_.push_back(static_cast<int>(i));
        else
            c->states_[t.from].transitions.push_back(static_cast<int>(i));
    }
    std::stable_sort(c->anyTransitions_.begin(), c->anyTransitions_.end(), byPriority);
    for (auto& s : c->states_) std::stable_sort(s.transitions.begin(), s.transitions.end(), byPriority);

    // All the tables were built even after errors, but such a controller is dropped here.
    if (errors.size() != errorsBefore) return nullptr;
    return c;
}

// Reads a controller reference from a component's content. Null and "" both leave the name empty,
// meaning no controller, and neither is an error. A value of another kind is reported and leaves v
// as it was.
void FieldCodec<AnimatorControllerRef>::Read(const json& j, AnimatorControllerRef& v, LoadContext& ctx,
                                             const std::string& p) {
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) return ctx.Error(p, "expected the name of an animator controller");
    v.name = j.get<std::string>();
    if (v.name.empty()) return;
    // An engine without an animator system cannot check the name, so it is accepted as written.
    AnimatorSystem* system = ctx.engine().system<AnimatorSystem>();
    if (!system) return;
    std::vector<std::string> errors;
    // Asking for the controller now puts its problems at the field that refers to it. Only the
    // first message is quoted, and the name stays in v even when the controller cannot be used.
    if (!system->Controller(v.name, &errors))
        ctx.Error(p, "animator controller \"" + v.name + "\" cannot be used" +
                         (errors.empty() ? std::string() : ": " + errors.front()));
}

}  // namespace platform
