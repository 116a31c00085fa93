// A school door on a spring hinge.
#include "props/DoorManual.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace tabby {

// Swings one or two door leaves between their open and closed local angles and plays the matching
// clip. Trigger events drive it: the player only causes sounds, while the object tagged MissKrumb
// goes through OpenDoor on entry and CloseDoor on exit. The hinge spring goes off before her
// opening swing and on again once the closing one has begun, and the leaf's box collider is off
// from OpenDoor until CloseDoor. Start has to run first, since it takes the audio source and the
// closed angles that the later swings return to.
void DoorManual::Start() {
    DoorAudio = gameObject().GetComponent<platform::AudioSource>();
    // The first leaf closes to local zero, whatever angle content gave it; the second closes to
    // the angles it has in the scene at this moment.
    doorClosingValue = glm::vec3(0.0f);
    if (auto* second = doorPivot2.Get()) door2ClosingValue = second->transform().localEulerAngles();
    if (auto* pivot = doorPivot.Get()) Previousangle = pivot->transform().eulerAngles();
}

// A missing source or an index past the clip list means silence, not an error. With onlyWhenSilent
// a clip is dropped rather than laid over one still playing.
void DoorManual::PlayClip(size_t index, bool onlyWhenSilent) {
    auto* audio = DoorAudio.Get();
    if (!audio || index >= AudioSourceclips.size()) return;
    if (onlyWhenSilent && audio->isPlaying()) return;
    audio->PlayOneShot(AudioSourceclips[index]);
}

void DoorManual::SetHingeSpring(bool on) {
    if (auto* leaf = hingJoint.Get())
        if (auto* hinge = leaf->GetComponent<platform::HingeJoint>()) hinge->SetUseSpring(on);
}

void DoorManual::SetLeafCollider(bool on) {
    if (auto* leaf = hingJoint.Get())
        if (auto* box = leaf->GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

void DoorManual::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& entering = other.gameObject();
    if (entering.CompareTag("Player")) {
        // The cat pushes the leaf itself; the door only creaks.
        if (doorPivot && isInteractable) PlayClip(0, true);
    } else if (entering.CompareTag("MissKrumb")) {
        // The spring goes first, so that it does not work against the swing.
        SetHingeSpring(false);
        OpenDoor(false, false);
    }
}

void DoorManual::OnTriggerExit(platform::Collider& other) {
    platform::SceneObject& leaving = other.gameObject();
    if (leaving.CompareTag("Player")) {
        if (!doorPivot) return;
        // Cuts off a creak that is still sounding, so the closing clip is heard at once and alone.
        if (auto* audio = DoorAudio.Get()) audio->Stop();
        PlayClip(1, false);
    } else if (leaving.CompareTag("MissKrumb")) {
        CloseDoor(true);
        SetHingeSpring(true);
    }
}

void DoorManual::OpenDoor(bool /*openedWithKey*/, bool /*TeacherOpening*/) {
    isOpen = true;
    OpenDoorManually();
    SetLeafCollider(false);
}

void DoorManual::OpenDoorManually() {
    auto* pivot = doorPivot.Get();
    // isInteractable holds back opening only. CloseDoorManually does not ask for it, so a door
    // that stops being interactable while open can still be shut.
    if (!pivot || !isInteractable) return;
    PlayClip(0, true);
    platform::Tween::RotateLocal(pivot->transform(), doorOpeningValue, doorOpenTime).SetLink(*this);
    if (auto* second = doorPivot2.Get())
        platform::Tween::RotateLocal(second->transform(), door2OpeningValue, doorOpenTime).SetLink(*this);
}

// Nothing here waits for the swing to end: the delays of the listed objects count from this call,
// and the leaf's collider is back on while the leaf is still turning.
void DoorManual::CloseDoor(bool /*TeacherOpening*/) {
    isOpen = false;
    CloseDoorManually();
    ManipulateLater(objectsToEnableOnClose, timeForEnableObjectsOnClose, true);
    ManipulateLater(objectsToDisableOnClose, timeForDisableObjectsOnClose, false);
    SetLeafCollider(true);
}

void DoorManual::CloseDoorManually() {
    auto* pivot = doorPivot.Get();
    if (!pivot) return;
    PlayClip(1, true);
    platform::Tween::RotateLocal(pivot->transform(), doorClosingValue, doorCloseTime).SetLink(*this);
    if (auto* second = doorPivot2.Get())
        platform::Tween::RotateLocal(second->transform(), door2ClosingValue, doorCloseTime).SetLink(*this);
}

void DoorManual::ManipulateLater(const ObjectList& objects, const std::vector<float>& times,
                                 bool enableStatus) {
    for (const ObjectHandle& obj : objects) {
        // The time of the object's first place in the list (a listed object twice waits its first time).
        const size_t first =
            static_cast<size_t>(std::find(objects.begin(), objects.end(), obj) - objects.begin());
        // For objects A, B, A, C and times 1, 2, 5: both entries of A find index 0 and wait 1
        // second, B waits 2, and C, at index 3, has no time and waits 0.
        const float wait = first < times.size() ? times[first] : 0.0f;
        // One routine for each entry, so the waits run side by side and do not add up.
        StartRoutine(ObjectManipulationOnDoor(obj, wait, enableStatus));
    }
}

// The handle is looked up only after the wait, because the object may be destroyed in the
// meantime.
platform::Routine DoorManual::ObjectManipulationOnDoor(ObjectHandle obj, float time, bool enableStatus) {
    co_await platform::WaitSeconds(time);
    if (auto* o = obj.Get()) o->SetActive(enableStatus);
}

// Shuts the door with nobody walking out of it: silences the source, plays the closing clip, then
// takes the same close and spring steps as Miss Krumb's exit.
void DoorManual::DoorClosedOnRevive() {
    if (doorPivot) {
        if (auto* audio = DoorAudio.Get()) audio->Stop();
        PlayClip(1, false);
    }
    CloseDoor(true);
    SetHingeSpring(true);
}

void DoorManual::Register(platform::ContentRegistry& registry) {
    using D = DoorManual;
    // The strings are the names content knows these members by, so a rename here must be matched
    // there.
    registry.Register<DoorManual>("DoorManual")
        .Field("isInteractable", &D::isInteractable)
        .Field("once", &D::once)
        .Field("isTotallyClosed", &D::isTotallyClosed)
        .Field("canOpenByTeacher", &D::canOpenByTeacher)
        .Field("doorOpenTime", &D::doorOpenTime)
        .Field("doorCloseTime", &D::doorCloseTime)
        .Field("isOpen", &D::isOpen)
        .Field("isLocked", &D::isLocked)
        .Field("isClosedDoor", &D::isClosedDoor)
        .Field("playOpenCloseSound", &D::playOpenCloseSound)
        .Field("isMainDoor", &D::isMainDoor)
        .Field("trapPlacingPoint", &D::trapPlacingPoint)
        .Field("doorPivot", &D::doorPivot)
        .Field("doorPivot2", &D::doorPivot2)
        .Field("doorOpeningValue", &D::doorOpeningValue)
        .Field("door2OpeningValue", &D::door2OpeningValue)
        .Field("doorClosingValue", &D::doorClosingValue)
        .Field("door2ClosingValue", &D::door2ClosingValue)
        .Field("AudioSourceclips", &D::AudioSourceclips)
        .Field("IsLevelTrigger", &D::IsLevelTrigger)
        .Field("objectsToEnableOnOpen", &D::objectsToEnableOnOpen)
        .Field("objectsToDisableOnOpen", &D::objectsToDisableOnOpen)
        .Field("timeForEnableObjectsOnOpen", &D::timeForEnableObjectsOnOpen)
        .Field("timeForDisableObjectsOnOpen", &D::timeForDisableObjectsOnOpen)
        .Field("objectsToEnableOnClose", &D::objectsToEnableOnClose)
        .Field("objectsToDisableOnClose", &D::objectsToDisableOnClose)
        .Field("timeForEnableObjectsOnClose", &D::timeForEnableObjectsOnClose)
        .Field("timeForDisableObjectsOnClose", &D::timeForDisableObjectsOnClose)
        .Field("hingJoint", &D::hingJoint)
        .Op("OpenDoorManually", &D::OpenDoorManually)
        .Op("CloseDoorManually", &D::CloseDoorManually)
        .Op("DoorClosedOnRevive", &D::DoorClosedOnRevive);
}

}  // namespace tabby
