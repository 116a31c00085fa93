// A desk drawer.
#include "props/DrawerOpener.h"

#include "core/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace tabby {

// Slides a drawer along its local Z, to the other end on each OpenDrawer call. Start reads the
// shut position from the scene, so the drawer has to begin shut. The drawer's own collider is off
// during the slide; when the tween ends, ColliderStatus turns it on again and sets the item's
// collider to match the open state.
void DrawerOpener::Start() {
    drawerCloseZPos = transform().localPosition().z;
}

void DrawerOpener::OpenDrawer() {
    if (SoundBank* s = SoundBank::instance.Get())
        if (auto* source = s->drawerAudioSource.Get()) source->Play();
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
    glm::vec3 to = transform().localPosition();
    // The target is chosen from the old state before the flag flips, so isOpen already holds the
    // new state while the drawer slides.
    to.z = isOpen ? drawerCloseZPos : drawerOpenZPos;
    isOpen = !isOpen;
    platform::Handle<DrawerOpener> self(this);
    platform::Tween::MoveLocal(transform(), to, kSlideSeconds)
        .SetEase(platform::Ease::InOutQuad)
        .SetLink(*this)
        .OnComplete([self] {
            if (auto* drawer = self.Get()) drawer->ColliderStatus(drawer->isOpen);
        });
}

void DrawerOpener::ColliderStatus(bool opened) {
    if (auto* box = boxCollider.Get()) box->SetEnabled(true);
    if (auto* item = pickableItemBoxCollider.Get()) item->SetEnabled(opened);
}

// As a child the item slides with the drawer. Its collider replaces the one ColliderStatus
// switches, and keeps its present state until the next slide ends.
void DrawerOpener::PlaceItem(platform::SceneObject& item) {
    item.SetParent(&gameObject(), true);
    if (auto* point = placementPoint.Get()) item.transform().SetPosition(point->transform().position());
    pickableItemBoxCollider = item.GetComponent<platform::BoxCollider>();
}

void DrawerOpener::Register(platform::ContentRegistry& registry) {
    using D = DrawerOpener;
    registry.Register<DrawerOpener>("DrawerOpener")
        .Field("isOpen", &D::isOpen)
        .Field("drawerOpenZPos", &D::drawerOpenZPos)
        .Field("drawerCloseZPos", &D::drawerCloseZPos)
        .Field("boxCollider", &D::boxCollider)
        .Field("pickableItemBoxCollider", &D::pickableItemBoxCollider)
        .Field("placementPoint", &D::placementPoint)
        .Op("OpenDrawer", &D::OpenDrawer);
}

}  // namespace tabby
