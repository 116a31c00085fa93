// The bot's barrage on Miss Krumb: where a task asks for a long row of hits on her, the cat keeps pelting
// her while she chases it, as a player keeps up the pressure, instead of running until she gives up after
// each hit. Her grab reaches a metre and a bit ahead of her and she walks at half the cat's pace, so the
// cat throws from the edge of the target cone's reach and fetches the next item by a way clear of her.
#include "app/Bot.h"

#include "core/GameManager.h"
#include "platform/input/InputCommand.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/ConeDetection.h"
#include "player/PickableItem.h"
#include "player/ThrowObject.h"
#include "teacher/AiLocomotion.h"
#include "ui/UIManager.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tabby {

namespace {

constexpr int kBarrageHits = 4;          // hits asked of one task from which the cat pelts her
constexpr float kPeltNearest = 2.2f;     // metres: nearer than this the cat runs
constexpr float kPeltRange = 3.2f;       // metres: inside the target cone's reach
constexpr float kPeltTurnStick = 0.2f;   // a small push turns the cat with little walking
constexpr float kPeltPickReach = 1.0f;   // metres from an item whose pick button counts as its own
constexpr float kItemClearOfHer = 3.0f;  // metres an item fetched meanwhile lies from her

glm::vec3 Level(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

// The target of the objective line's "(done/target)", 0 without one.
int TargetOf(const std::string& line) {
    const size_t slash = line.rfind('/');
    if (slash == std::string::npos) return 0;
    int target = 0;
    const char* from = line.data() + slash + 1;
    std::from_chars(from, line.data() + line.size(), target);
    return target;
}

bool Holding(platform::SceneObject& cat) {
    auto* thrower = cat.GetComponent<ThrowObject>();
    return thrower && thrower->handObject && thrower->handObject->activeSelf();
}

bool ConeHolds(platform::SceneObject& cat, const platform::SceneObject& who) {
    auto* cone = cat.GetComponentInChildren<ConeDetection>();
    if (!cone) return false;
    for (auto& h : cone->detected)
        if (auto* o = h.Get())
            for (const platform::SceneObject* p = o; p; p = p->parent())
                if (p == &who) return true;
    return false;
}

}  // namespace

bool Bot::PeltChasingTeacher(platform::Engine& engine, platform::InputCommand& command) {
    UIManager* ui = UIManager::instance.Get();
    GameManager* gm = GameManager::instance.Get();
    AiLocomotion* teacher = AiLocomotion::Live();
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    if (!ui || !cat || !teacher || !ui->objectiveText || ReadGoal() != Goal::Teacher) return false;
    if (TargetOf(ui->objectiveText->text) < kBarrageHits) return false;
    if (teacher->TeacherState == TeacherState::CaughtPlayer) return false;
    const glm::vec3 at = cat->transform().position();
    const glm::vec3 her = teacher->transform().position();
    const float apart = glm::length(Level(her - at));
    if (apart < kPeltNearest) return false;

    if (Holding(*cat)) {
        if (apart <= kPeltRange) {
            if (ConeHolds(*cat, teacher->gameObject())) {
                platform::SceneObject* hand = ui->throwButtonHandTutorial.Get();
                Press(command, hand && hand->activeInHierarchy() ? hand : ui->throwBtn.Get(),
                      static_cast<uint32_t>(platform::Button::Throw));
            } else {
                command.joystick = StickTowards(her - at) * kPeltTurnStick;
            }
            return true;
        }
        // On her way to the cat she comes into reach by herself; reacting to the last hit she stands, and
        // the cat closes in.
        if (teacher->TeacherState == TeacherState::ChasePropSound) {
            command.joystick = StickTowards(her - at) * kPeltTurnStick;
            return true;
        }
        WalkTo(engine, command, her, kPeltRange);
        return true;
    }

    // The paw is empty: the nearest item, if the way to it keeps clear of her.
    heldSince_ = -1.0;
    PickableItem* item = ChooseItem(engine, Goal::Teacher, at);
    if (!item) return false;
    const glm::vec3 there = item->transform().position();
    if (glm::length(Level(there - her)) < kItemClearOfHer) return false;
    if (ui->pickBtn && ui->pickBtn->activeSelf() && glm::length(Level(there - at)) < kPeltPickReach) {
        Press(command, ui->pickBtn.Get(), static_cast<uint32_t>(platform::Button::Pick));
        return true;
    }
    auto* nav = engine.system<platform::NavMeshSystem>();
    platform::NavPath path;
    platform::NavMeshHit a, b;
    if (!nav || !nav->SamplePosition(at, 1.0f, a) || !nav->SamplePosition(there, 1.5f, b) ||
        !nav->CalculatePath(a.position, b.position, path) || !KeepsClear(path.corners, her, at))
        return false;
    WalkTo(engine, command, there, 0.1f);
    return true;
}

}  // namespace tabby
