// Ticking animators in a stable order, the controller and override caches, behaviour types, and the
// animator part of the content check.
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

// Keeps animators sorted by object id, then component index, and steps the active ones in that
// order in the animator phase; those registered during the pass wait in a second list until the
// next one. Controllers and overrides are read on first request and cached by name, failures
// included. State behaviours come from factories that must be registered before a controller
// naming them is checked or put to use. The content check runs through these same caches and
// factories.
bool Before(uint64_t objectA, size_t compA, uint64_t objectB, size_t compB) {
    return objectA != objectB ? objectA < objectB : compA < compB;
}

// A missing folder gives an empty list. Subfolders are not entered, so listing "animators" does
// not pick up the overrides below it as controllers.
std::vector<std::string> JsonStems(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return names;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the check report in the same order on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void AnimatorSystem::OnPhase(Engine& engine, TickPhase phase) {
    if (phase != TickPhase::Animators) return;
    // Joining comes before the sweep, so an animator destroyed while it waited is removed along
    // with the other dead entries.
    Join();
    std::erase_if(animators_, [](const Entry& e) { return !e.animator; });
    const Micros scaled = engine.clock().scaledDelta(), real = engine.clock().realDelta();
    ticking_ = true;
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].animator.Get();
        // The handle is resolved on each turn, since an earlier step may have destroyed this
        // animator. A disabled one is skipped but keeps its entry, and so its place in the order.
        if (!a || !a->isActiveAndEnabled() || a->gameObject().IsDestroyed()) continue;
        a->Step(a->unscaledTime ? real : scaled);
    }
    ticking_ = false;
}

// Call it once per animator: duplicates are not looked for, and a second entry would step the
// animator twice a tick. The component index is taken now and not updated later.
void AnimatorSystem::Register(Animator& animator) {
    const auto& comps = animator.gameObject().components();
    size_t index = 0;
    while (index < comps.size() && comps[index].get() != &animator) ++index;
    Entry e{Handle<Animator>(&animator), animator.gameObject().id(), index};
    // Inserting during the pass would shift entries under the loop: with index 3 being stepped, an
    // insertion at 1 moves that animator to 4, and it would be stepped again.
    if (ticking_)
        joining_.push_back(std::move(e));
    else {
        // Finds the first entry that sorts after the new one: (5, 1) goes between (5, 0) and (7,
        // 0).
        auto at = std::find_if(animators_.begin(), animators_.end(), [&](const Entry& x) {
            return Before(e.objectId, e.componentIndex, x.objectId, x.componentIndex);
        });
        animators_.insert(at, std::move(e));
    }
}

void AnimatorSystem::Join() {
    std::vector<Entry> joining;
    joining.swap(joining_);
    for (auto& e : joining) {
        auto at = std::find_if(animators_.begin(), animators_.end(), [&](const Entry& x) {
            return Before(e.objectId, e.componentIndex, x.objectId, x.componentIndex);
        });
        animators_.insert(at, std::move(e));
    }
}

std::shared_ptr<const AnimatorController> AnimatorSystem::Controller(const std::string& name,
                                                                     std::vector<std::string>* errors) {
    auto it = controllers_.find(name);
    if (it == controllers_.end()) {
        Cached<AnimatorController> entry;
        std::string file = "animators/" + name + ".json";
        // The name becomes part of a path, so it is checked before any document is requested. A
        // refused name is cached with its message like any other failed load.
        if (!detail::IsSafeAssetName(name)) {
            entry.errors.push_back("animator controller \"" + name +
                                   "\": a name holds only letters, digits, spaces, '_' and '-'");
        } else if (const json* doc = engine_.content().Document(file, entry.errors)) {
            entry.asset = AnimatorController::Parse(name, file, *doc, entry.errors);
        }
        // Logging happens only on a cache miss, which is what limits it to once per name.
        for (auto& e : entry.errors) engine_.log().Error(e);
        it = controllers_.emplace(name, std::move(entry)).first;
    }
    // Messages are appended, on cache hits too, so a caller can collect them over several calls
    // and still learn why a name failed earlier.
    if (errors) errors->insert(errors->end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.asset;
}

std::shared_ptr<const AnimatorOverride> AnimatorSystem::Override(const std::string& name,
                                                                 std::vector<std::string>* errors) {
    auto it = overrides_.find(name);
    if (it == overrides_.end()) {
        Cached<AnimatorOverride> entry;
        std::string file = "animators/overrides/" + name + ".json";
        if (!detail::IsSafeAssetName(name)) {
            entry.errors.push_back("animator override \"" + name +
                                   "\": a name holds only letters, digits, spaces, '_' and '-'");
        } else if (const json* doc = engine_.content().Document(file, entry.errors)) {
            entry.asset = AnimatorOverride::Parse(name, file, *doc, entry.errors);
        }
        for (auto& e : entry.errors) engine_.log().Error(e);
        it = overrides_.emplace(name, std::move(entry)).first;
    }
    if (errors) errors->insert(errors->end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.asset;
}

// Replaces the cached entry even when parsing fails, so the name then yields null rather than
// falling back to the file. Errors are returned but not logged. Holders of the former controller
// keep it through their shared pointer.
std::vector<std::string> AnimatorSystem::AddController(const std::string& name, const json& description) {
    Cached<AnimatorController> entry;
    entry.asset = AnimatorController::Parse(name, "animators/" + name + ".json", description, entry.errors);
    std::vector<std::string> errors = entry.errors;
    controllers_[name] = std::move(entry);
    return errors;
}

std::vector<std::string> AnimatorSystem::AddOverride(const std::string& name, const json& description) {
    Cached<AnimatorOverride> entry;
    entry.asset =
        AnimatorOverride::Parse(name, "animators/overrides/" + name + ".json", description, entry.errors);
    std::vector<std::string> errors = entry.errors;
    overrides_[name] = std::move(entry);
    return errors;
}

void AnimatorSystem::RegisterBehaviour(const std::string& name, BehaviourFactory create) {
    behaviours_[name] = std::move(create);
}

std::unique_ptr<StateBehaviour> AnimatorSystem::MakeBehaviour(const StateBehaviourDesc& desc,
                                                              const std::string& file,
                                                              std::vector<std::string>& errors) const {
    auto it = behaviours_.find(desc.type);
    if (it == behaviours_.end()) {
        errors.push_back(file + ": " + desc.pointer + ": no state behaviour type \"" + desc.type +
                         "\" is registered");
        return nullptr;
    }
    std::unique_ptr<StateBehaviour> b = it->second();
    if (!b) return nullptr;
    LoadContext ctx(engine_, file);
    // Fields that are not an object, such as null, are passed as an empty object, so ReadFields
    // can count on getting one.
    b->ReadFields(desc.fields.is_object() ? desc.fields : json::object(), ctx, desc.pointer + "/fields");
    // Fixups run before the errors are copied, so whatever they report is included. A behaviour
    // with field errors is still returned; callers must look at the list as well as the pointer.
    ctx.RunFixups();
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return b;
}

// The key alone decides: a different text under a key already seen is dropped.
void AnimatorSystem::WarnOnce(const std::string& key, const std::string& text) {
    if (warned_.insert(key).second) engine_.log().Warning(text);
}

// Events without a name are skipped. Component types must be registered before this runs, or their
// operations count as unknown.
void AnimatorSystem::CheckEvents(const AnimationClip& clip, const std::string& file,
                                 std::vector<std::string>& errors) const {
    for (const AnimationEvent& e : clip.events)
        if (!e.name.empty() && !engine_.registry().AnyTypeHasOperation(e.name))
            errors.push_back(file + ": " + clip.pointer + "/events/" + std::to_string(e.index) +
                             "/name: no component type has the operation \"" + e.name + "\"");
}

void AnimatorSystem::CheckContent(ContentLibrary& library, std::vector<std::string>& errors) {
    const std::filesystem::path dir = library.dir() / "animators";
    for (const std::string& name : JsonStems(dir)) {
        auto c = Controller(name, &errors);
        if (!c) continue;
        for (const AnimationClip& clip : c->clips()) CheckEvents(clip, c->file(), errors);
        // The instances are made only for the errors they raise and are discarded at once.
        for (const AnimatorState& s : c->states())
            for (const StateBehaviourDesc& desc : s.behaviours) MakeBehaviour(desc, c->file(), errors);
    }
    for (const std::string& name : JsonStems(dir / "overrides")) {
        auto o = Override(name, &errors);
        if (!o) continue;
        for (auto& [key, clip] : o->clips()) CheckEvents(clip, o->file(), errors);
        if (o->controller().empty()) continue;
        // The base controller's own errors go to a local list, because the loop above already
        // reports those of the files in the folder; the override adds a single line of its own.
        std::vector<std::string> baseErrors;
        auto base = Controller(o->controller(), &baseErrors);
        if (!base) {
            errors.push_back(o->file() + ": /controller: animator controller \"" + o->controller() +
                             "\" cannot be used");
            continue;
        }
        // Accepts the same two kinds of name that ClipFor looks up; a key matching neither would
        // never be played.
        for (auto& [key, clip] : o->clips())
            if (base->FindClip(key) < 0 && base->FindState(key) < 0)
                errors.push_back(o->file() + ": /clips/" + key + ": \"" + base->name() +
                                 "\" has no clip or state \"" + key + "\"");
    }
}

}  // namespace platform
