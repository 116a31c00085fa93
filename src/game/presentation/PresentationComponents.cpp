// Registers the presentation utilities' component types: each class registers its own fields and operations.
#include "presentation/PresentationComponents.h"

#include "presentation/DynamicItemPlacers.h"
#include "presentation/FrustumCulling.h"
#include "presentation/LightmapSwitcher.h"
#include "presentation/ManualCameraClipping.h"
#include "presentation/MotionBehaviours.h"
#include "presentation/RenderSettingsManager.h"
#include "presentation/SecondaryCam.h"
#include "presentation/TimedSwitches.h"
#include "presentation/TransitionMove.h"
#include "presentation/charactermove.h"

namespace tabby {

// Passes one registry to the static Register of each presentation component in turn, so that the
// types and their fields and operations are known to it by name. The function keeps no state and
// holds no field lists; those stay beside each class. A new component of this family needs its own
// call here as well as its own Register.
void RegisterPresentationComponents(platform::ContentRegistry& registry) {
    RenderSettingsManager::Register(registry);
    FrustumCulling::Register(registry);
    ManualCameraClipping::Register(registry);
    LightmapSwitcher::Register(registry);
    Rotate::Register(registry);
    // RotateUnscale derives from Rotate, yet its Register lists the two inherited fields itself
    // under its own type name.
    RotateUnscale::Register(registry);
    YAxisBillboard::Register(registry);
    ScaleTween::Register(registry);
    ScaleUpDown::Register(registry);
    CameraShake::Register(registry);
    // From here to MaterialColorChanger are the eight small switches declared together in
    // TimedSwitches.h.
    DestroyWithDelay::Register(registry);
    EnableDisableInvoke::Register(registry);
    MakeLiveObjects::Register(registry);
    PlayAnimationAfterInterval::Register(registry);
    TimelineSpeed::Register(registry);
    EnvelopCutSceneWorking::Register(registry);
    RuntimeNavMeshBaker::Register(registry);
    MaterialColorChanger::Register(registry);
    // The placers' base first: the simple placer inherits its registration.
    BaseDynamicPlacer::Register(registry);
    SimpleDynamicPlacer::Register(registry);
    DynamicItemHolder::Register(registry);
    DynamicItemPlacers::Register(registry);
    SecondaryCam::Register(registry);
    TransitionMove::Register(registry);
    charactermove::Register(registry);
}

}  // namespace tabby
