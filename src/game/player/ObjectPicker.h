// The cat's picker: the item in its paw, the hand point it sits on, and the
// bookkeeping of a throw (the drop, and the throw-or-break tasks that count at
// the moment of the throw).
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class LevelManager;
class PickableItem;

class ObjectPicker : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<ObjectPicker> instance;

    platform::Handle<LevelManager> levelManager;
    platform::Handle<PickableItem> selectedItem;
    float rayDistance = 2.0f;  // metres of the centre-of-screen ray
    platform::LayerMask rayLayer;
    platform::LayerMask wallLayer{1u << 27};
    // The hand point the picked item hangs from.
    platform::Handle<platform::SceneObject> handPosition;
    float interactionDistance = 2.0f;  // metres from the camera to an item it may highlight
    platform::Handle<platform::SceneObject> currentTarget;
    platform::Handle<platform::SceneObject> previousTarget;
    platform::Handle<platform::SceneObject> pickButton;
    // An item is held.
    bool m_Pick = false;
    platform::Handle<platform::SceneObject> pickedItem;
    bool isPickedPowerUp = false;
    glm::vec2 touchStartPos{0.0f};
    float tapThreshold = 10.0f;
    bool hasThrownItem = false;
    float touchStartTime = 0.0f;
    float maxHoldTime = 0.7f;
    bool once = false;
    // The teach-to-throw tutorial's first highlight has been reported.
    bool logCalled = false;

    void Awake() override;
    void Start() override;

    void pickItem(PickableItem* select);
    // Called by the throw just before its impulse.
    void ThrowItem();
    platform::SceneObject* GetHandPosition() const { return handPosition.Get(); }
    void ResetState();
    // Out of the hand point towards what the centre of the screen looks at within
    // reach, else the camera's forward.
    glm::vec3 GetThrowDirectionFromTap() const;
    // Lights the item at the centre of the screen, for a screen control that
    // asks.
    void HighlightInteractable();
    void InteractWithObject(platform::SceneObject* object);

  private:
    void SetHighlight(const platform::Handle<PickableItem>& item, bool on);
};

}  // namespace tabby
