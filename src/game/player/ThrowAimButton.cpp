// The throw button's hold-to-aim.
#include "player/ThrowAimButton.h"

#include "core/GameManager.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiSelectable.h"
#include "player/AimTheTarget.h"
#include "player/DrawProjection.h"
#include "player/MoveAim.h"

namespace tabby {

// Turns a press on the throw button into aiming and its release into the end of aiming. Awake
// hooks both pointer events of the UiSelectable on the same object, and without one the button
// never aims by pointer. StartAiming and StopAiming switch the cat's pivot and arc together,
// looking both up afresh through GameManager; either may be missing without stopping the other.
void ThrowAimButton::Awake() {
    if (!aim) aim = gameObject().GetComponent<MoveAim>();
    auto* control = gameObject().GetComponent<platform::UiSelectable>();
    if (!control) return;
    control->onPointerDown.AddListener([this](const platform::UiPointer&) { StartAiming(); });
    // The release runs before the click: the pivot keeps its aimed turn until its next frame, so the throw
    // of this release still flies along the aim.
    control->onPointerUp.AddListener([this](const platform::UiPointer&) { StopAiming(); });
}

AimTheTarget* ThrowAimButton::Pivot() const {
    GameManager* gm = GameManager::instance.Get();
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    return cat ? cat->GetComponentInChildren<AimTheTarget>() : nullptr;
}

DrawProjection* ThrowAimButton::Arc() const {
    GameManager* gm = GameManager::instance.Get();
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    return cat ? cat->GetComponent<DrawProjection>() : nullptr;
}

void ThrowAimButton::StartAiming() {
    aiming_ = true;
    if (AimTheTarget* pivot = Pivot()) {
        // The drag reader is handed over on each press, before aiming is switched on, because the
        // pivot found now may belong to a different cat from last time.
        pivot->target = aim;
        pivot->AimTarget(true);
    }
    if (DrawProjection* arc = Arc()) {
        arc->HalfOrFullProjection(fullArc);
        arc->Projection(true);
    }
}

void ThrowAimButton::StopAiming() {
    // Release and OnDisable both end here. The flag makes the second call do nothing, and
    // disabling a button that is not held leaves the pivot and arc untouched.
    if (!aiming_) return;
    aiming_ = false;
    if (AimTheTarget* pivot = Pivot()) pivot->AimTarget(false);
    if (DrawProjection* arc = Arc()) arc->Projection(false);
}

void ThrowAimButton::Register(platform::ContentRegistry& registry) {
    registry.Register<ThrowAimButton>("ThrowAimButton")
        .Field("aim", &ThrowAimButton::aim)
        .Field("fullArc", &ThrowAimButton::fullArc);
}

}  // namespace tabby
