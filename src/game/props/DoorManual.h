// A school door on a spring hinge: the cat pushes it (it only hears the door), Miss Krumb walking into its
// volume swings it open on its own and it closes behind her.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class AudioSource;
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class DoorManual : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using ObjectList = std::vector<ObjectHandle>;

    bool isInteractable = true;
    bool once = false;
    bool isTotallyClosed = false;
    bool canOpenByTeacher = true;
    float doorOpenTime = 1.0f;   // seconds of the swing open
    float doorCloseTime = 1.0f;  // seconds of the swing shut
    bool isOpen = false;
    bool isLocked = false;
    bool isClosedDoor = false;
    bool playOpenCloseSound = true;
    bool isMainDoor = false;
    ObjectHandle trapPlacingPoint, doorPivot, doorPivot2;
    // Local Euler angles (degrees) of each leaf when open and when closed.
    glm::vec3 doorOpeningValue{0.0f}, door2OpeningValue{0.0f};
    glm::vec3 doorClosingValue{0.0f}, door2ClosingValue{0.0f};
    std::vector<platform::AudioClipPtr> AudioSourceclips;  // [0] opening, [1] closing
    platform::Handle<platform::AudioSource> DoorAudio;     // its own, taken before the first frame
    bool IsLevelTrigger = false;
    ObjectList objectsToEnableOnOpen, objectsToDisableOnOpen;
    std::vector<float> timeForEnableObjectsOnOpen, timeForDisableObjectsOnOpen;
    ObjectList objectsToEnableOnClose, objectsToDisableOnClose;
    std::vector<float> timeForEnableObjectsOnClose, timeForDisableObjectsOnClose;
    ObjectHandle hingJoint;  // the leaf with the hinge joint and its box collider
    glm::vec3 Previousangle{0.0f};
    bool isDetected = false;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void OpenDoorManually();
    void CloseDoorManually();
    virtual void OpenDoor(bool openedWithKey, bool TeacherOpening);
    virtual void CloseDoor(bool TeacherOpening);
    void DoorClosedOnRevive();
    bool IsOpenDoor() const { return isOpen; }
    void ToggleDoorLockStatus(bool status) { isLocked = status; }
    platform::Routine ObjectManipulationOnDoor(ObjectHandle obj, float time, bool enableStatus);

  private:
    void PlayClip(size_t index, bool onlyWhenSilent);
    void SetHingeSpring(bool on);
    void SetLeafCollider(bool on);
    // Each object of `objects` switched to `enableStatus` after the time at its first index in `times`.
    void ManipulateLater(const ObjectList& objects, const std::vector<float>& times, bool enableStatus);
};

}  // namespace tabby
