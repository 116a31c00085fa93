// The bot's hiding: chased by Miss Krumb close behind, with a hiding spot nearer than she is, the cat runs
// into the spot and presses Hide, waits inside until her chase has run out, and presses Out. A spot she is
// nearer to, or one whose way passes her, is no refuge: the cat runs from her instead.
#include "app/Bot.h"

#include "core/GameManager.h"
#include "platform/input/InputCommand.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"
#include "teacher/HideSystem.h"
#include "teacher/HidingSpot.h"

namespace tabby {

namespace {

// Metres: a chase nearer than this is hidden from. Farther off the cat outruns her (it runs at about twice
// her chasing pace) and keeps its pranks going meanwhile; waiting such a chase out in a cupboard only costs
// time (hiding from every chase the bot runs from, within 14 m, played level 1 about 12 s slower).
constexpr float kHideWithin = 7.0f;
constexpr double kSpotRechooseSeconds = 0.5;
constexpr int kHidePressGapTicks = 10;  // between two presses of Hide or Out, like a player's taps
// Seconds inside at most: a chase runs out after its 8 s, so a longer wait means something else holds it.
constexpr double kLongestHide = 30.0;

glm::vec3 Level(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

platform::SceneObject* HidingCat() {
    auto* gm = GameManager::instance.Get();
    return gm ? gm->playerControllerTP.Get() : nullptr;
}

// Where the cat stands to be offered the hide button: the middle of the spot's volume.
glm::vec3 SpotDoor(const HidingSpot& spot) {
    auto* volume = spot.gameObject().GetComponent<platform::BoxCollider>();
    return spot.transform().TransformPoint(volume ? volume->center : glm::vec3(0.0f));
}

}  // namespace

bool Bot::Chasing(const AiLocomotion* teacher) {
    // A prank gives her a cause to chase; the chase and the catch run on after it.
    return teacher && (teacher->HasChaseCause() || teacher->TeacherState == TeacherState::ChasePlayer ||
                       teacher->TeacherState == TeacherState::ChasePropSound ||
                       teacher->TeacherState == TeacherState::CaughtPlayer);
}

bool Bot::StayHidden(platform::Engine& engine, platform::InputCommand& command) {
    platform::SceneObject* cat = HidingCat();
    auto* hide = cat ? cat->GetComponent<HideSystem>() : nullptr;
    if (!hide || !hide->IsHidden()) {
        hiddenSince_ = -1.0;
        return false;
    }
    const double now = engine.clock().time();
    if (hiddenSince_ < 0) hiddenSince_ = now;
    // Out once she has given up the chase (or there is no one to hide from any more).
    if (Chasing(AiLocomotion::Live()) && now - hiddenSince_ < kLongestHide) return true;
    if (engine.clock().frameCount() > lastHidePress_ + kHidePressGapTicks) {
        Press(command, hide->unhideButton.Get(), static_cast<uint32_t>(platform::Button::Hide));
        lastHidePress_ = engine.clock().frameCount();
    }
    return true;
}

bool Bot::HideFrom(platform::Engine& engine, platform::InputCommand& command, const AiLocomotion& teacher) {
    platform::SceneObject* cat = HidingCat();
    auto* hide = cat ? cat->GetComponent<HideSystem>() : nullptr;
    // A cat she has caught is hers until it is put back in play.
    if (!hide || (GameManager::instance && GameManager::instance->isPlayerCaught)) return false;
    const double now = engine.clock().time();
    const glm::vec3 at = cat->transform().position();
    const glm::vec3 her = teacher.transform().position();
    const float herDistance = glm::length(Level(her - at));
    if (herDistance > kHideWithin) {
        hideSpot_.Reset();
        return false;
    }
    if (now - hideChooseTime_ > kSpotRechooseSeconds) {
        hideChooseTime_ = now;
        hideSpot_.Reset();
        // The spot the cat reaches by the shortest way, that way shorter than she is from the cat (she runs a
        // chase at about half the cat's pace) and keeping clear of her.
        auto* nav = engine.system<platform::NavMeshSystem>();
        platform::NavMeshHit from;
        if (!nav || !nav->SamplePosition(at, 1.0f, from)) return false;
        float shortest = herDistance;
        for (HidingSpot* spot : engine.FindObjectsOfType<HidingSpot>()) {
            if (!spot->HidingCamera()) continue;
            platform::NavMeshHit door;
            platform::NavPath path;
            if (!nav->SamplePosition(SpotDoor(*spot), 1.0f, door) ||
                !nav->CalculatePath(from.position, door.position, path) ||
                path.status != platform::NavPathStatus::Complete)
                continue;
            const float length = path.Length();
            if (length >= shortest || !KeepsClear(path.corners, her, at)) continue;
            shortest = length;
            hideSpot_ = spot;
        }
    }
    HidingSpot* spot = hideSpot_.Get();
    if (!spot) return false;
    // In the spot's volume the hide button is up: the cat stops and taps it as a player does.
    if (hide->currentHidingSpot.Get() == spot) {
        platform::SceneObject* button = hide->hideButton.Get();
        if (button && button->activeInHierarchy() &&
            engine.clock().frameCount() > lastHidePress_ + kHidePressGapTicks) {
            Press(command, button, static_cast<uint32_t>(platform::Button::Hide));
            lastHidePress_ = engine.clock().frameCount();
        }
        return true;
    }
    WalkTo(engine, command, SpotDoor(*spot), 0.0f);
    return true;
}

}  // namespace tabby
