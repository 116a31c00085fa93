// The attic hatch and its ladder.
#include "props/AtticDoorOpener.h"

#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace tabby {

// Each use runs in two halves, chained by tween completion: OpenAttic moves the first part,
// ToggleCollider the second, and isAtticOpen tells both which way to go. The object's own collider
// is off from the start of the first half until the second half ends. A missing part is skipped by
// calling the next step directly, so the chain still finishes.
void AtticDoorOpener::Start() {
    atticDoorClosePos = glm::vec3(0.0f);
    atticDoorOpenPos = glm::vec3(0.0f, 0.0f, 45.0f);
}

void AtticDoorOpener::SetOwnCollider(bool on) {
    if (auto* box = gameObject().GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

void AtticDoorOpener::OpenAttic() {
    SetOwnCollider(false);
    // The callback holds a handle rather than a bare pointer, so it does nothing if the component
    // is gone when the tween ends.
    platform::Handle<AtticDoorOpener> self(this);
    auto then = [self] {
        if (auto* attic = self.Get()) attic->ToggleCollider();
    };
    // The flag still describes the state before this use: true means the attic is being closed, so
    // the ladder goes up first.
    if (isAtticOpen) {
        auto* l = ladder.Get();
        auto* up = upPosition.Get();
        if (l && up)
            platform::Tween::Move(l->transform(), up->transform().position(), slideDuration)
                .SetEase(platform::Ease::InOutQuad)
                .SetLink(*this)
                .OnComplete(then);
        else
            then();
    } else if (auto* door = atticDoor.Get()) {
        platform::Tween::RotateLocal(door->transform(), atticDoorOpenPos, kHatchSeconds)
            .SetLink(*this)
            .OnComplete(then);
    } else {
        then();
    }
}

void AtticDoorOpener::ToggleCollider() {
    platform::Handle<AtticDoorOpener> self(this);
    auto reopen = [self] {
        if (auto* attic = self.Get()) attic->SetOwnCollider(true);
    };
    // The flag has not changed since OpenAttic, so the same test now picks the other part: the
    // hatch when closing, the ladder when opening.
    if (isAtticOpen) {
        if (auto* door = atticDoor.Get())
            platform::Tween::RotateLocal(door->transform(), atticDoorClosePos, kHatchSeconds)
                .SetLink(*this)
                .OnComplete(reopen);
        else
            reopen();
    } else {
        auto* l = ladder.Get();
        auto* down = downPosition.Get();
        if (l && down)
            platform::Tween::Move(l->transform(), down->transform().position(), slideDuration)
                .SetEase(platform::Ease::InOutQuad)
                .SetLink(*this)
                .OnComplete(reopen);
        else
            reopen();
    }
    // Flipped only after both halves have chosen their direction, yet as the second half starts
    // and not when it ends. With slideDuration at 1, an opening attic reads as open about one
    // second before its ladder is down.
    isAtticOpen = !isAtticOpen;
}

void AtticDoorOpener::Register(platform::ContentRegistry& registry) {
    using A = AtticDoorOpener;
    registry.Register<AtticDoorOpener>("AtticDoorOpener")
        .Field("ladder", &A::ladder)
        .Field("upPosition", &A::upPosition)
        .Field("downPosition", &A::downPosition)
        .Field("atticDoor", &A::atticDoor)
        .Field("slideDuration", &A::slideDuration)
        .Field("isAtticOpen", &A::isAtticOpen)
        .Field("openDoorRotZ", &A::openDoorRotZ)
        .Field("closeDoorRotZ", &A::closeDoorRotZ)
        .Field("ladderCollider", &A::ladderCollider)
        .Op("OpenAttic", &A::OpenAttic)
        .Op("ToggleCollider", &A::ToggleCollider);
}

}  // namespace tabby
