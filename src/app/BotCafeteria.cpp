// The bot's cafeteria pranks: it starts the food fight by hitting the bully with a thrown item and then
// keeps out of the flying food, holds its fire on the bully's level while kids stand in the way of a throw
// at Miss Krumb (anything touching a kid there sets the bully off), and takes ketchup for the ketchup task.
#include "app/Bot.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "kids/AiLocomotionKid.h"
#include "platform/input/InputCommand.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "teacher/AiLocomotion.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cctype>

namespace tabby {

namespace {

// Where the cat waits out the food fight: the hallway by the cafeteria's gate, out of the food's reach.
constexpr glm::vec3 kFightRefuge{12.0f, 0.0f, 0.0f};
constexpr float kRefugeReach = 1.0f;
constexpr double kFightCountSeconds = 8.0;  // from the fight's end past the food-fight task's count
// A kid this near the line of a throw at Miss Krumb, or this near her, could take the item instead.
constexpr float kLineClearance = 1.5f;
constexpr float kCafeteriaWestWall = 22.0f;  // x: the cafeteria lies east of its gate

std::string ObjectiveLine() {
    UIManager* ui = UIManager::instance.Get();
    std::string line = ui && ui->objectiveText ? ui->objectiveText->text : "";
    for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return line;
}

bool FoodFightObjective() {
    return ObjectiveLine().find("food fight") != std::string::npos;
}

glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

// Distance on the floor from `p` to the segment from `a` to `b`.
float FromSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = Flat(b - a), ap = Flat(p - a);
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(ap - ab * t);
}

}  // namespace

platform::SceneObject* Bot::FoodFightTarget(platform::Engine& engine) {
    if (!FoodFightObjective()) return nullptr;
    platform::SceneObject* bully = nullptr;
    engine.VisitObjects(false, [&](platform::SceneObject& o) {
        if (!o.CompareTag("Bully")) return true;
        bully = &o;
        return false;
    });
    return bully;
}

bool Bot::PlayCafeteria(platform::Engine& engine, platform::InputCommand& command) {
    GameManager* gm = GameManager::instance.Get();
    if (!gm || !FoodFightObjective()) return false;
    // The bully was hit: the fight, its card and the task's count follow by themselves (the count comes
    // 7 s after the fight), and the cat waits in the hallway meanwhile. A fight that ended long ago (one a
    // stray item set off before this task) counts nothing: the bully is hit again.
    const double now = engine.clock().time();
    if (gm->isFoodFight) foodFightSeen_ = now;
    if (now - foodFightSeen_ > kFightCountSeconds) return false;
    WalkTo(engine, command, kFightRefuge, kRefugeReach);
    return true;
}

bool Bot::HoldFire(platform::Engine& engine, const platform::SceneObject& victim, const glm::vec3& cat) {
    if (!LevelManager::PlayingRules().bully) return false;
    AiLocomotion* teacher = AiLocomotion::Live();
    const bool atTheBully = victim.CompareTag("Bully");
    // A throw at the bully goes to Miss Krumb instead while she is in the cone.
    if (atTheBully) return teacher && InTargetCone(victim.engine(), teacher->gameObject());
    // At Miss Krumb: not inside the cafeteria, and not past kids.
    const glm::vec3 there = victim.transform().position();
    if (there.x > kCafeteriaWestWall) return true;
    for (auto* kid : engine.FindObjectsOfType<AiLocomotionKid>()) {
        const glm::vec3 k = kid->transform().position();
        if (FromSegment(k, cat, there) < kLineClearance ||
            glm::length(Flat(k - there)) < kLineClearance * 2.0f)
            return true;
    }
    return false;
}

bool Bot::KetchupObjective() {
    return ObjectiveLine().find("ketchup") != std::string::npos;
}

bool Bot::ServesKetchupPrank(const PickableItem& item) {
    if (!KetchupObjective()) return true;
    PickableItemNew* offer = item.pickableItemNew.Get();
    return offer && offer->itemType == PickableTypes::Ketchup;
}

}  // namespace tabby
