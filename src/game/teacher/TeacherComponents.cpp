// Registers the teacher's component types, her animator behaviour and her content check.
#include "teacher/TeacherComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "teacher/AIPropManager.h"
#include "teacher/AiLocomotion.h"
#include "teacher/AnimationHandler.h"
#include "teacher/CharacterCostumeHandler.h"
#include "teacher/ConeDetection.h"
#include "teacher/EnemyAnimationController.h"
#include "teacher/FieldOfView.h"
#include "teacher/PrankSound.h"
#include "teacher/TaskAnimationPropHandler.h"
#include "teacher/TeacherContentCheck.h"
#include "teacher/WayPoint.h"
#include "teacher/WaypointManager.h"

namespace tabby {

namespace {

void RegisterWaypoints(platform::ContentRegistry& r) {
    r.Register<WayPoint>("WayPoint")
        .Field("waitTime", &WayPoint::waitTime)
        .Field("TaskTime", &WayPoint::TaskTime)
        .Field("navAgentSpeedToReach", &WayPoint::navAgentSpeedToReach)
        .Field("animationSpeedOnReachwaypoint", &WayPoint::animationSpeedOnReachwaypoint)
        .Field("animationSpeedOnstartWaypoint", &WayPoint::animationSpeedOnstartWaypoint)
        .Field("animationOnReach", &WayPoint::animationOnReach)
        .Field("playerDetection", &WayPoint::playerDetection)
        .Field("objectsToEnableForTitktokGranny", &WayPoint::objectsToEnableForTitktokGranny)
        .Field("objectsToDisableForTitktokGranny", &WayPoint::objectsToDisableForTitktokGranny)
        .Field("objectsToEnableForCowGirl", &WayPoint::objectsToEnableForCowGirl)
        .Field("objectsToDisableForCowGirl", &WayPoint::objectsToDisableForCowGirl)
        .Field("audioClips", &WayPoint::audioClips)
        .Field("delaysForAudioClips", &WayPoint::delaysForAudioClips)
        .Field("audioSource", &WayPoint::audioSource)
        .Field("isOccupied", &WayPoint::isOccupied)
        .Field("occupyingKid", &WayPoint::occupyingKid)
        .Field("room", &WayPoint::room)
        .Field("foodTray", &WayPoint::foodTray)
        .Op("PlayAudioClips", &WayPoint::PlayAudioClips);
    r.Register<WaypointManager>("WaypointManager").Field("allWaypoints", &WaypointManager::allWaypoints);
    r.Register<PrankSound>("PrankSound")
        .Field("clipsData", &PrankSound::clipsData)
        .Field("audioSource", &PrankSound::audioSource)
        .Field("bgAudioSource", &PrankSound::bgAudioSource)
        .Field("lowerBGMusicOnStart", &PrankSound::lowerBGMusicOnStart)
        .Field("loopDialoguesSounds", &PrankSound::loopDialoguesSounds)
        .Op("PlayPrankSoundsOnEvents", &PrankSound::PlayPrankSoundsOnEvents)
        .Op("StopAllSounds", &PrankSound::StopAllSounds)
        .Op("ResumeAllSounds", &PrankSound::ResumeAllSounds)
        .Op("stopSoundOnLevelEnd", &PrankSound::stopSoundOnLevelEnd);
}

void RegisterTeacher(platform::ContentRegistry& r) {
    using A = AiLocomotion;
    r.Register<AiLocomotion>("AiLocomotion")
        .Field("TeacherState", &A::TeacherState)
        .Field("NavAgent", &A::NavAgent)
        .Field("animator", &A::animator)
        .Field("characterCostumeHandler", &A::characterCostumeHandler)
        .Field("ObjectsToEnableOnFail", &A::ObjectsToEnableOnFail)
        .Field("ObjectsToDisableOnFail", &A::ObjectsToDisableOnFail)
        .Field("TimeToEnableOnFail", &A::TimeToEnableOnFail)
        .Field("TimeToDisableOnFail", &A::TimeToDisableOnFail)
        .Field("audioSource", &A::audioSource)
        .Field("ChaseClips", &A::ChaseClips)
        .Field("AlertClips", &A::AlertClips)
        .Field("angryClip", &A::angryClip)
        .Field("Pranksound", &A::Pranksound)
        .Field("gb2", &A::gb2)
        .Field("fieldOfView", &A::fieldOfView)
        .Field("kidInsideHandPrefab", &A::kidInsideHandPrefab)
        .Field("kidAIInsideHandPrefab", &A::kidAIInsideHandPrefab)
        .Field("missKrumbRightHand", &A::missKrumbRightHand)
        .Field("GettingHitAudio", &A::GettingHitAudio)
        .Field("discodance", &A::discodance)
        .Field("catchSound", &A::catchSound)
        .Field("chaseTime", &A::chaseTime)
        .Field("NormalModel", &A::NormalModel)
        .Field("discoProps", &A::discoProps)
        .Field("teacherBeeHive", &A::teacherBeeHive)
        .Field("HitParticles", &A::HitParticles)
        .Field("AngryParticle", &A::AngryParticle)
        .Field("teacherSlapTrigger", &A::teacherSlapTrigger)
        .Field("nonCafeWayPoints", &A::nonCafeWayPoints)
        .Field("cafeWayPoints", &A::cafeWayPoints)
        .Field("playAreaWayPoints", &A::playAreaWayPoints)
        .Field("libraryWayPoints", &A::libraryWayPoints)
        .Op("StartMissKrumb", &A::StartMissKrumb)
        .Op("StopAI", &A::StopAI)
        .Op("SetNavMeshSpeed", &A::SetNavMeshSpeed)
        .Op("PlayMissKrumbKetchupHitReaction", &A::PlayMissKrumbKetchupHitReaction)
        .Op("PlayMissKrumbPlungerReaction", &A::PlayMissKrumbPlungerReaction)
        .Op("PlayMissKrumbFartLaunch", &A::PlayMissKrumbFartLaunch)
        .Op("MakeMissKrumbBananaSlipping", &A::MakeMissKrumbBananaSlipping)
        .Op("MakeMissKrumbSlip", &A::MakeMissKrumbSlip)
        .Op("MakeMissKrumbSlipBanana", &A::MakeMissKrumbSlipBanana)
        .Op("PlayDiscoDance", &A::PlayDiscoDance)
        .Op("DisableDiscoDance", &A::DisableDiscoDance)
        .Op("AnimateOnHit", &A::AnimateOnHit)
        .Op("AnimateOnHitNoChase", &A::AnimateOnHitNoChase)
        .Op("RestartMissKrumbAfterFun", &A::RestartMissKrumbAfterFun)
        .Op("MovementStartAgain", &A::MovementStartAgain)
        .Op("EndofAbilitiesAnimation", &A::EndofAbilitiesAnimation)
        .Op("GetRandomWaypointForBurgerEndRun", &A::GetRandomWaypointForBurgerEndRun)
        .Op("AfterChaseEndingScenerio", &A::AfterChaseEndingScenerio)
        .Op("ChasePlayerToCaught", &A::ChasePlayerToCaught)
        .Op("Distracted", &A::Distracted)
        .Op("EnableDiscoProps", &A::EnableDiscoProps)
        .Op("DisableDiscoProps", &A::DisableDiscoProps)
        .Op("EnableBeeHive", &A::EnableBeeHive)
        .Op("DisableBeeHive", &A::DisableBeeHive)
        .Op("ActiveNormalModel", &A::ActiveNormalModel)
        .Op("EnableNormalModelBoxCollider", &A::EnableNormalModelBoxCollider)
        .Op("ActivationObjects", &A::ActivationObjects)
        .Op("DeActivationObjects", &A::DeActivationObjects)
        .Op("PlayHitAudio", &A::PlayHitAudio)
        .Op("PlayAlertAudio", &A::PlayAlertAudio)
        .Op("PlayAngrySound", &A::PlayAngrySound)
        .Op("PlayCatchSound", &A::PlayCatchSound);

    r.Register<FieldOfView>("FieldOfView")
        .Field("locomotion", &FieldOfView::locomotion)
        .Field("BgSound", &FieldOfView::BgSound)
        .Field("_chaseAudioSource", &FieldOfView::_chaseAudioSource)
        .Field("spawnPostions", &FieldOfView::spawnPostions)
        .Field("boxCollider", &FieldOfView::boxCollider)
        .Op("ChasePlayer", &FieldOfView::ChasePlayer)
        .Op("EndOfHitAnimation", &FieldOfView::EndOfHitAnimation)
        .Op("EndOfAIAnimation", &FieldOfView::EndOfAIAnimation)
        .Op("LevelFailed", &FieldOfView::LevelFailed)
        .Op("RespawnMissKrumb", &FieldOfView::RespawnMissKrumb)
        .Op("AtiveParticle", &FieldOfView::AtiveParticle)
        .Op("ShowRevivePanel", &FieldOfView::ShowRevivePanel);

    r.Register<ConeDetection>("ConeDetection")
        .Field("detectionRadius", &ConeDetection::detectionRadius)
        .Field("coneAngle", &ConeDetection::coneAngle)
        .Field("targetLayer", &ConeDetection::targetLayer)
        .Field("detectionInterval", &ConeDetection::detectionInterval)
        .Field("useGizmos", &ConeDetection::useGizmos);

    r.Register<CharacterCostumeHandler>("CharacterCostumeHandler")
        .Field("Costumes", &CharacterCostumeHandler::Costumes)
        .Field("costumeData", &CharacterCostumeHandler::costumeData)
        .Op("ActivateCostume", &CharacterCostumeHandler::ActivateCostume)
        .Op("ActivateCostumeForTutorial", &CharacterCostumeHandler::ActivateCostumeForTutorial);

    r.Register<EnemyAnimationController>("EnemyAnimationController")
        .Field("animator", &EnemyAnimationController::animator)
        .Field("Obj", &EnemyAnimationController::Obj)
        .Op("restetRotations", &EnemyAnimationController::restetRotations);
    r.Register<AIPropManager>("AIPropManager")
        .Field("wateringCan", &AIPropManager::wateringCan)
        .Field("coffeeMug", &AIPropManager::coffeeMug);
}

void RegisterAnimationHandler(platform::ContentRegistry& r) {
    using H = AnimationHandler;
    r.Register<AnimationHandler>("AnimationHandler")
        .Field("teacherAnimator", &H::teacherAnimator)
        .Field("Burger", &H::Burger)
        .Field("BurgerVFX", &H::BurgerVFX)
        .Field("Fire", &H::Fire)
        .Field("BombEffect", &H::BombEffect)
        .Field("Body", &H::Body)
        .Field("BodyBombMaterial", &H::BodyBombMaterial)
        .Field("BodyNormalMaterial", &H::BodyNormalMaterial)
        .Field("EatSound", &H::EatSound)
        .Field("BlastSound", &H::BlastSound)
        .Field("BurgerScreamSound", &H::BurgerScreamSound)
        .Field("BurgerSniffingSound", &H::BurgerSniffingSound)
        .Field("BurgerDrumSound", &H::BurgerDrumSound)
        .Field("BurgerHitSound", &H::BurgerHitSound)
        .Field("BurgerFireSound", &H::BurgerFireSound)
        .Field("BurgerEatEmoji", &H::BurgerEatEmoji)
        .Field("BurgerScaredEmoji", &H::BurgerScaredEmoji)
        .Field("CakeObject", &H::CakeObject)
        .Field("CakeFace", &H::CakeFace)
        .Field("CakeFaceMaterial", &H::CakeFaceMaterial)
        .Field("NormalFaceAFterCake", &H::NormalFaceAFterCake)
        .Field("CakeSplatter", &H::CakeSplatter)
        .Field("DizzyParticles", &H::DizzyParticles)
        .Field("EyeStarParticle", &H::EyeStarParticle)
        .Field("CakeHitSound", &H::CakeHitSound)
        .Field("CakeDizzyAudio", &H::CakeDizzyAudio)
        .Field("CakeLickAudio", &H::CakeLickAudio)
        .Field("WinkEyeSound", &H::WinkEyeSound)
        .Field("AfterCakeHitSound", &H::AfterCakeHitSound)
        .Field("SuspenseSound", &H::SuspenseSound)
        .Field("AfterLickSound", &H::AfterLickSound)
        .Field("LickSmugEmoji", &H::LickSmugEmoji)
        .Field("IronObj", &H::IronObj)
        .Field("IronFootObj", &H::IronFootObj)
        .Field("InjuredEmoji", &H::InjuredEmoji)
        .Field("HitFaceVFX", &H::HitFaceVFX)
        .Field("FaceReformVFX", &H::FaceReformVFX)
        .Field("BangText", &H::BangText)
        .Field("IronHitSound", &H::IronHitSound)
        .Field("AfterIronHitSound", &H::AfterIronHitSound)
        .Field("ScreamSound", &H::ScreamSound)
        .Field("ScreamSoundWhenRounding", &H::ScreamSoundWhenRounding)
        .Field("bunnySound", &H::bunnySound)
        .Field("cowGirlSound", &H::cowGirlSound)
        .Field("TikTokGrannySound", &H::TikTokGrannySound)
        .Field("earsParticles", &H::earsParticles)
        .Field("GroundHitParticles", &H::GroundHitParticles)
        .Field("screamMissKrumb", &H::screamMissKrumb)
        .Field("beehiveHair", &H::beehiveHair)
        .Field("originalHair", &H::originalHair)
        .Field("slipSound", &H::slipSound)
        .Field("fallSound", &H::fallSound)
        .Field("dizzySound", &H::dizzySound)
        .Field("waterSplashfx", &H::waterSplashfx)
        .Field("waterCovering", &H::waterCovering)
        .Field("plungerOnMissKrumbFace", &H::plungerOnMissKrumbFace)
        .Field("fartSound", &H::fartSound)
        .Field("fartFallSound", &H::fartFallSound)
        .Field("fartFx", &H::fartFx)
        .Field("fallSmokeFx", &H::fallSmokeFx)
        .Field("gibberishSounds", &H::gibberishSounds)
        .Op("RotateTowardsPlayer", &H::RotateTowardsPlayer)
        .Op("MovementStartAgain", &H::MovementStartAgain)
        .Op("ActivePrankSound", &H::ActivePrankSound)
        .Op("PlayAngrySound", &H::PlayAngrySound)
        .Op("EarsSmoke", &H::EarsSmoke)
        .Op("PlayAngryShot", &H::PlayAngryShot)
        .Op("GroundHitAngryparticles", &H::GroundHitAngryparticles)
        .Op("SpawnAngryEmoji", &H::SpawnAngryEmoji)
        .Op("SpawnLaughEmoji", &H::SpawnLaughEmoji)
        .Op("EndofDiscoDance", &H::EndofDiscoDance)
        .Op("ToggleHairs", &H::ToggleHairs)
        .Op("ToggleHairsReverse", &H::ToggleHairsReverse)
        .Op("EndBeeHive", &H::EndBeeHive)
        .Op("PlaySlippingSounds", &H::PlaySlippingSounds)
        .Op("ActiveWaterSplash", &H::ActiveWaterSplash)
        .Op("DeactiveWaterSplash", &H::DeactiveWaterSplash)
        .Op("SetWaterCoverStatus", &H::SetWaterCoverStatus)
        .Op("DisableWaterCovering", &H::DisableWaterCovering)
        .Op("RestartMissKrumb", &H::RestartMissKrumb)
        .Op("SetFartSound", &H::SetFartSound)
        .Op("SetFallSound", &H::SetFallSound)
        .Op("PlayKidFartFall", &H::PlayKidFartFall)
        .Op("StartFartEffect", &H::StartFartEffect)
        .Op("EndFartEffect", &H::EndFartEffect)
        .Op("EnableFallSmokeEffect", &H::EnableFallSmokeEffect)
        .Op("DisableFallSmokeEffect", &H::DisableFallSmokeEffect)
        .Op("SetGibberishSound", &H::SetGibberishSound)
        .Op("EnablePlunger", &H::EnablePlunger)
        .Op("PlayPlungerRunAnimation", &H::PlayPlungerRunAnimation)
        .Op("PlayKetchupRunAnimation", &H::PlayKetchupRunAnimation)
        .Op("EnableBurger", &H::EnableBurger)
        .Op("EnableBurgerParticle", &H::EnableBurgerParticle)
        .Op("EnableFire", &H::EnableFire)
        .Op("EnableDanceEmoji", &H::EnableDanceEmoji)
        .Op("DisableDanceEmoji", &H::DisableDanceEmoji)
        .Op("EnableScaredEmoji", &H::EnableScaredEmoji)
        .Op("DisableScaredEmoji", &H::DisableScaredEmoji)
        .Op("EnableBurgerEffect", &H::EnableBurgerEffect)
        .Op("EnableBurgerDrumSound", &H::EnableBurgerDrumSound)
        .Op("BurgerHitSFX", &H::BurgerHitSFX)
        .Op("FireParticlesSFX", &H::FireParticlesSFX)
        .Op("ScreamSoundRounding", &H::ScreamSoundRounding)
        .Op("BurgerEatSound", &H::BurgerEatSound)
        .Op("PlayRunningAnimation", &H::PlayRunningAnimation)
        .Op("PlayRunGPAnimation", &H::PlayRunGPAnimation)
        .Op("GetRandomWayointtoRun", &H::GetRandomWayointtoRun)
        .Op("DisableBurger", &H::DisableBurger)
        .Op("DisableEffect", &H::DisableEffect)
        .Op("DisableFire", &H::DisableFire)
        .Op("EnableNormalMaterials", &H::EnableNormalMaterials)
        .Op("OnFaceHit", &H::OnFaceHit)
        .Op("LickFace", &H::LickFace)
        .Op("Wink", &H::Wink)
        .Op("EnableCake", &H::EnableCake)
        .Op("EnableEmojiCake", &H::EnableEmojiCake)
        .Op("CakeSound", &H::CakeSound)
        .Op("DisableCake", &H::DisableCake)
        .Op("CakeAnimationEnd", &H::CakeAnimationEnd)
        .Op("EnableIron", &H::EnableIron)
        .Op("EnableFootIron", &H::EnableFootIron)
        .Op("DisableIron", &H::DisableIron)
        .Op("DisableFootIron", &H::DisableFootIron)
        .Op("PlayIronHitSound", &H::PlayIronHitSound)
        .Op("IronHitFace", &H::IronHitFace)
        .Op("IronHitFoot", &H::IronHitFoot)
        .Op("FaceReform", &H::FaceReform)
        .Op("EnableTeacherSlapTrigger", &H::EnableTeacherSlapTrigger)
        .Op("EndofAbilityAnimationUsedAsPerNeed", &H::EndofAbilityAnimationUsedAsPerNeed)
        .Op("CatScratchSFX", &H::CatScratchSFX)
        .Op("AttackAnimationComplete", &H::AttackAnimationComplete)
        .Op("PlayBunnySound", &H::PlayBunnySound)
        .Op("PlayCowGirlSound", &H::PlayCowGirlSound)
        .Op("PlayTikTokSound", &H::PlayTikTokSound)
        .Op("EndOfHit", &H::EndOfHit)
        .Op("HitPlayerSound", &H::HitPlayerSound)
        .Op("ResetBurgerAnimation", &H::ResetBurgerAnimation)
        .Op("ResetCakeAnimation", &H::ResetCakeAnimation)
        .Op("ResetIronAnimation", &H::ResetIronAnimation)
        .Op("ResetAnimatorState", &H::ResetAnimatorState);
}

}  // namespace

void RegisterTeacherComponents(platform::Engine& engine) {
    platform::ContentRegistry& registry = engine.registry();
    RegisterWaypoints(registry);
    RegisterTeacher(registry);
    RegisterAnimationHandler(registry);
    if (auto* animators = engine.system<platform::AnimatorSystem>()) {
        animators->RegisterBehaviour<TaskAnimationPropHandler>("TaskAnimationPropHandler");
        engine.content().AddCheck(
            [animators](platform::ContentLibrary& library, std::vector<std::string>& errors) {
                TeacherContentCheck::Run(*animators, library, errors);
            });
    }
}

}  // namespace tabby
