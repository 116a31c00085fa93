// The mark over the one the throw will fly at.
#include "player/ThrowTargetMark.h"

#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/services/Services.h"
#include "player/ThrowObject.h"

#include <cmath>
#include <limits>

namespace tabby {

namespace {

// Each frame the throw component is asked which target it would pick, and the mark object is
// placed over that target or switched off. Update does the work and keeps marked_ in step with
// what is shown, Start only looks up the thrower and reports missing links, and OnDisable clears
// both. The mark is a separate object driven through its handle.
constexpr float kTwoPi = 6.28318531f;

// The height of the highest shape the target shows (its head, her bun), or its origin's when it shows none.
float TopOf(platform::SceneObject& target) {
    // The lowest float stands for "no visible shape found", so a target lying wholly below zero
    // height still gets its real top.
    float top = -std::numeric_limits<float>::max();
    for (auto* shape : target.GetComponentsInChildren<platform::MeshShape>())
        if (shape->visible) top = std::max(top, shape->worldBounds().max.y);
    return top > -std::numeric_limits<float>::max() ? top : target.transform().position().y;
}

}  // namespace

void ThrowTargetMark::Start() {
    thrower_ = gameObject().GetComponent<ThrowObject>();
    if (!thrower_)
        engine().log().Warning("throw mark: \"" + gameObject().name + "\" has no throw to mark for");
    if (!mark) engine().log().Warning("throw mark: \"" + gameObject().name + "\" has no mark to show");
    if (auto* m = mark.Get()) m->SetActive(false);
}

void ThrowTargetMark::Update() {
    platform::SceneObject* m = mark.Get();
    ThrowObject* thrower = thrower_.Get();
    if (!m || !thrower) return;
    platform::SceneObject* hand = thrower->handObject.Get();
    // A selected hand model is not enough: it must also be switched on, since handObject can stay
    // set while the model is hidden.
    platform::Transform* target = hand && hand->activeSelf() ? thrower->NearestTarget() : nullptr;
    if (!target) {
        marked_.Reset();
        if (m->activeSelf()) m->SetActive(false);
        return;
    }
    platform::SceneObject& who = target->gameObject();
    marked_ = &who;
    // Phase runs from 0 to 1 over each bob; a period of zero or less holds the mark still instead
    // of dividing by zero.
    const float phase = bobSeconds > 0.0f
                            ? static_cast<float>(std::fmod(engine().clock().time(), bobSeconds) / bobSeconds)
                            : 0.0f;
    // The cosine keeps the offset between 0 and bobHeight, so the bob never cuts into the
    // clearance. With a 0.8 s period, time 1.0 gives phase 0.25 and half the height, 0.04 of 0.08.
    const float bob = bobHeight * 0.5f * (1.0f - std::cos(phase * kTwoPi));
    const glm::vec3 at = target->position();
    m->transform().SetPosition({at.x, TopOf(who) + clearance + bob, at.z});
    if (!m->activeSelf()) m->SetActive(true);
}

// Update stops running once this component is disabled, so the mark has to be hidden here or it
// would hang in place.
void ThrowTargetMark::OnDisable() {
    marked_.Reset();
    if (auto* m = mark.Get()) m->SetActive(false);
}

void ThrowTargetMark::Register(platform::ContentRegistry& registry) {
    registry.Register<ThrowTargetMark>("ThrowTargetMark")
        .Field("mark", &ThrowTargetMark::mark)
        .Field("clearance", &ThrowTargetMark::clearance)
        .Field("bobHeight", &ThrowTargetMark::bobHeight)
        .Field("bobSeconds", &ThrowTargetMark::bobSeconds);
}

}  // namespace tabby
