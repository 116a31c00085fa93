// The throw button's hold-to-aim: while the button is held the cat shows its arc and a drag on the button
// turns the aim; letting go over the button throws along it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class AimTheTarget;
class DrawProjection;
class MoveAim;

class ThrowAimButton : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The drag reader on the button; its own when empty.
    platform::Handle<MoveAim> aim;
    // Whether the held button shows the long arc or the short one.
    bool fullArc = true;

    void Awake() override;
    void OnDisable() override { StopAiming(); }

    void StartAiming();
    void StopAiming();
    bool aiming() const { return aiming_; }

  private:
    // The aim pivot and the arc of the cat in play (the cat may be swapped between levels).
    AimTheTarget* Pivot() const;
    DrawProjection* Arc() const;

    bool aiming_ = false;
};

}  // namespace tabby
