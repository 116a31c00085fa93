// Reading clip overrides and finding the clip a state plays under one.
#include "platform/anim/AnimatorOverride.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/scene/Engine.h"

namespace platform {

// Turns a JSON description into a read-only table of replacement clips keyed by clip or state
// name, and tells which replacement a state of a given controller plays. Parsing does not look at
// the controller, so a key that matches nothing in it is accepted here and is simply not found by
// ClipFor. The field reader resolves names through AnimatorSystem, whose cache calls Parse on
// first use.
std::shared_ptr<const AnimatorOverride> AnimatorOverride::Parse(const std::string& name,
                                                                const std::string& file, const json& j,
                                                                std::vector<std::string>& errors) {
    const size_t errorsBefore = errors.size();
    ContentErrorSink error = [&](const std::string& p, const std::string& m) {
        errors.push_back(file + ": " + (p.empty() ? "/" : p) + ": " + m);
    };
    auto o = std::make_shared<AnimatorOverride>();
    o->name_ = name;
    o->file_ = file;
    if (!j.is_object()) {
        error("", "expected {\"controller\": name, \"clips\": {clip or state: clip}}");
        return nullptr;
    }
    detail::CheckKnownKeys(j, {"controller", "clips"}, "", error);
    if (auto it = j.find("controller"); it != j.end()) {
        if (it->is_string())
            o->controller_ = it->get<std::string>();
        else
            error("/controller", "expected the name of an animator controller");
    }
    auto clips = j.find("clips");
    if (clips == j.end() || !clips->is_object()) {
        error("/clips", "expected {clip or state: clip}");
        return nullptr;
    }
    for (auto& [key, cj] : clips->items()) {
        AnimationClip clip = AnimationClip::Parse(cj, key, "/clips/" + key, error);
        // The key, not a name written inside, says what it replaces.
        clip.name = key;
        o->clips_.emplace(key, std::move(clip));
    }
    // The count is compared with the one at entry because the caller's list may already hold
    // messages: 2 before and 3 after means this file failed, and the whole override is dropped.
    if (errors.size() != errorsBefore) return nullptr;
    return o;
}

// The clip's name wins over the state's: if state "Hit" plays clip "Slap" and both are keys,
// "Slap" is used. The result points into this override, so it is valid only while the override
// lives.
const AnimationClip* AnimatorOverride::ClipFor(const AnimatorController& base, int state) const {
    if (state < 0 || state >= static_cast<int>(base.states().size())) return nullptr;
    const AnimatorState& s = base.states()[state];
    if (auto it = clips_.find(base.clips()[s.clip].name); it != clips_.end()) return &it->second;
    if (auto it = clips_.find(s.name); it != clips_.end()) return &it->second;
    return nullptr;
}

void FieldCodec<AnimatorOverrideRef>::Read(const json& j, AnimatorOverrideRef& v, LoadContext& ctx,
                                           const std::string& p) {
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) return ctx.Error(p, "expected the name of an animator override");
    v.name = j.get<std::string>();
    if (v.name.empty()) return;
    AnimatorSystem* system = ctx.engine().system<AnimatorSystem>();
    if (!system) return;
    std::vector<std::string> errors;
    // The name stays in the field even when the lookup fails, and only the first cause is quoted.
    if (!system->Override(v.name, &errors))
        ctx.Error(p, "animator override \"" + v.name + "\" cannot be used" +
                         (errors.empty() ? std::string() : ": " + errors.front()));
}

}  // namespace platform
