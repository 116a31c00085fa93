// Registers the kids' walking loop and body with their fields and named operations, and their content check.
#include "kids/KidsComponents.h"

#include "kids/AiLocomotionKid.h"
#include "kids/KidContentCheck.h"
#include "kids/KidHitReaction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "teacher/WayPoint.h"

namespace tabby {

namespace {

void RegisterLocomotion(platform::ContentRegistry& r) {
    using K = AiLocomotionKid;
    r.Register<AiLocomotionKid>("AiLocomotionKid")
        .Field("KidState", &K::KidState)
        .Field("NavAgent", &K::NavAgent)
        .Field("wayPointsData", &K::wayPointsData)
        .Field("wayPointsDataForRunning", &K::wayPointsDataForRunning)
        .Field("animator", &K::animator)
        .Field("isReached", &K::isReached)
        .Field("currentLocation", &K::currentLocation)
        .Field("isFirstTimeMoved", &K::isFirstTimeMoved)
        .Field("audioSource", &K::audioSource)
        .Field("ChaseClips", &K::ChaseClips)
        .Field("AlertClips", &K::AlertClips)
        .Field("isStart", &K::isStart)
        .Field("isRandomRunning", &K::isRandomRunning)
        .Field("GettingHitAudio", &K::GettingHitAudio)
        .Field("NormalModel", &K::NormalModel)
        .Field("isDancing", &K::isDancing)
        .Field("soloDancing", &K::soloDancing)
        .Field("ragDollRigidBodies", &K::ragDollRigidBodies)
        .Field("IsDistracted", &K::IsDistracted)
        .Field("navAgentSpeed", &K::navAgentSpeed)
        .Field("navAgentSpeedWithTray", &K::navAgentSpeedWithTray)
        .Field("isKetchupHit", &K::isKetchupHit)
        .Field("isInWaterPuddle", &K::isInWaterPuddle)
        .Field("shouldClimbSlide", &K::shouldClimbSlide)
        .Field("isHorseRiding", &K::isHorseRiding)
        .Field("startTalking", &K::startTalking)
        .Field("isInQueue", &K::isInQueue)
        .Field("isBagPackKid", &K::isBagPackKid)
        .Field("randomWaypoint", &K::randomWaypoint)
        .Op("StartKidAI", &K::StartKidAI)
        .Op("GetRandomWaypoint", &K::GetRandomWaypoint)
        .Op("AnimateOnHit", &K::AnimateOnHit)
        .Op("MoveToFoodCounter", &K::MoveToFoodCounter)
        .Op("SetNavMeshSpeed", &K::SetNavMeshSpeed)
        .Op("StopAllCorroutinesOfAI", &K::StopAllCorroutinesOfAI)
        .Op("ToggleRigidBodies", &K::ToggleRigidBodies)
        .Op("RotateTowardsPlayer", &K::RotateTowardsPlayer)
        .Op("MovementStartAgain", &K::MovementStartAgain)
        .Op("EndofAbilitiesAnimation", &K::EndofAbilitiesAnimation)
        .Op("StopAI", &K::StopAI)
        .Op("performSearchingAnimation", &K::performSearchingAnimation)
        .Op("PlayHitAudio", &K::PlayHitAudio)
        .Op("PlayAlertAudio", &K::PlayAlertAudio)
        .Op("EnableNormalModelBoxCollider", &K::EnableNormalModelBoxCollider)
        .Op("Distracted", &K::Distracted);
}

void RegisterHitReaction(platform::ContentRegistry& r) {
    using H = KidHitReaction;
    r.Register<KidHitReaction>("KidHitReaction")
        .Field("anim", &H::anim)
        .Field("kidLocomotion", &H::kidLocomotion)
        .Field("inHandOpenBook", &H::inHandOpenBook)
        .Field("inHandTray", &H::inHandTray)
        .Field("inHandSoda", &H::inHandSoda)
        .Field("inHandChalk", &H::inHandChalk)
        .Field("inHandCrayon", &H::inHandCrayon)
        .Field("inHandCar", &H::inHandCar)
        .Field("inHandBag", &H::inHandBag)
        .Field("inHandThinkBubble", &H::inHandThinkBubble)
        .Field("cryParticles", &H::cryParticles)
        .Field("earSmokeFx", &H::earSmokeFx)
        .Field("discoBallProps", &H::discoBallProps)
        .Field("beeHiveProp", &H::beeHiveProp)
        .Field("waterSplashfx", &H::waterSplashfx)
        .Field("waterCovering", &H::waterCovering)
        .Field("playCountGP", &H::playCountGP)
        .Field("kidAudioSource", &H::kidAudioSource)
        .Field("slipSound", &H::slipSound)
        .Field("dizzySound", &H::dizzySound)
        .Field("ketchupSound", &H::ketchupSound)
        .Field("kidSlapTrigger", &H::kidSlapTrigger)
        .Field("kidFace", &H::kidFace)
        .Field("normalFaceMaterial", &H::normalFaceMaterial)
        .Field("isInCafe", &H::isInCafe)
        .Field("isInPlayArea", &H::isInPlayArea)
        .Field("inHandFoodItems", &H::inHandFoodItems)
        .Field("throwFoodItems", &H::throwFoodItems)
        .Field("throwPoint", &H::throwPoint)
        .Field("kidShadow", &H::kidShadow)
        .Field("countingStarsFx", &H::countingStarsFx)
        .Field("countingStarsSound", &H::countingStarsSound)
        .Field("plungerInFace", &H::plungerInFace)
        .Field("plungerSound", &H::plungerSound)
        .Field("fartFx", &H::fartFx)
        .Field("fallSmokeFx", &H::fallSmokeFx)
        .Field("fartSound", &H::fartSound)
        .Field("fartFallSound", &H::fartFallSound)
        .Field("gibberishSounds", &H::gibberishSounds)
        .Field("playAreaItem", &H::playAreaItem)
        .Field("directionAI", &H::directionAI)
        .Field("inHandItemIdx", &H::inHandItemIdx)
        .Field("hasShadow", &H::hasShadow)
        .Field("flailCount", &H::flailCount)
        .Field("beeCount", &H::beeCount)
        .Field("microwaveRunCount", &H::microwaveRunCount)
        .Field("ketchupRunCount", &H::ketchupRunCount)
        .Field("scaredRunCount", &H::scaredRunCount)
        .Field("taskCount", &H::taskCount)
        // Direct hits and hand-backs.
        .Op("OnKetchupHitReaction", &H::OnKetchupHitReaction)
        .Op("MoveKidToBananaSlipPosition", &H::MoveKidToBananaSlipPosition)
        .Op("MakeKidCount", &H::MakeKidCount)
        .Op("KidPlungerHit", &H::KidPlungerHit)
        .Op("KidFartBombReaction", &H::KidFartBombReaction)
        .Op("KidSneezeReaction", &H::KidSneezeReaction)
        .Op("OnColorBottleHit", &H::OnColorBottleHit)
        .Op("OnSlapReaction", &H::OnSlapReaction)
        .Op("RestartKidAI", &H::RestartKidAI)
        .Op("RestartAfterRagDollEffect", &H::RestartAfterRagDollEffect)
        .Op("ToggleShadow", &H::ToggleShadow)
        .Op("SetWaterCoverStatus", &H::SetWaterCoverStatus)
        // Props and scene events, also fanned out by name from the level controller.
        .Op("OnMicrowaveBlastReaction", &H::OnMicrowaveBlastReaction)
        .Op("OnSandTubBlastReaction", &H::OnSandTubBlastReaction)
        .Op("OnSodaBlast", &H::OnSodaBlast)
        .Op("DanceIndiaDance", &H::DanceIndiaDance)
        .Op("EnableDiscoBall", &H::EnableDiscoBall)
        .Op("EnableBeeHive", &H::EnableBeeHive)
        .Op("DisableDiscoBall", &H::DisableDiscoBall)
        .Op("DisableBeeHive", &H::DisableBeeHive)
        .Op("MoveKidToConfettiBlastPosition", &H::MoveKidToConfettiBlastPosition)
        .Op("MoveKidToWaterSlipPosition", &H::MoveKidToWaterSlipPosition)
        .Op("MoveKidToPencilSlipPosition", &H::MoveKidToPencilSlipPosition)
        .Op("StartFoodFight", &H::StartFoodFight)
        // Props in hand.
        .Op("ToggleInHandBook", &H::ToggleInHandBook)
        .Op("ToggleInHandTray", &H::ToggleInHandTray)
        .Op("ToggleInHandSoda", &H::ToggleInHandSoda)
        .Op("ToggleInHandChalk", &H::ToggleInHandChalk)
        .Op("ToggleInHandCrayone", &H::ToggleInHandCrayone)
        .Op("ToggleInHandToy", &H::ToggleInHandToy)
        .Op("ActivatePlayAreaItem", &H::ActivatePlayAreaItem)
        .Op("ToggleInHandBag", &H::ToggleInHandBag)
        .Op("ToggleThinkBubble", &H::ToggleThinkBubble)
        // Animation events.
        .Op("KidWalkRestart", &H::KidWalkRestart)
        .Op("ResetKidSpeed", &H::ResetKidSpeed)
        .Op("PlaySlipSound", &H::PlaySlipSound)
        .Op("PlayDizzySound", &H::PlayDizzySound)
        .Op("PlayKetchupSound", &H::PlayKetchupSound)
        .Op("PlayScreamSound", &H::PlayScreamSound)
        .Op("PlayFallSound", &H::PlayFallSound)
        .Op("PlayKidFartFall", &H::PlayKidFartFall)
        .Op("SetFartSound", &H::SetFartSound)
        .Op("SetFallSound", &H::SetFallSound)
        .Op("SetGibberishSound", &H::SetGibberishSound)
        .Op("StartFartEffect", &H::StartFartEffect)
        .Op("EndFartEffect", &H::EndFartEffect)
        .Op("EnableFallSmokeEffect", &H::EnableFallSmokeEffect)
        .Op("DisableFallSmokeEffect", &H::DisableFallSmokeEffect)
        .Op("EnablePlungerProp", &H::EnablePlungerProp)
        .Op("DisablePlungerProp", &H::DisablePlungerProp)
        .Op("TurnCountingEffectOn", &H::TurnCountingEffectOn)
        .Op("TurnCountingEffectOff", &H::TurnCountingEffectOff)
        .Op("ActiveWaterSplash", &H::ActiveWaterSplash)
        .Op("DeactiveWaterSplash", &H::DeactiveWaterSplash)
        .Op("EnableCryParticles", &H::EnableCryParticles)
        .Op("DisableCryParticles", &H::DisableCryParticles)
        .Op("EnableEarSmokeFx", &H::EnableEarSmokeFx)
        .Op("DisableEarSmokeFx", &H::DisableEarSmokeFx)
        .Op("EnableSlapTrigger", &H::EnableSlapTrigger)
        .Op("SpawnAngryEmoji", &H::SpawnAngryEmoji)
        .Op("SpawnLaughEmoji", &H::SpawnLaughEmoji)
        .Op("TurnOffFoodItem", &H::TurnOffFoodItem)
        .Op("MicrowaveRunAnim", &H::MicrowaveRunAnim)
        .Op("SandBlastRun", &H::SandBlastRun)
        .Op("SodaBlastRun", &H::SodaBlastRun)
        .Op("KetchupRunAnim", &H::KetchupRunAnim)
        .Op("BeeHiveRunAnim", &H::BeeHiveRunAnim)
        .Op("KidScaredRun", &H::KidScaredRun)
        .Op("KidFlail", &H::KidFlail)
        .Op("MakeKidsLaugh", &H::MakeKidsLaugh)
        .Op("MoveOtherKidsToPos", &H::MoveOtherKidsToPos)
        .Op("TurnOnFoodItem", &H::TurnOnFoodItem)
        .Op("PlayFoodThrowAnimation", &H::PlayFoodThrowAnimation)
        .Op("TurnOffRootMotion", &H::TurnOffRootMotion);
}

}  // namespace

void RegisterKidsComponents(platform::Engine& engine) {
    platform::ContentRegistry& registry = engine.registry();
    RegisterLocomotion(registry);
    RegisterHitReaction(registry);
    if (auto* animators = engine.system<platform::AnimatorSystem>())
        engine.content().AddCheck(
            [animators](platform::ContentLibrary& library, std::vector<std::string>& errors) {
                KidContentCheck::Run(*animators, library, errors);
            });
}

}  // namespace tabby
