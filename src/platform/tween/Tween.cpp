// The tween handle: what each kind of tween moves, its settings, sequences.
#include "platform/tween/Tween.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

// Builds each tween as a shared core of settings and closures, adds that core to the engine's
// tween system and returns a handle to it. The start closure records the value to move from, and
// the apply closure writes the blend for a progress k. Setters change the core in place and return
// the handle, so calls chain; on an empty handle they do nothing. A delay, or a new entry in a
// sequence, is taken only while the core is active and not nested, so a tween has to be set up
// before it is inserted. Lengths come in as seconds and are kept as whole microseconds, negative
// ones as zero.
Micros ToMicros(float seconds) {
    return seconds > 0.0f ? SecondsToMicros(seconds) : 0;
}

TweenSystem* SystemOf(Engine* engine) {
    return engine ? engine->system<TweenSystem>() : nullptr;
}

// A transform's tween belongs to its object, so it also stops once the object is queued for destruction.
std::shared_ptr<TweenCore> TransformCore(Transform& t, float seconds) {
    auto core = std::make_shared<TweenCore>(TweenCore::Kind::Tweener);
    core->duration = ToMicros(seconds);
    core->AddLink(t.gameObject(), &t.gameObject());
    return core;
}

// Works for float and the glm vectors; k = 0 gives a, and values outside 0..1 would extrapolate,
// as nothing is clamped here.
template <class V>
V Lerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

// A unit vector from two uniform draws (even over the sphere).
glm::vec3 RandomDirection(Random& random) {
    // Equal slices of a sphere along z have equal area, so a uniform height and a uniform angle
    // cover it evenly. The radius follows from the height: z = 0.6 gives r = 0.8. The max keeps a
    // rounding error near the poles from reaching sqrt as a negative number.
    float z = random.RangeFloatInclusive(-1.0f, 1.0f);
    float angle = random.RangeFloatInclusive(0.0f, 2.0f * std::numbers::pi_v<float>);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// `dir` turned by `degrees` about a random axis at right angles to it.
glm::vec3 TurnAway(const glm::vec3& dir, float degrees, Random& random) {
    // The helper must not be nearly parallel to dir, or the cross product would shrink towards
    // zero and could not be normalized. A dir pointing mostly along y therefore uses the x axis.
    glm::vec3 helper = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 side = glm::normalize(glm::cross(dir, helper));
    float spin = random.RangeFloatInclusive(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Spinning side about dir picks one of all the perpendicular axes. dir has to be a unit
    // vector, as angleAxis expects one.
    glm::vec3 axis = glm::angleAxis(spin, dir) * side;
    return glm::normalize(glm::angleAxis(glm::radians(degrees), axis) * dir);
}

}  // namespace

// Without an engine or a tween system the core is dropped and an empty handle comes back, on which
// every later setter is harmless.
Tween Tween::Start(Engine* engine, std::shared_ptr<TweenCore> core) {
    TweenSystem* system = SystemOf(engine);
    if (!system) return Tween();
    system->Add(core);
    return Tween(std::move(core));
}

Tween Tween::Move(Transform& transform, const glm::vec3& position, float seconds) {
    auto core = TransformCore(transform, seconds);
    // The start value lives in shared storage because start and apply are separate closures, and
    // copying a std::function copies its captures; both must still reach the same value.
    auto from = std::make_shared<glm::vec3>();
    Transform* t = &transform;
    // The position is read when start runs, not when the tween is created, so the motion begins
    // from wherever the transform is by then.
    core->start = [t, from] { *from = t->position(); };
    core->apply = [t, from, position](float k) { t->SetPosition(Lerp(*from, position, k)); };
    return Start(&transform.gameObject().engine(), std::move(core));
}

Tween Tween::MoveLocal(Transform& transform, const glm::vec3& localPosition, float seconds) {
    auto core = TransformCore(transform, seconds);
    auto from = std::make_shared<glm::vec3>();
    Transform* t = &transform;
    core->start = [t, from] { *from = t->localPosition(); };
    core->apply = [t, from, localPosition](float k) { t->SetLocalPosition(Lerp(*from, localPosition, k)); };
    return Start(&transform.gameObject().engine(), std::move(core));
}

Tween Tween::Rotate(Transform& transform, const glm::vec3& eulerDegrees, float seconds) {
    // Only the final orientation survives the conversion to a quaternion, not the number of turns:
    // from zero, a target of 350 degrees turns 10 degrees the other way, and 360 does not turn at
    // all.
    return Rotate(transform, QuatFromEuler(eulerDegrees), seconds);
}

Tween Tween::Rotate(Transform& transform, const glm::quat& rotation, float seconds) {
    auto core = TransformCore(transform, seconds);
    auto from = std::make_shared<glm::quat>();
    Transform* t = &transform;
    glm::quat to = glm::normalize(rotation);
    core->start = [t, from] { *from = t->rotation(); };
    // slerp takes the shorter arc between the two orientations; normalizing the result keeps
    // rounding from building up into a non-unit rotation.
    core->apply = [t, from, to](float k) { t->SetRotation(glm::normalize(glm::slerp(*from, to, k))); };
    return Start(&transform.gameObject().engine(), std::move(core));
}

Tween Tween::RotateLocal(Transform& transform, const glm::vec3& eulerDegrees, float seconds) {
    return RotateLocal(transform, QuatFromEuler(eulerDegrees), seconds);
}

Tween Tween::RotateLocal(Transform& transform, const glm::quat& rotation, float seconds) {
    auto core = TransformCore(transform, seconds);
    auto from = std::make_shared<glm::quat>();
    Transform* t = &transform;
    glm::quat to = glm::normalize(rotation);
    // Same scheme as Rotate, but measured against the parent, so the object still follows a parent
    // that turns meanwhile.
    core->start = [t, from] { *from = t->localRotation(); };
    core->apply = [t, from, to](float k) { t->SetLocalRotation(glm::normalize(glm::slerp(*from, to, k))); };
    return Start(&transform.gameObject().engine(), std::move(core));
}

Tween Tween::Scale(Transform& transform, const glm::vec3& localScale, float seconds) {
    auto core = TransformCore(transform, seconds);
    auto from = std::make_shared<glm::vec3>();
    Transform* t = &transform;
    core->start = [t, from] { *from = t->localScale(); };
    core->apply = [t, from, localScale](float k) { t->SetLocalScale(Lerp(*from, localScale, k)); };
    return Start(&transform.gameObject().engine(), std::move(core));
}

Tween Tween::Scale(Transform& transform, float uniformScale, float seconds) {
    return Scale(transform, glm::vec3(uniformScale), seconds);
}

// Moves the transform through a list of random offsets around its starting local position, ending
// with a zero offset. The path is drawn in start and apply only interpolates along it.
Tween Tween::ShakePosition(Transform& transform, float seconds, const glm::vec3& strength, int vibrato,
                           float randomness, bool snapping, bool fadeOut) {
    auto core = TransformCore(transform, seconds);
    // Linear progress gives every segment the same time; a later SetEase would stretch some and
    // squeeze others.
    core->ease = Ease::Linear;
    struct Shake {
        glm::vec3 origin{0.0f};
        std::vector<glm::vec3> points;  // offsets at equal steps; the last is zero
    };
    auto shake = std::make_shared<Shake>();
    Transform* t = &transform;
    Engine* engine = &transform.gameObject().engine();
    // vibrato counts points per second: 10 over 0.5 seconds gives 5. At least 2 are needed, one
    // offset and the closing zero, which also keeps the fade's divisor steps - 1 above zero.
    int steps = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, seconds))));
    core->start = [t, engine, shake, strength, steps, randomness, fadeOut] {
        shake->origin = t->localPosition();
        shake->points.clear();
        // Draws come from the engine's own stream, so changing how many are made here shifts every
        // later draw of a seeded run.
        Random& random = engine->random();
        glm::vec3 dir = RandomDirection(random);
        for (int i = 0; i + 1 < steps; ++i) {
            // With 5 steps the four offsets are scaled by 1, 0.75, 0.5 and 0.25, and the closing
            // zero completes the ramp.
            float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps - 1) : 1.0f;
            // strength is applied per axis, so a zero component keeps that axis still.
            shake->points.push_back(dir * strength * fade);
            // Each point lies roughly opposite the last, off by up to randomness degrees; with 0
            // the shake swings along a single line.
            dir = TurnAway(-dir, random.RangeFloatInclusive(-randomness, randomness), random);
        }
        shake->points.push_back(glm::vec3(0.0f));
    };
    core->apply = [t, shake, snapping](float k) {
        const auto& pts = shake->points;
        // No points exist until start has run.
        if (pts.empty()) return;
        // From the origin to the first point, then from point to point.
        float x = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(pts.size());
        // With 5 points, k = 0.5 gives x = 2.5: halfway from point 1 to point 2. At k = 1, x is 5,
        // so seg is held at 4 and the blend factor becomes 1, landing on the last point.
        size_t seg = std::min(static_cast<size_t>(x), pts.size() - 1);
        glm::vec3 a = seg == 0 ? glm::vec3(0.0f) : pts[seg - 1];
        glm::vec3 offset = Lerp(a, pts[seg], x - static_cast<float>(seg));
        glm::vec3 p = shake->origin + offset;
        // Rounds the whole local position, not just the offset.
        if (snapping) p = glm::round(p);
        t->SetLocalPosition(p);
    };
    return Start(engine, std::move(core));
}

Tween Tween::ShakePosition(Transform& transform, float seconds, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    return ShakePosition(transform, seconds, glm::vec3(strength), vibrato, randomness, snapping, fadeOut);
}

// The common path for tweens that drive a value through callbacks. The target is optional: without
// one the core gets no link here. The cast yields null for a target that is not a scene object,
// and the link is then made on the lifetime alone.
Tween Tween::Make(Engine* engine, const Lifetime* target, float seconds, std::function<void()> start,
                  std::function<void(float)> apply) {
    auto core = std::make_shared<TweenCore>(TweenCore::Kind::Tweener);
    core->duration = ToMicros(seconds);
    core->start = std::move(start);
    core->apply = std::move(apply);
    if (target) core->AddLink(*target, dynamic_cast<const SceneObject*>(target));
    return Start(engine, std::move(core));
}

namespace {
// A scene object names its own engine; any other target, or none, falls back to the current one.
Engine* EngineOf(const Lifetime* target) {
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return &o->engine();
    return Engine::Current();
}
}  // namespace

// Reads the start value through getter when the tween starts. Without a getter a float starts from
// 0. The type_identity on the end value keeps it out of type deduction, so it converts to V
// instead of clashing with it.
template <TweenValue V>
Tween Tween::To(const Lifetime* target, std::function<V()> getter, std::function<void(const V&)> setter,
                std::type_identity_t<V> to, float seconds) {
    auto from = std::make_shared<V>();
    auto start = [getter, from] {
        if (getter) *from = getter();
    };
    auto apply = [setter, from, to](float k) {
        if (setter) setter(Lerp(*from, to, k));
    };
    return Make(EngineOf(target), target, seconds, std::move(start), std::move(apply));
}

template <TweenValue V>
Tween Tween::FromTo(const Lifetime* target, std::function<void(const V&)> setter, V from,
                    std::type_identity_t<V> to, float seconds) {
    auto apply = [setter, from, to](float k) {
        if (setter) setter(Lerp(from, to, k));
    };
    // The start value is fixed by the caller, so there is nothing to capture and start stays
    // empty.
    return Make(EngineOf(target), target, seconds, {}, std::move(apply));
}

// The template bodies live in this file, so other files can link only against the types
// instantiated here; a new value type needs its own pair of lines.
template Tween Tween::To<float>(const Lifetime*, std::function<float()>, std::function<void(const float&)>,
                                float, float);
template Tween Tween::To<glm::vec2>(const Lifetime*, std::function<glm::vec2()>,
                                    std::function<void(const glm::vec2&)>, glm::vec2, float);
template Tween Tween::To<glm::vec3>(const Lifetime*, std::function<glm::vec3()>,
                                    std::function<void(const glm::vec3&)>, glm::vec3, float);
template Tween Tween::To<glm::vec4>(const Lifetime*, std::function<glm::vec4()>,
                                    std::function<void(const glm::vec4&)>, glm::vec4, float);
template Tween Tween::FromTo<float>(const Lifetime*, std::function<void(const float&)>, float, float, float);
template Tween Tween::FromTo<glm::vec2>(const Lifetime*, std::function<void(const glm::vec2&)>, glm::vec2,
                                        glm::vec2, float);
template Tween Tween::FromTo<glm::vec3>(const Lifetime*, std::function<void(const glm::vec3&)>, glm::vec3,
                                        glm::vec3, float);
template Tween Tween::FromTo<glm::vec4>(const Lifetime*, std::function<void(const glm::vec4&)>, glm::vec4,
                                        glm::vec4, float);

Tween Tween::Sequence(const Lifetime* target) {
    auto core = std::make_shared<TweenCore>(TweenCore::Kind::Sequence);
    core->ease = Ease::Linear;
    if (target) core->AddLink(*target, dynamic_cast<const SceneObject*>(target));
    return Start(EngineOf(target), std::move(core));
}

// The gate for changes that affect timing: the core must be active and not already part of a
// sequence.
bool Tween::Editable() const {
    return core_ && core_->active && !core_->nested;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_ && !core_->nested) {
        // Any negative count is stored as -1, meaning endless, and 0 is raised to 1 so that the
        // tween plays at least once.
        core_->loops = count < 0 ? -1 : std::max(count, 1);
        core_->loopType = type;
    } else if (core_ && !core_->rendered()) {
        // Inside a sequence the span is fixed; only the kind of loop may change.
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Editable()) core_->delay = ToMicros(seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tween& Tween::SetLink(const Lifetime& other) {
    if (core_) core_->AddLink(other, dynamic_cast<const SceneObject*>(&other));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (core_) core_->onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> call) {
    if (core_) core_->onStepComplete = std::move(call);
    return *this;
}

Tween& Tween::Insert(float atSeconds, const Tween& tween) {
    return InsertAt(ToMicros(atSeconds), tween);
}

Tween& Tween::InsertAt(Micros at, const Tween& tween) {
    // Refuses, without an error, a target that is not an open sequence, and a child that is empty,
    // the sequence itself, already nested or no longer active. The caller gets the unchanged
    // sequence back.
    if (!Editable() || core_->kind != TweenCore::Kind::Sequence || !tween.core_ || tween.core_ == core_ ||
        tween.core_->nested || !tween.core_->active)
        return *this;
    // The child refers back to its sequence through a weak reference, so the two do not keep each
    // other alive; IsActive follows this link.
    tween.core_->owner = core_;
    core_->Insert(at, tween.core_);
    return *this;
}

Tween& Tween::Append(const Tween& tween) {
    // The core is checked here already because its duration is read before InsertAt can do its own
    // checks.
    if (!core_) return *this;
    return InsertAt(core_->duration, tween);
}

Tween& Tween::Join(const Tween& tween) {
    if (!core_) return *this;
    // Reuses the recorded start of the last insert instead of the end of the sequence, so both
    // entries run side by side.
    return InsertAt(core_->lastInsert, tween);
}

Tween& Tween::AppendInterval(float seconds) {
    if (Editable() && core_->kind == TweenCore::Kind::Sequence) core_->AppendInterval(ToMicros(seconds));
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> call) {
    return InsertCallbackAt(ToMicros(atSeconds), std::move(call));
}

Tween& Tween::InsertCallbackAt(Micros at, std::function<void()> call) {
    if (!Editable() || core_->kind != TweenCore::Kind::Sequence) return *this;
    // A callback becomes a core of its own kind, so the sequence stores it in the same way as a
    // tween.
    auto entry = std::make_shared<TweenCore>(TweenCore::Kind::Callback);
    entry->callback = std::move(call);
    entry->owner = core_;
    core_->Insert(at, entry);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> call) {
    if (!core_) return *this;
    return InsertCallbackAt(core_->duration, std::move(call));
}

void Tween::Kill(bool complete) {
    if (core_) TweenSystem::Kill(*core_, complete);
}

void Tween::Restart() {
    if (core_) TweenSystem::Restart(*core_);
}

// A nested tween answers for the outermost sequence that holds it, found by climbing the owners.
// It can therefore count as active after its own part has played, and it is inactive once an owner
// is gone.
bool Tween::IsActive() const {
    if (!core_) return false;
    if (core_->nested) {
        auto top = core_->owner.lock();
        while (top && top->nested) top = top->owner.lock();
        return top && top->active && top->Alive();
    }
    return core_->active && core_->Alive();
}

// Without loops this is the length of one pass. With endless loops there is no finite total, so
// infinity is returned before TotalSpan is asked.
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return static_cast<float>(MicrosToSeconds(core_->duration));
    if (core_->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(MicrosToSeconds(core_->TotalSpan()));
}

}  // namespace platform
